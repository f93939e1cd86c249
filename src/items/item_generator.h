// The game's own item generator: from an item's seed, its creation info and its base item, the
// record the game makes, drawing every value in the game's order from its random numbers
// (game_random.h). The game makes its items this way when they drop and again whenever it loads a
// hero whose items it keeps by their seeds.
#pragma once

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

// The record the game makes from the seed; nothing where the generator does not make such an
// item: a creation info the game never writes, one that says the item was not made from its seed
// (0), a base item that is not made at random (gold, ears, quest and starting items), or a source
// it does not make yet (the shops, and potions and scrolls lying on the floor). The item comes out
// unidentified, as the game makes it.
std::optional<ItemBytes> GenerateItem(const ItemSeed& from, GameMode mode);

} // namespace qm
