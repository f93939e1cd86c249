// Windows-1252 text: item names are stored as single bytes of this code page on every platform.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// Every byte maps to one code point; the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters of the same value.
char32_t Cp1252ToUnicode(unsigned char byte);
// The byte for a code point, or '?' when the code page cannot hold it.
unsigned char UnicodeToCp1252(char32_t cp);

std::u32string DecodeCp1252(std::string_view bytes);
std::string EncodeCp1252(std::u32string_view text);
// The bytes as UTF-8, for files, terminals and filters outside the game's code page.
std::string Utf8FromCp1252(std::string_view bytes);

} // namespace qm
