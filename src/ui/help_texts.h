// The fixed texts of the Help menu's windows and of the About message.
#pragma once

#include <string_view>

namespace qm {

extern const std::string_view kVornItemsHelpText;
extern const std::string_view kHelpText;
extern const std::string_view kHexInfoText;
// Paragraphs separated by an empty line; every line break is a lone carriage return.
extern const std::string_view kAboutText;

} // namespace qm
