// UTF-8 at the command line's edges: names are Windows-1252 bytes inside, UTF-8 outside.
#pragma once

#include <string>
#include <string_view>

namespace qm::cli {

std::string Utf8FromCp1252(std::string_view bytes);
// Characters the code page cannot hold, and bytes that are not UTF-8, become "?".
std::string Cp1252FromUtf8(std::string_view text);

} // namespace qm::cli
