// Items made as the game makes them: a base item, its quality, a prefix and a suffix or a unique
// item, the item level, and one number for every value the game would draw at random.
#pragma once

#include "model/message.h"

#include "items/game_tables.h"
#include "model/item_record.h"
#include "model/slot_names.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

enum class ItemQuality : std::uint8_t { Normal, Magic, Unique };
// "normal", "magic", "unique": the words the command line and the library's filter use.
std::string_view QualityName(ItemQuality quality);
// The quality a word names, in any case; nothing for another word.
std::optional<ItemQuality> QualityNamed(std::string_view word);

struct ItemDesign {
    int classCode = 0;
    ItemQuality quality = ItemQuality::Normal;
    const Affix* prefix = nullptr;
    const Affix* suffix = nullptr;
    const UniqueItem* unique = nullptr;
    int spell = 0; // a staff's charged spell or a book's spell; 0 none
    int level = 1; // the item level, 1..63
    bool uniqueMonsterDrop = false; // dropped by a unique monster: its affixes drawn 4 levels higher
    bool identified = true;
    std::uint32_t seed = 0; // the generator seed of items other than uniques
};

// A value the game draws when it makes the item, with its range.
struct Roll {
    Message label; // "Armor", "Cheetah's: to hit", ...

    int min = 0;
    int max = 0;
};

inline constexpr int kHighestItemLevel = 63;
// Monsters drop items up to level 34; affixes above it come only on items Wirt sells.
inline constexpr int kHighestDropLevel = 34;
// Wirt sells items of the character's level, which stops at 50.
inline constexpr int kHighestWirtLevel = 50;

// The affix levels the game gives a magic item of a level: from half the level (at most 25) up
// to the level; Wirt, who sells items of the character's level, from the level (at most 25) up
// to twice it. A staff's prefix that comes with its spell needs only to lie at or below the level.
struct LevelSpan {
    int lowest = 0;
    int highest = 0;
};
LevelSpan AffixLevelWindow(int itemLevel, bool soldByWirt);
// The level the game draws an item's affixes or unique at: its item level, 4 more for a unique
// monster's drop.
int MagicRollLevel(const ItemDesign& design);
// The lowest item level that carries the affix: its own, or half of it (rounded up) on an item
// Wirt sells.
int LowestLevelCarrying(const Affix& affix, bool soldByWirt);
// The highest level any source of the game gives an item: drops, or Wirt's.
int HighestSourceLevel(bool soldByWirt);
// Whether only Wirt sells the design: an affix above the drop levels.
bool SoldByWirt(const ItemDesign& design);

// The base items the maker offers: every item the game drops or sells, without gold (it has its
// own maker). Starting and quest items are never made at random.
std::vector<const BaseItem*> MakeableBases();

// A book teaches the spell the player chooses, and a staff without a spell of its own carries it
// (the starting staff has its own).
bool TakesChosenSpell(const BaseItem& base);
// A staff given a spell of the player's choice: its charges, requirement, price and the affixes
// it may carry follow the spell.
bool IsChargedStaff(const BaseItem& base, int spell);
// Prefixes and suffixes the game may put on the base at that level; for a staff, whether it
// carries a spell decides. With a prefix given, only suffixes that combine with it.
std::vector<const Affix*> AllowedPrefixes(const BaseItem& base, int level, bool staffSpell);
std::vector<const Affix*>
AllowedSuffixes(const BaseItem& base, int level, bool staffSpell, const Affix* prefix);
std::vector<const UniqueItem*> AllowedUniques(const BaseItem& base, int level);
// Spells a staff (or a book) of that level may carry.
std::vector<const Spell*> AllowedSpells(const BaseItem& base, int level);
// The lowest item level the choices need: one at which every affix lies in the item's window
// where there is such a level.
int LowestLevelFor(const ItemDesign& design);
bool AffixesCombine(const Affix& prefix, const Affix& suffix);

// The requirements a book of the spell may carry: the spell's own, and what Adria asks of a
// character who already knows the spell, a fifth more for each level known, at most 255.
std::vector<int> RaisedBookRequirements(const Spell& spell);

// Where the game puts a base item: a body slot by how the item is worn (either hand holds weapons
// and shields), the belt only what it takes (potions, scrolls, elixirs), the inventory everything.
bool SlotHolds(const SlotRef& slot, const BaseItem& base);
// The body and belt slots that hold the base, for a refusal to name them.
std::vector<SlotRef> SlotsHolding(const BaseItem& base);
// The places that hold the base, as a player reads them: "Helm, the inventory".
Message PlacesHolding(const BaseItem& base);
// The name the player sees for a base item: the game never shows its ear's table name ("Heart").
std::string ShownBaseName(const BaseItem& base);
// Why the item cannot be made into the slot, naming the slots that hold it; or nothing.
std::optional<Message> SlotProblem(const SlotRef& slot, const BaseItem& base);
// How the game wears a base item (its Placement code).
inline constexpr int kOneHanded = 1;
inline constexpr int kTwoHanded = 2;

// Why the maker does not offer a base item or a unique the game has: a quest item, which the game
// makes only through its quest, or a starting item, which it never drops or sells; or nothing.
std::optional<Message> WhyNotOffered(const BaseItem& base);
std::optional<Message> WhyNotOffered(const UniqueItem& unique);

// Why a design is not one the game could make, or nothing.
std::optional<Message> DesignProblem(const ItemDesign& design);

// The values drawn at random, in the order MakeGameItem takes them.
std::vector<Roll> RollsOf(const ItemDesign& design);
enum class RollChoice : std::uint8_t { Min, Max, Mid, Random };
// One value for each roll, as chosen: its least, its most, the middle (rounded down) or a value
// drawn from its range. draw(n) gives a whole number 0 <= result < n.
std::vector<int> ChosenRolls(
    const std::vector<Roll>& rolls, RollChoice choice, const std::function<std::uint32_t(std::uint32_t)>& draw
);
// values: one per roll, each within its range (brought into it when not).
ItemBytes MakeGameItem(const ItemDesign& design, const std::vector<int>& values);

// The values the game drew for an item, by what each is for; a value the design does not draw is
// not read.
struct DrawnValues {
    int armor = 0;
    int charges = 0; // a staff's charges, before a prefix multiplies them
    int prefixValue = 0;
    int prefixToHit = 0; // the to-hit of the prefixes that add damage and to-hit
    int suffixValue = 0;
    std::vector<int> uniquePowers; // one per power of the unique, in its order
};
// The item as the game writes it from those values, taken as they stand.
ItemBytes MakeDrawnItem(const ItemDesign& design, const DrawnValues& drawn);

// The names the game gives the item: unidentified and identified.
std::string UnidentifiedName(const ItemDesign& design);
std::string IdentifiedName(const ItemDesign& design);

// The price of a magic item from its affixes' drawn values (values[i] for affix i).
int MagicItemPrice(int baseValue, const Affix* prefix, int prefixValue, const Affix* suffix, int suffixValue);

} // namespace qm
