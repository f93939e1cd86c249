// The fixed texts of the Help menu's windows and of the About message.
#pragma once

#include <QString>

#include <string_view>

namespace qm {

// In English, as the translations take them.
extern const std::string_view kVornItemsHelpText;
extern const std::string_view kHelpText;
extern const std::string_view kHexInfoPreface;        // the Hex Info window's first lines
extern const std::string_view kItemRecordDeclaration; // and the record's declaration after them
// Paragraphs separated by an empty line; every line break is a lone carriage return.
extern const std::string_view kAboutText;

// In the user's language.
QString VornItemsHelpText();
QString HelpText();
QString HexInfoText(); // the preface, an empty line, the declaration
QString AboutText();

} // namespace qm
