// Column menus.
#include "ui/column_menu.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace qm {

namespace {

class MenuColumns : public QWidget {
public:
    MenuColumns(QMenu& menu, const QList<QAction*>& entries, int perColumn) : QWidget(&menu) {
        setObjectName(QStringLiteral("MenuColumns"));
        setFocusPolicy(Qt::StrongFocus); // the menu hands the keyboard only to widgets that take it
        setStyleSheet(QStringLiteral(
            "QPushButton { border: none; padding: 3px 24px; text-align: left; background: transparent; }"
            "QPushButton:hover, QPushButton:focus { background: palette(highlight); color: "
            "palette(highlighted-text); }"
        ));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        // Buttons in one group move the focus with the arrow keys, up and down and across.
        auto* group = new QButtonGroup(this);
        group->setExclusive(false);
        QVBoxLayout* column = nullptr;
        for (int i = 0; i < entries.size(); ++i) {
            if (i % perColumn == 0) {
                if (column) {
                    column->addStretch(1);
                    auto* bar = new QFrame(this);
                    bar->setFrameShape(QFrame::VLine);
                    bar->setFrameShadow(QFrame::Sunken);
                    row->addWidget(bar);
                }
                column = new QVBoxLayout();
                column->setSpacing(0);
                row->addLayout(column);
            }
            QAction* entry = entries[i];
            auto* button = new QPushButton(entry->text(), this);
            button->setFont(menu.font());
            button->setFocusPolicy(Qt::StrongFocus);
            button->installEventFilter(this);
            group->addButton(button);
            QObject::connect(button, &QPushButton::clicked, entry, [&menu, entry] {
                menu.close();
                entry->trigger();
            });
            column->addWidget(button);
            if (i == 0) setFocusProxy(button); // a menu that opens on this widget starts at its first entry
        }
        column->addStretch(1);
    }

protected:
    // Enter chooses the focused entry, as it does in a menu.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                static_cast<QPushButton*>(watched)->click();
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
};

} // namespace

void FillMenuInColumns(QMenu& menu, const QList<QAction*>& entries, int perColumn) {
    if (entries.size() <= perColumn) {
        menu.addActions(entries);
        return;
    }
    auto* holder = new QWidgetAction(&menu);
    holder->setDefaultWidget(new MenuColumns(menu, entries, perColumn));
    menu.addAction(holder);
}

} // namespace qm
