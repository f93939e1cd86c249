// Column menus.
#include "ui/column_menu.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QWidgetAction>
#include <qdrawutil.h>

#include <algorithm>

namespace qm {

// The entries of a long menu, drawn as the menu draws its own, in columns with a bar between.
// Arrows move up, down and across; Return, Enter or Space chooses; Left in the first column and
// Right in the last one are left to the menu, which moves to the next menu of the bar.
class MenuColumns : public QWidget {
public:
    MenuColumns(QMenu& menu, int perColumn) : QWidget(&menu), menu_(menu), perColumn_(perColumn) {
        setObjectName(QStringLiteral("MenuColumns"));
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        // Keys that reach the menu itself (it holds the keyboard until an entry is current) move
        // through the columns too.
        menu_.installEventFilter(this);
        QObject::connect(&menu_, &QMenu::aboutToHide, this, [this] { SetCurrent(-1); });
        // Opened from the keyboard (Alt+N), a menu highlights its first entry; opened by a click,
        // none until the pointer is over one.
        QObject::connect(&menu_, &QMenu::aboutToShow, this, [this] {
            SetCurrent(QGuiApplication::mouseButtons() == Qt::NoButton && !entries_.isEmpty() ? 0 : -1);
        });
    }

    void SetEntries(const QList<QAction*>& entries) {
        entries_ = entries;
        current_ = std::min(current_, static_cast<int>(entries_.size()) - 1);
        Measure();
        updateGeometry();
        update();
    }

    int Current() const { return current_; }

    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int i = 0; i < entries_.size(); ++i) {
            QStyleOptionMenuItem option = ItemOption(i);
            style()->drawControl(QStyle::CE_MenuItem, &option, &painter, &menu_);
        }
        for (int c = 1; c < Columns(); ++c) {
            const int x = c * (cell_.width() + kBar) - kBar / 2 - 1;
            qDrawShadeLine(&painter, x, 0, x, height(), palette(), true);
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override { SetCurrent(EntryAt(event->position().toPoint())); }
    void leaveEvent(QEvent*) override { SetCurrent(-1); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const int i = EntryAt(event->position().toPoint());
        if (i >= 0 && event->button() == Qt::LeftButton) Choose(i);
    }

    void focusInEvent(QFocusEvent* event) override {
        // The menu hands its keyboard to the widget when the widget's entry becomes current.
        if (current_ < 0 && event->reason() != Qt::MouseFocusReason && !entries_.isEmpty()) SetCurrent(0);
        QWidget::focusInEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (!Move(event->key())) QWidget::keyPressEvent(event); // unhandled keys go on to the menu
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &menu_ && event->type() == QEvent::KeyPress && isVisible() && !hasFocus() &&
            Move(static_cast<QKeyEvent*>(event)->key())) {
            setFocus(Qt::TabFocusReason);
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    static constexpr int kBar = 6; // the gap that holds the bar between two columns

    int Columns() const { return (static_cast<int>(entries_.size()) + perColumn_ - 1) / perColumn_; }

    QStyleOptionMenuItem ItemOption(int i) const {
        QStyleOptionMenuItem option;
        option.initFrom(&menu_);
        option.palette = menu_.palette();
        option.state = QStyle::State_Enabled;
        if (i == current_) option.state |= QStyle::State_Selected;
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.checkType = QStyleOptionMenuItem::NotCheckable;
        option.text = entries_[i]->text();
        option.font = menu_.font();
        option.maxIconWidth = 0;
        option.reservedShortcutWidth = 0;
        option.rect = QRect(
            QPoint((i / perColumn_) * (cell_.width() + kBar), (i % perColumn_) * cell_.height()), cell_
        );
        return option;
    }

    void Measure() {
        const QFontMetrics metrics(menu_.font());
        QSize cell(0, 0);
        for (int i = 0; i < entries_.size(); ++i) {
            QStyleOptionMenuItem option = ItemOption(i);
            const QSize text(metrics.horizontalAdvance(option.text), metrics.height());
            cell = cell.expandedTo(style()->sizeFromContents(QStyle::CT_MenuItem, &option, text, &menu_));
        }
        cell_ = cell;
        const int rows = std::min(static_cast<int>(entries_.size()), perColumn_);
        size_ = QSize(Columns() * (cell_.width() + kBar) - kBar, rows * cell_.height());
    }

    int EntryAt(QPoint p) const {
        if (cell_.isEmpty() || p.x() < 0 || p.y() < 0) return -1;
        const int column = p.x() / (cell_.width() + kBar);
        const int row = p.y() / cell_.height();
        if (row >= perColumn_ || p.x() - column * (cell_.width() + kBar) >= cell_.width()) return -1;
        const int i = column * perColumn_ + row;
        return i < entries_.size() ? i : -1;
    }

    void SetCurrent(int i) {
        if (i == current_) return;
        current_ = i;
        update();
    }

    bool Move(int key) {
        const int count = static_cast<int>(entries_.size());
        if (count == 0) return false;
        const int at = std::max(current_, 0);
        const int column = at / perColumn_;
        // Up and Down walk every entry in order, from the foot of one column to the head of the
        // next, and wrap only at the ends, as an ordinary menu's do.
        switch (key) {
        case Qt::Key_Down:
            SetCurrent(current_ < 0 || at + 1 >= count ? 0 : at + 1);
            return true;
        case Qt::Key_Up:
            SetCurrent(current_ <= 0 ? count - 1 : at - 1);
            return true;
        case Qt::Key_Right:
            if (current_ < 0 || column + 1 >= Columns()) return false;
            SetCurrent(std::min(at + perColumn_, count - 1));
            return true;
        case Qt::Key_Left:
            if (current_ < 0 || column == 0) return false;
            SetCurrent(at - perColumn_);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Select:
            if (current_ < 0) return false;
            Choose(current_);
            return true;
        default:
            return false;
        }
    }

    void Choose(int i) {
        QAction* entry = entries_[i];
        menu_.close();
        entry->trigger();
    }

    QMenu& menu_;
    int perColumn_;
    QList<QAction*> entries_;
    int current_ = -1;
    QSize cell_;
    QSize size_;
};

ColumnMenu::ColumnMenu(QMenu& menu, int perColumn) : menu_(menu), perColumn_(perColumn) {}

void ColumnMenu::SetEntries(const QList<QAction*>& entries) {
    entries_ = entries;
    const bool inColumns = entries.size() > perColumn_;
    if (inColumns && holder_ && menu_.actions() == QList<QAction*>{holder_}) {
        columns_->SetEntries(entries); // the usual case: captions change, the widget stays
        return;
    }
    // Entries are only taken out, never deleted: this may run inside one of them being chosen.
    for (QAction* old : menu_.actions()) menu_.removeAction(old);
    if (!inColumns) {
        menu_.addActions(entries);
        return;
    }
    if (!holder_) {
        holder_ = new QWidgetAction(&menu_);
        columns_ = new MenuColumns(menu_, perColumn_);
        holder_->setDefaultWidget(columns_);
    }
    columns_->SetEntries(entries);
    menu_.addAction(holder_);
}

} // namespace qm
