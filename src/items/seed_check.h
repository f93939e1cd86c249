// An item against the one its seed, creation info and base make: the game makes every value of
// an item from these three, and again whenever it loads the item by them (a multiplayer hero, a
// save of 1.09). What the game changes later (wear, repair, charges used or restored, the
// identified mark, a book's requirement raised by Adria) is left aside.
#pragma once

#include "items/item_generator.h"
#include "model/item_record.h"

#include <span>
#include <vector>

namespace qm {

enum class SeedVerdict : std::uint8_t {
    NotFromSeed, // a starting or quest item, gold, an ear, a creation info no seed of the game has
                 // (a drop without the bit of a monster's drop: the editor's own makers)
    Made,        // exactly what the game makes from its seed
    Changed,     // the game's own choices (base, quality, affixes, unique, spell), other values
    OtherItem,   // the seed makes another item: not the game's making (the editor's, or reworked)
};

struct SeedComparison {
    SeedVerdict verdict = SeedVerdict::NotFromSeed;
    GameMode mode = GameMode::SinglePlayer; // the game mode whose making it was compared with
    ItemBytes made{};                       // what that mode makes
    std::vector<Field> differing;           // Changed: the fields whose values differ
};

SeedComparison CompareWithSeed(std::span<const std::uint8_t, kItemSize> record);

} // namespace qm
