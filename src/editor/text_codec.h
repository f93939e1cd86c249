// Item names are Windows-1252 bytes; they become Unicode only at the widget boundary.
#pragma once

#include "model/message.h"

#include <QString>

#include <string>
#include <string_view>

namespace qm {

QString FromCp1252(std::string_view bytes);
// Characters the code page cannot hold become "?".
std::string ToCp1252(const QString& text);
// A UTF-8 literal from the core's tables, for a widget.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A message of the core in the user's language: its words translated (context "Message"), its
// values as they stand.
QString Worded(const Message& message);

// A text of the panel's tables (its rows, the lists of formats, placements and abilities) in the
// user's language (context "Panel").
QString PanelWords(std::string_view english);

// What follows the name of an inventory record past the character's count, in menus and lists:
// a gap, then "(old ghost)".
inline QString OldGhostMark() {
    return QStringLiteral("     ") + Worded(Say(MessageId::OldGhostMark));
}

} // namespace qm
