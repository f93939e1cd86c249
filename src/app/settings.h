// The editor's settings: the chosen game data folder, the character view's place, the item
// library's folder, backups.
#pragma once

#include <QSettings>

namespace qm {

// The user's settings. Where something that is not a regular file stands in the place of the
// settings file (a FIFO would hold the start-up for ever), it is left alone: the defaults are
// used, and what changes is kept in a scratch file for this run only.
QSettings EditorSettings();

// The keys the window keeps.
inline const QString kGameDataKey = QStringLiteral("pictures/gameDataFolder");
inline const QString kViewOpenKey = QStringLiteral("characterView/open");
inline const QString kWindowStateKey = QStringLiteral("window/state");
inline const QString kLibraryFolderKey = QStringLiteral("library/folder");
inline const QString kLibraryOpenKey = QStringLiteral("library/open");
inline const QString kBackupsKey = QStringLiteral("files/keepBackups");

} // namespace qm
