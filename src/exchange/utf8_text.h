// UTF-8 at the editor's edges (the command line, JSON): names are Windows-1252 bytes inside, UTF-8 outside.
#pragma once

#include "model/cp1252.h"

#include <string>
#include <string_view>

namespace qm {

// Text in the code page of the game's names, or why it cannot be without loss: the first byte that is
// not UTF-8, or the first character the code page cannot hold ("日" (U+65E5)).
struct Cp1252Conversion {
    std::string bytes;
    std::string problem; // empty when every character was converted
};
Cp1252Conversion Cp1252FromUtf8Exactly(std::string_view text);

// Text as valid UTF-8, for JSON: every byte that is not part of a UTF-8 character is written as
// the four characters \xHH (a file name of Latin-1 bytes, say), and so is a backslash outside
// Windows, so that every escape is one byte.
std::string ValidUtf8(std::string_view bytes);
// Text that is safe to print on a terminal: as ValidUtf8, and control characters (C0, DEL and
// C1) escaped as \xHH, so that no byte of a name can move the cursor or change the terminal's
// state.
std::string TerminalText(std::string_view bytes);

} // namespace qm
