// Coded ears: ear items whose 16 kept name characters and level carry a special item that a
// companion program turns back into the real item inside the game.
#pragma once

#include "model/message.h"

#include "makers/record_edit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace qm {

// Digits, capitals, small letters: position 1 is "0", 62 is "z".
inline constexpr std::string_view kCodeAlphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
static_assert(kCodeAlphabet.size() == 62);
inline constexpr std::string_view kCodedEarMarker = "_____by_Vorn";
inline constexpr int kEarClassCode = 23;
inline constexpr int kDefaultCodedPictureEntry = 7; // picture 6, "Large Gold Pile"

// The code letter of v's low 8 bits, when they lie in 1..62.
std::optional<char> CodeDigit(std::int64_t v);

struct CodedEarInputs {
    std::int32_t graphicEntry; // G: the Graphic list position (picture + 1)
    std::int32_t prefix;       // P: primary code
    std::int32_t sufix;        // S: secondary code
    std::int32_t level;        // L: the ear's level
};

// The picture position the code uses: entries outside 1..62 stand for picture 6.
std::int32_t CodedPictureEntry(std::int32_t graphicEntry);
// ((G + P + S) * (G xor P xor S) + G * P * S * L) mod 62, in signed 32-bit arithmetic that wraps,
// the remainder taking the dividend's sign.
std::int32_t CheckValue(std::int32_t g, std::int32_t p, std::int32_t s, std::int32_t l);

// Why a coded ear cannot be made: the companion program could not read it back.
struct CodedEarRefusal {
    Message message;
};

// "Ear of " + the letters of G, P, S and the check + "_____by_Vorn", or the reason there is none.
std::variant<std::string, CodedEarRefusal> CodedEarName(const CodedEarInputs& in);

// What the builder does to the panel: the name, entries 32 to 40 of the ability list cleared, and
// the class code's low byte 23 (the ear). With setInputs, it first puts the inputs into the panel.
std::variant<RecordEdit, CodedEarRefusal> CodedEarRecipe(const CodedEarInputs& in, bool setInputs);

} // namespace qm
