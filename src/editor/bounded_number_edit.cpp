// The bounded numeric field.
#include "editor/bounded_number_edit.h"

#include "model/panel_fields.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMetaMethod>

#include <algorithm>
#include <limits>

namespace qm {

bool ParseInt32(const QString& text, std::int32_t& out) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size()) return false;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        magnitude = magnitude * 10 + (c.unicode() - '0');
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

BoundedNumberEdit::BoundedNumberEdit(QWidget* parent) : QLineEdit(QStringLiteral("0"), parent) {
    connect(this, &QLineEdit::textChanged, this, &BoundedNumberEdit::MarkOutsideBounds);
}

void BoundedNumberEdit::SetBounds(std::int32_t min, std::int32_t max) {
    min_ = min;
    max_ = max;
}

std::int32_t BoundedNumberEdit::Value() const {
    std::int32_t v = 0;
    return ParseInt32(text(), v) ? v : min_;
}

void BoundedNumberEdit::SetValue(std::int64_t v) {
    // The same number again is no change: the box is not drawn again for it.
    const QString shown = QString::number(ClampValue(v));
    if (shown != text()) setText(shown);
}

void BoundedNumberEdit::ShowStoredValue(std::int64_t v) {
    const std::int64_t shown =
        std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    const QString text = QString::number(min_ == max_ ? ClampValue(v) : shown);
    if (text != this->text()) setText(text);
}

bool BoundedNumberEdit::OutsideBounds() const {
    std::int32_t v = 0;
    return min_ != max_ && ParseInt32(text(), v) && ClampValue(v) != v;
}

void BoundedNumberEdit::MarkOutsideBounds() {
    const bool outside = OutsideBounds();
    if (outside == property("outsideBounds").toBool()) return;
    setProperty("outsideBounds", outside);
    // Marked by its letters, bold and slanted: the colours and the tooltip are the check's.
    QFont letters = font();
    letters.setBold(outside);
    letters.setItalic(outside);
    setFont(letters);
}

std::int32_t BoundedNumberEdit::ClampValue(std::int64_t v) const {
    return ClampToBounds(v, min_, max_);
}

bool BoundedNumberEdit::AcceptsKey(QChar c) const {
    if (c.unicode() < 32) return c.unicode() != 13;
    if (c == QLatin1Char('+') || c == QLatin1Char('-')) return true;
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
    return QLocale().decimalPoint() == QString(c);
}

void BoundedNumberEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (!typed.isEmpty() && !AcceptsKey(typed.front())) {
        event->accept();
        if (isSignalConnected(QMetaMethod::fromSignal(&BoundedNumberEdit::KeyRefused)))
            emit KeyRefused();
        else
            QApplication::beep();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void BoundedNumberEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Entering the field selects the whole number, unless a mouse press placed the cursor; the
    // window getting the focus back (after a menu or a dialog) is no entering.
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break;
    default:
        selectAll();
    }
}

void BoundedNumberEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu, a popup or another window taking the keyboard for a while is no leaving: the field
    // keeps the focus, and what a save stores must not depend on how the user reached it.
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return;
    default:
        break;
    }
    if (isReadOnly()) return; // a value shown as stored stays as it is
    const std::int32_t v = Value();
    if (ClampValue(v) != v) SetValue(v);
}

} // namespace qm
