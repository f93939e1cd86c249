// Two items side by side.
#include "ui/item_compare_dialog.h"

#include "editor/text_codec.h"
#include "items/item_description.h"
#include "ui/readable_colours.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace qm {

// Shows two item records next to each other and works out which fields differ. FieldValueText
// turns one field of a record into text, and the dialog's constructor calls it for both records
// and compares the two texts, so two values count as different exactly when the user can see a
// difference. The names of the differing fields are collected in differing_ while the table is
// filled; the check box and its caption use that list afterwards, so the table has to come first.
// Both records are read only during construction.
QString FieldValueText(std::span<const std::uint8_t, kItemSize> record, const FieldDesc& field) {
    switch (field.kind) {
    case FieldKind::Text:
        return QStringLiteral("\"%1\"").arg(FromCp1252(PanelNameText(NameBytes(record, field.field))));
    case FieldKind::Opaque: {
        // Two upper-case hex digits for each byte, parted by spaces: the bytes 0, 10 and 255
        // become "00 0A FF". The fixed width keeps equal positions under each other and makes the
        // texts comparable.
        QStringList bytes;
        for (std::size_t i = 0; i < field.size; ++i)
            bytes << QStringLiteral("%1").arg(record[field.offset + i], 2, 16, QLatin1Char('0')).toUpper();
        return bytes.join(QLatin1Char(' '));
    }
    default:
        return QString::number(ReadField(record, field.field));
    }
}

ItemCompareDialog::ItemCompareDialog(const Side& first, const Side& second, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ItemCompareDialog"));
    setWindowTitle(tr("Compare Items"));
    auto* layout = new QGridLayout(this);
    const Side* sides[] = {&first, &second};
    for (int s = 0; s < 2; ++s) {
        // The label renders its text as HTML because of the bold tags, so the title is escaped;
        // otherwise a file name with "<" or "&" in it would be taken for markup.
        auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(sides[s]->title.toHtmlEscaped()), this);
        title->setWordWrap(true);
        layout->addWidget(title, 0, s);
        auto* summary = new QPlainTextEdit(this);
        summary->setObjectName(
            s == 0 ? QStringLiteral("CompareSummary1") : QStringLiteral("CompareSummary2")
        );
        summary->setReadOnly(true);
        QStringList lines;
        for (const Message& line : DescribeItem(sides[s]->record)) lines << Worded(line);
        summary->setPlainText(lines.join(QLatin1Char('\n')));
        summary->setMinimumHeight(fontMetrics().height() * 6);
        layout->addWidget(summary, 1, s);
    }

    fields_ = new QTableWidget(static_cast<int>(kItemFields.size()), 3, this);
    fields_->setObjectName(QStringLiteral("CompareFields"));
    fields_->setHorizontalHeaderLabels({tr("Field"), first.title, second.title});
    fields_->verticalHeader()->hide();
    fields_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fields_->setSelectionBehavior(QAbstractItemView::SelectRows);
    fields_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    fields_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    fields_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    QFont bold = font();
    bold.setBold(true);
    // A difference is marked by weight and by a warm background that the text stays readable on.
    const QColor base = palette().color(QPalette::Base);
    // Lightness runs from 0 to 255. A white base of 255 gets the pale yellow, a dark base of 30
    // the deep brown, and exactly 128 still counts as dark.
    const QColor marked = base.lightness() > 128 ? QColor(255, 236, 179) : QColor(92, 64, 0);
    for (std::size_t i = 0; i < kItemFields.size(); ++i) {
        const FieldDesc& field = kItemFields[i];
        const QString a = FieldValueText(first.record, field), b = FieldValueText(second.record, field);
        const bool differs = a != b;
        // Filled in the order of kItemFields, which is the order Differing() returns. The name is
        // converted in the same way as for column 0, so the filter below can match a row by its
        // cell text.
        if (differs) differing_ << FromUtf8(field.name);
        const QString cells[] = {FromUtf8(field.name), a, b};
        for (int c = 0; c < 3; ++c) {
            auto* cell = new QTableWidgetItem(cells[c]);
            cell->setToolTip(cells[c]);
            if (differs) {
                cell->setFont(bold);
                cell->setBackground(marked);
                cell->setForeground(ReadableOn(palette().color(QPalette::Text), marked));
            }
            fields_->setItem(static_cast<int>(i), c, cell);
        }
    }
    layout->addWidget(fields_, 2, 0, 1, 2);
    layout->setRowStretch(2, 1);

    // %n is filled in by tr with the number of all fields and %1 by arg with the number of
    // differing ones. With no difference the caption says so, since ticking the box then hides
    // every row.
    onlyDifferences_ = new QCheckBox(
        differing_.isEmpty()
            ? tr("Only &differences (the items are the same)")
            : tr("Only &differences (%1 of %n fields)", nullptr, static_cast<int>(kItemFields.size()))
                  .arg(differing_.size()),

        this
    );
    onlyDifferences_->setObjectName(QStringLiteral("CompareOnlyDifferences"));
    // Rows are hidden, not removed, so clearing the box brings them all back in place. The field's
    // name in column 0 is what ties a row to differing_; changing that cell's text would break the
    // match.
    connect(onlyDifferences_, &QCheckBox::toggled, this, [this](bool only) {
        for (int row = 0; row < fields_->rowCount(); ++row)
            fields_->setRowHidden(row, only && !differing_.contains(fields_->item(row, 0)->text()));
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(onlyDifferences_, 3, 0);
    layout->addWidget(buttons, 3, 1);
    resize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 40);
}

QStringList ItemCompareDialog::Differing() const {
    return differing_;
}

} // namespace qm
