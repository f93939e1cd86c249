// Draws the rows of the ability check list: a check box and one line of fixed-pitch text.
// The general item delegate lays out every row anew; these rows are all alike.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QRawFont>
#include <QStyledItemDelegate>

namespace qm {

class CheckListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void
    paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(
        QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index
    ) override;

private:
    static QRect CheckRect(const QStyleOptionViewItem& option);
    // The style draws a check box with gradients; each state is drawn once and reused.
    const QPixmap& CheckPicture(const QStyleOptionViewItem& option, bool checked) const;

    // Fixed-pitch text is set on a whole-pixel grid, as a terminal sets it: every character starts
    // on a pixel, so the columns of the texts line up exactly and each glyph is rendered once.
    // False when the font is not fixed-pitch or lacks one of the characters.
    bool DrawOnGrid(QPainter& painter, const QFont& font, const QRect& rect, const QString& line) const;

    mutable QPixmap pictures_[2];
    mutable QFont gridFont_;
    mutable QRawFont gridFace_;
    mutable int cell_ = 0;
};

} // namespace qm
