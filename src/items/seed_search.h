// A search through the game's seeds for an item with chosen powers: each seed is made into the
// item the game makes of it, until one has the base, affixes, unique or spell asked for and values
// at least those asked. The item found is one the game itself makes from that seed.
#pragma once

#include "items/game_tables.h"
#include "items/item_generator.h"
#include "items/item_origin.h"
#include "model/message.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

struct SeedWish {
    ItemSource source = ItemSource::Dungeon; // Dungeon: a monster's drop
    int level = 1;                           // the level the item is made at, 1..63
    GameMode mode = GameMode::SinglePlayer;
    const BaseItem* base = nullptr;
    std::optional<ItemQuality> quality; // none: any
    const Affix* prefix = nullptr;      // none: any or none
    const Affix* suffix = nullptr;
    const UniqueItem* unique = nullptr;
    int spell = 0; // a staff's or a book's spell; 0 any
    std::vector<std::pair<Field, std::int64_t>> atLeast;
};

// The sources a seed search takes, in the order they are offered: the command line's word for
// each, its name as a message ("a monster", "Griswold"), and the creation info's bits the game
// writes for an item it makes there.
struct SeedSource {
    ItemSource source;
    std::string_view word;
    MessageId name;
    std::uint16_t bits;
};
inline constexpr std::array<SeedSource, 7> kSeedSources{{
    {ItemSource::Dungeon, "monster", MessageId::SourceMonster, kDropBit},
    {ItemSource::UniqueMonster, "unique-monster", MessageId::SourceUniqueMonster, kUniqueMonsterBit},
    {ItemSource::Griswold, "smith", MessageId::SourceGriswold, kGriswoldBit},
    {ItemSource::GriswoldPremium, "premium", MessageId::SourceGriswoldPremium, kGriswoldPremiumBit},
    {ItemSource::Wirt, "wirt", MessageId::SourceWirt, kWirtBit},
    {ItemSource::Adria, "adria", MessageId::SourceAdria, kAdriaBit},
    {ItemSource::Pepin, "pepin", MessageId::SourcePepin, kPepinBit},
}};
Message SourceName(ItemSource source);

// The creation info the game writes for an item of that source and level.
std::uint16_t CreateInfoFor(const SeedWish& wish);

// Why no seed can make such an item: a base, affix, unique or spell the source never gives at
// that level; nothing where a search may find one.
std::optional<Message> SeedWishProblem(const SeedWish& wish);

// Whether the item the game made is the one wished for.
bool Fulfils(const GeneratedItem& made, const SeedWish& wish);

struct SeedSearchResult {
    std::optional<std::uint32_t> seed;
    ItemBytes record{};      // the item the seed makes, where one was found
    std::uint64_t tried = 0; // seeds made into items
    bool stopped = false;    // the caller asked to stop before the bound
};

// Tries seeds first, first + 1, ... (round past 2^32 - 1), at most bound of them. goOn is asked
// every kSeedSearchStep seeds with the number tried; false stops the search there.
inline constexpr std::uint64_t kSeedSearchStep = 1 << 16;
inline constexpr std::uint64_t kEverySeed = std::uint64_t{1} << 32;
SeedSearchResult FindSeed(
    const SeedWish& wish, std::uint32_t first, std::uint64_t bound,
    const std::function<bool(std::uint64_t tried)>& goOn = {}
);

} // namespace qm
