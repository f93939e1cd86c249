// Where the game made an item, as its creation info (the record's ControlCode) says: the level it
// was made at and the source that made it. The generator makes the item again from this, its seed
// and its base item.
#pragma once

#include <cstdint>
#include <optional>

namespace qm {

// The creation info's bits above the level (bits 0..5).
enum CreateInfoBit : std::uint16_t {
    kGoodOnlyBit = 1 << 6,      // only affixes the game counts as good
    kUniqueMonsterBit = 1 << 7, // a unique monster's drop: a unique 15 times in 100
    kDropBit = 1 << 8,          // a drop of the dungeon: a unique once in 100
    kUniqueBit = 1 << 9,        // the item came out unique
    kGriswoldBit = 1 << 10,     // Griswold's basic items
    kGriswoldPremiumBit = 1 << 11,
    kWirtBit = 1 << 12,
    kAdriaBit = 1 << 13,
    kPepinBit = 1 << 14,
    kPregeneratedBit = 1 << 15, // laid down with the level: quest items, potions on the floor
};
inline constexpr std::uint16_t kCreateInfoLevel = 0x3F;
// Both drop bits at once mark the potions and scrolls the dungeon leaves on its floor.
inline constexpr std::uint16_t kFloorUsefulBits = kUniqueMonsterBit | kDropBit;
inline constexpr std::uint16_t kTownBits =
    kGriswoldBit | kGriswoldPremiumBit | kWirtBit | kAdriaBit | kPepinBit;

enum class ItemSource : std::uint8_t {
    Fixed,         // creation info 0: a starting item, never drawn from a seed
    Dungeon,       // a drop, a chest, a barrel: the level's own chance of a unique
    UniqueMonster, // a unique monster's drop
    FloorUseful,   // a potion or a scroll lying on the dungeon's floor
    Griswold,
    GriswoldPremium,
    Wirt,
    Adria,
    Pepin,
};

struct ItemOrigin {
    ItemSource source = ItemSource::Fixed;
    int level = 0;        // bits 0..5: the dungeon or character level the item was made for
    int uniqueChance = 0; // in 100: 15 for a unique monster's drop, 1 for a drop, else 0
    bool goodOnly = false;
    bool unique = false; // the unique bit: only such items are made unique again
    bool pregenerated = false;

    bool FromSeed() const { return source != ItemSource::Fixed; }
    bool FromTown() const { return source >= ItemSource::Griswold; }
};

// The origin a creation info says; nothing for one the game never writes (two shops at once, a
// shop with a drop's bits).
std::optional<ItemOrigin> OriginOf(std::uint16_t createInfo);

} // namespace qm
