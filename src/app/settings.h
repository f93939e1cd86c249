// The editor's settings: the chosen game data folder, the character view's place.
#pragma once

#include <QSettings>

namespace qm {

// The user's settings. Where something that is not a regular file stands in the place of the
// settings file (a FIFO would hold the start-up for ever), it is left alone: the defaults are
// used, and what changes is kept in a scratch file for this run only.
QSettings EditorSettings();

} // namespace qm
