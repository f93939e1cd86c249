// Two items side by side: what each is and does (the summary's lines), then every field of the
// record, the fields that differ marked, or shown alone.
#pragma once

#include "model/item_record.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QTableWidget;

namespace qm {

class ItemCompareDialog : public QDialog {
    Q_OBJECT
public:
    struct Side {
        QString title; // where the item is: "hero.CHA, Helm"
        ItemBytes record{};
    };
    ItemCompareDialog(const Side& first, const Side& second, QWidget* parent = nullptr);

    QTableWidget* Fields() const { return fields_; }
    QCheckBox* OnlyDifferences() const { return onlyDifferences_; }
    // The fields whose values differ, by name, in the record's order.
    QStringList Differing() const;

private:
    QTableWidget* fields_ = nullptr;
    QCheckBox* onlyDifferences_ = nullptr;
    QStringList differing_;
};

// A field's value as the comparison shows it: the number, the name in quotes, or the bytes in hex.
QString FieldValueText(std::span<const std::uint8_t, kItemSize> record, const FieldDesc& field);

} // namespace qm
