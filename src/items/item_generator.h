// The game's own item generator: from an item's seed, its creation info and its base item, the
// record the game makes, drawing every value in the game's order from its random numbers
// (game_random.h). The game makes its items this way when they drop and again whenever it loads a
// hero whose items it keeps by their seeds.
#pragma once

#include "items/game_items.h"
#include "items/item_origin.h"
#include "model/item_record.h"

#include <cstdint>
#include <optional>

namespace qm {

// Single player and multiplayer draw differently in places: a game of one player never gives a
// book or a staff the spells only a party uses (Resurrect, Heal Other).
enum class GameMode : std::uint8_t { SinglePlayer, Multiplayer };

struct ItemSeed {
    std::uint32_t seed = 0;
    std::uint16_t createInfo = 0;
    int classCode = 0;
};

// Why the generator makes no item of a seed.
enum class NotGenerated : std::uint8_t {
    NotFromSeed,     // creation info 0: a starting item, made as the table has it
    UnknownSource,   // a creation info the game never writes (two shops at once, ...)
    NoSuchBase,         // a class code with no base item
    BaseNotFromSeed,    // gold, ears, quest and starting items: never drawn from a seed
    NothingSoldAtLevel, // a shop sells nothing at the creation info's level
};
std::optional<NotGenerated> WhyNotGenerated(const ItemSeed& from);

// The record the game makes from the seed (a drop unidentified, a shop's item identified, as the
// game makes them); nothing where WhyNotGenerated says why.
std::optional<ItemBytes> GenerateItem(const ItemSeed& from, GameMode mode);

// The same with the choices the game made: the base, the quality, the affixes, the unique, the
// spell (what a seed search looks for).
struct GeneratedItem {
    ItemBytes record;
    ItemDesign design;
};
std::optional<GeneratedItem> GenerateWithDesign(const ItemSeed& from, GameMode mode);

// Whether a shop sells such an item (at some level): Griswold, his premium shelf, Wirt, Adria
// or Pepin; false for any other source.
bool ShopSells(ItemSource shop, GameMode mode, const BaseItem& base);

} // namespace qm
