// Menus whose entries run in columns of a fixed length, with a vertical bar between columns.
// Qt menus only wrap when the screen is too short, so a longer list is shown as one widget that
// draws the entries with the menu's own style and moves through them with the keys a menu uses.
#pragma once

#include <QList>

class QAction;
class QMenu;
class QWidgetAction;

namespace qm {

class MenuColumns;

class ColumnMenu {
public:
    // menu: the menu to fill; its entries are this object's from now on.
    ColumnMenu(QMenu& menu, int perColumn);

    // Shows entries, in order: as ordinary entries while they fit one column, else in columns.
    // The entries stay the caller's and may be shown again in a later call; the column widget
    // is made once and reused.
    void SetEntries(const QList<QAction*>& entries);
    const QList<QAction*>& Entries() const { return entries_; }

private:
    QMenu& menu_;
    int perColumn_;
    QList<QAction*> entries_;
    QWidgetAction* holder_ = nullptr;
    MenuColumns* columns_ = nullptr;
};

} // namespace qm
