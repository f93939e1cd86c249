// Plain rows for the ability check list.
#include "editor/check_list_delegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace qm {

QRect CheckListDelegate::CheckRect(const QStyleOptionViewItem& option) {
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const int w = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget);
    const int h = style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget);
    return {option.rect.left() + 3, option.rect.top() + (option.rect.height() - h) / 2, w, h};
}

const QPixmap& CheckListDelegate::CheckPicture(const QStyleOptionViewItem& option, bool checked) const {
    QPixmap& picture = pictures_[checked];
    if (picture.isNull()) {
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        const QRect box = CheckRect(option);
        const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        picture = QPixmap(box.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        QStyleOptionButton check;
        check.rect = QRect(QPoint(0, 0), box.size());
        check.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
        check.palette = option.palette;
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, &painter, option.widget);
    }
    return picture;
}

void CheckListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
    const {
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) painter->fillRect(option.rect, option.palette.highlight());
    const QRect box = CheckRect(option);
    painter->drawPixmap(
        box.topLeft(), CheckPicture(option, index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
    );
    painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    painter->setFont(option.font);
    const QRect text = option.rect.adjusted(box.right() + 6 - option.rect.left(), 0, 0, 0);
    const QString line = index.data().toString();
    if (textsFont_ != option.font) {
        texts_.clear();
        textsFont_ = option.font;
    }
    auto laidOut = texts_.find(line);
    if (laidOut == texts_.end()) {
        QStaticText fresh(line);
        fresh.setTextFormat(Qt::PlainText);
        fresh.prepare(QTransform(), option.font);
        laidOut = texts_.insert(line, fresh);
    }
    const int top = text.top() + (text.height() - QFontMetrics(option.font).height()) / 2;
    painter->save();
    painter->setClipRect(text, Qt::IntersectClip);
    painter->drawStaticText(text.left(), top, *laidOut);
    painter->restore();
}

QSize CheckListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QFontMetrics metrics(option.font);
    const int check = CheckRect(option).width();
    // 3 pixels before the box and 6 after it, as paint lays the row out, then the text.
    return {
        check + 9 + metrics.horizontalAdvance(index.data().toString()),
        std::max(metrics.height(), check) + 2};
}

bool CheckListDelegate::editorEvent(
    QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index
) {
    // A click on the box or a Space on the row toggles it.
    bool toggle = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        toggle = mouse->button() == Qt::LeftButton &&
                 CheckRect(option).adjusted(-2, -2, 2, 2).contains(mouse->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        return CheckRect(option).contains(static_cast<QMouseEvent*>(event)->position().toPoint());
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        toggle = key == Qt::Key_Space || key == Qt::Key_Select;
    }
    if (!toggle) return false;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void CheckList::dataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles
) {
    // The list view lays every row out again and draws the whole list when one row's data
    // changes, as a row's size might have changed. Here a row changes only its check or its
    // colours, never its text or size: the row alone is drawn again.
    if (topLeft == bottomRight && topLeft.isValid() && isVisible()) {
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    QListWidget::dataChanged(topLeft, bottomRight, roles);
}

int CheckList::WidestRowWidth() const {
    int widest = -1;
    qsizetype most = -1;
    for (int row = 0; row < count(); ++row)
        if (const qsizetype length = item(row)->text().size(); length > most) {
            most = length;
            widest = row;
        }
    if (widest < 0) return 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return itemDelegate()->sizeHint(option, model()->index(widest, 0)).width();
}

void CheckList::paintEvent(QPaintEvent* event) {
    // The list view draws every row that meets the bounding rectangle of what is to be drawn:
    // rows apart are drawn each on its own.
    const QRegion& region = event->region();
    if (region.rectCount() <= 1) {
        QListWidget::paintEvent(event);
        return;
    }
    for (const QRect& part : region) {
        QPaintEvent partEvent(part);
        QListWidget::paintEvent(&partEvent);
    }
}

} // namespace qm
