// Draws the rows of the ability check list: a check box and one line of fixed-pitch text.
// The general item delegate lays out every row anew; these rows are all alike.
#pragma once

#include <QFont>
#include <QHash>
#include <QListWidget>
#include <QPixmap>
#include <QStaticText>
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

    mutable QPixmap pictures_[2];
    // The rows' texts never change: each is laid out once, in the font it was laid out for.
    mutable QHash<QString, QStaticText> texts_;
    mutable QFont textsFont_;
};

// The ability check list. A row whose check changes is drawn again alone; rows that change far
// apart (one ability and one use class, say) are drawn each on its own, not with every row
// between them.
class CheckList : public QListWidget {
public:
    using QListWidget::QListWidget;

    // The width of the widest row as its delegate draws it. The rows are one line of fixed-pitch
    // text each, so the row of the most characters is the widest: only it is measured.
    int WidestRowWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void
    dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;
};

} // namespace qm
