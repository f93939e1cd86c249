// Windows-1252 <-> Unicode, byte for byte and back.
#include "model/cp1252.h"

#include <array>

namespace qm {

namespace {
// Code points of bytes 0x80..0x9F; undefined bytes keep their own value (C1 controls).
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

// Outside 0x80..0x9F a byte and its code point are the same number, so only that range goes
// through the table: 0x80 reads kHigh[0], which is 0x20AC.
char32_t Cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
    return byte;
}

unsigned char UnicodeToCp1252(char32_t cp) {
    // Code points 0x80..0x9F are left to the search below, because there the number alone does not
    // tell the byte. 0x81 stands in the table at index 1 and comes back as byte 0x81, while 0x80
    // is in no entry and becomes '?'.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

std::u32string DecodeCp1252(std::string_view bytes) {
    std::u32string out;
    out.reserve(bytes.size());
    for (char c : bytes) out.push_back(Cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string EncodeCp1252(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) out.push_back(static_cast<char>(UnicodeToCp1252(cp)));
    return out;
}

std::string Utf8FromCp1252(std::string_view bytes) {
    std::string out;
    // Only a lower bound: a byte from 0x80 up takes two or three bytes in UTF-8, and the string
    // then grows by itself.
    out.reserve(bytes.size());
    for (char byte : bytes) {
        const char32_t c = Cp1252ToUnicode(static_cast<unsigned char>(byte));
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // 0xE9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three bytes are the most needed, as the table's largest code point is 0x2122. 0x20AC
            // becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace qm
