// Menus whose entries run in columns of a fixed length, with a vertical bar between columns.
// Qt menus only wrap when the screen is too short, so a longer list is shown as one widget of
// menu-like buttons, each bound to its entry's action.
#pragma once

#include <QList>

class QAction;
class QMenu;

namespace qm {

// Adds entries to menu: as ordinary entries while they fit one column, else in columns of
// perColumn. The entries stay the caller's: they are not made children of the menu.
void FillMenuInColumns(QMenu& menu, const QList<QAction*>& entries, int perColumn);

} // namespace qm
