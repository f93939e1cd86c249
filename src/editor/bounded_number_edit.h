// BoundedNumberEdit: a one-line box for a signed 32-bit whole number kept between two bounds.
// It refuses keys that cannot belong to a number, reads its text without clamping, and clamps
// when a value is assigned or when the focus leaves. It knows nothing of items.
#pragma once

#include <QLineEdit>

#include <cstdint>

namespace qm {

class BoundedNumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit BoundedNumberEdit(QWidget* parent = nullptr);

    std::int32_t MinValue() const { return min_; }
    std::int32_t MaxValue() const { return max_; }
    void SetBounds(std::int32_t min, std::int32_t max);

    // The text as a signed decimal 32-bit number; text that is not one reads as MinValue.
    std::int32_t Value() const;
    // Shows ClampValue(v).
    void SetValue(std::int64_t v);
    // Shows v as it is, a value read from a record: one outside the bounds is marked (bold and
    // slanted) until it is brought within them. v is clamped only where no 32-bit number
    // can show it.
    void ShowStoredValue(std::int64_t v);
    bool OutsideBounds() const;
    // v itself when MinValue == MaxValue, else v brought into the bounds.
    std::int32_t ClampValue(std::int64_t v) const;

    // Whether a typed character may enter the text: signs, digits, the locale's decimal
    // separator and control characters other than carriage return.
    virtual bool AcceptsKey(QChar c) const;

signals:
    // A typed character was dropped. With nobody listening the control beeps by itself.
    void KeyRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void MarkOutsideBounds();

    std::int32_t min_ = 0;
    std::int32_t max_ = 0;
};

// Parses a signed decimal 32-bit number: an optional sign and at least one digit, nothing else.
bool ParseInt32(const QString& text, std::int32_t& out);

} // namespace qm
