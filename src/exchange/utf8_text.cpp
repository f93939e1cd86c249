// UTF-8 conversions.
#include "exchange/utf8_text.h"

#include "model/cp1252.h"

#include <cstdio>

namespace qm {

namespace {

// The length of the UTF-8 character at text[i] and its code point, or 0 when the bytes there
// are not one (overlong forms and surrogates included).
int Utf8CharacterAt(std::string_view text, std::size_t i, char32_t& c) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return 0;
    c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return 0;
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

std::string Escaped(unsigned char byte) {
    static constexpr char kDigits[] = "0123456789abcdef";
    return std::string("\\x") + kDigits[byte >> 4] + kDigits[byte & 15];
}

std::string Cleaned(std::string_view bytes, bool forTerminal) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c = 0;
        const int length = Utf8CharacterAt(bytes, i, c);
        if (length == 0) {
            out += Escaped(static_cast<unsigned char>(bytes[i++]));
            continue;
        }
        const bool control = c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
#ifdef _WIN32
        // Windows' names arrive as Unicode, never with a byte to escape: their backslashes are
        // folder separators and stay as they are.
        const bool escapeBackslash = false;
#else
        // A backslash is escaped too, so that each escape stands for one byte only: a name of the
        // bytes FF FE and one written "\xff\xfe" come out different.
        const bool escapeBackslash = c == '\\';
#endif
        if ((forTerminal && control) || escapeBackslash)
            out += Escaped(static_cast<unsigned char>(c));
        else
            out.append(bytes.substr(i, static_cast<std::size_t>(length)));
        i += static_cast<std::size_t>(length);
    }
    return out;
}

} // namespace

Cp1252Conversion Cp1252FromUtf8Exactly(std::string_view text) {
    Cp1252Conversion out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const int length = Utf8CharacterAt(text, i, c);
        if (length == 0) {
            out.problem = "the text is not UTF-8 (byte " + std::to_string(i + 1) + ")";
            return out;
        }
        const unsigned char b = UnicodeToCp1252(c);
        if (b == '?' && c != U'?') {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            out.problem = "\"" + std::string(text.substr(i, static_cast<std::size_t>(length))) + "\" (" +
                          code + ") is a character the game's code page (Windows-1252) cannot hold";
            return out;
        }
        out.bytes += static_cast<char>(b);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string ValidUtf8(std::string_view bytes) {
    return Cleaned(bytes, false);
}

std::string TerminalText(std::string_view bytes) {
    return Cleaned(bytes, true);
}

} // namespace qm
