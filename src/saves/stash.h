// The shared stash of the game's engine: one of the two inside stash.sv (single player or
// multiplayer), as its file holds it (deciphered), and items put in and taken out as the engine
// itself does it.
#pragma once

#include "model/item_record.h"
#include "model/message.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr int kStashPages = 100;
inline constexpr int kStashColumns = 10;
inline constexpr int kStashRows = 10;
inline constexpr std::uint32_t kMostStashGold = 2147483647;

// A page's cells, cells[x][y] (x a column from the left, y a row from the top): 0 empty, else the
// number (from 1) of the item that covers it.
using StashGrid = std::array<std::array<std::uint16_t, kStashRows>, kStashColumns>;

struct Stash {
    std::uint32_t gold = 0;
    std::map<int, StashGrid> pages; // the pages that hold an item, by number (0..99)
    std::vector<ItemBytes> items;   // in list order
    std::uint32_t shownPage = 0;
};

// Where an item lies: its page and the lower-left cell of its rectangle.
struct StashPlace {
    int page = 0, x = 0, y = 0;
    friend bool operator==(const StashPlace&, const StashPlace&) = default;
};

struct StashRead {
    std::optional<Stash> stash;
    Message problem; // why there is none
};
// A stash file's deciphered bytes; `file` names it in what is said ("spstashitems").
StashRead ParseStash(std::span<const std::uint8_t> bytes, std::string_view file);
std::vector<std::uint8_t> SerializeStash(const Stash& stash);

// The page and lower-left cell of item number i (from 0), where the grids have it.
std::optional<StashPlace> PlaceOf(const Stash& stash, std::size_t item);
// The same for every item at once, in one pass over the grids.
std::vector<std::optional<StashPlace>> PlacesOf(const Stash& stash);

// The cells an item covers, by its base item: 1 by 1 where its class code is unknown.
struct StashSize {
    int width = 1, height = 1;
};
StashSize StashSizeOf(std::span<const std::uint8_t, kItemSize> record);

// Puts an item in as the engine does: gold adds its amount to the stash's gold; anything else
// takes the first free rectangle, page by page from the page shown (wrapping after the last),
// row by row from the top and left to right in a row. Nothing where there is no room (or the
// gold would pass its limit). The item's record takes its position (offsets 12 and 16).
struct StashPut {
    bool put = false;
    std::optional<StashPlace> place; // none for gold
};
StashPut PutIntoStash(Stash& stash, const ItemBytes& record);

// Takes item number i out as the engine does: its cells become 0; the last item moves into its
// place in the list and every cell that named the last names that place.
ItemBytes TakeFromStash(Stash& stash, std::size_t item);

} // namespace qm
