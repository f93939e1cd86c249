// JSON read strictly, for item sets the user hands in: a key given twice in one object is refused
// (a lenient reader would keep the last one silently), and so is nesting deeper than an item set
// has, before the reader recurses into it; where the text goes wrong is said by line and column.
#pragma once

#include "exchange/item_json.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace qm {

// A dump nests five deep: the list, an item set, its slots, a record, a name's text and bytes.
inline constexpr std::size_t kMaxJsonDepth = 8;

struct JsonProblem {
    enum class Kind : std::uint8_t {
        DuplicateKey,   // `key` twice in one object
        TooDeep,        // nested beyond kMaxJsonDepth
        NumberTooLarge, // at `line`, `column`
        Malformed,      // at `line`, `column`
    };
    Kind kind = Kind::Malformed;
    std::string key;
    std::size_t line = 1;
    std::size_t column = 1;
};

std::variant<Json, JsonProblem> ReadStrictJson(std::span<const std::uint8_t> text);

} // namespace qm
