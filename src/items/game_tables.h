// The game's own item tables (version 1.09): base items by class code, prefixes and suffixes,
// unique items, the spells of staves and books, and what each power does. The rows come from
// data/items/*.tsv, carried inside the program and read once on first use.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Where an affix may appear, as the game's affix tables mark it.
enum AffixClass : std::uint8_t {
    kOnWeapon = 1 << 0, // swords, axes, maces
    kOnBow = 1 << 1,
    kOnStaff = 1 << 2,
    kOnArmor = 1 << 3, // body armour and helms
    kOnShield = 1 << 4,
    kOnJewelry = 1 << 5, // rings and amulets
};

// What a base item is, as the game's table names it (the kind column of base_items.tsv).
enum class ItemKind : std::uint8_t {
    None,
    Sword,
    Axe,
    Mace,
    Bow,
    Staff,
    Shield,
    Helm,
    LightArmor,
    MediumArmor,
    HeavyArmor,
    Ring,
    Amulet,
    Book,
    Potion,
    Elixir,
    Scroll,
    Gold,
    Ear,
    Quest,
};
struct ItemKindName {
    ItemKind kind;
    std::string_view name;
};
inline constexpr std::array<ItemKindName, 20> kItemKindNames{{
    {ItemKind::None, "none"},
    {ItemKind::Sword, "sword"},
    {ItemKind::Axe, "axe"},
    {ItemKind::Mace, "mace"},
    {ItemKind::Bow, "bow"},
    {ItemKind::Staff, "staff"},
    {ItemKind::Shield, "shield"},
    {ItemKind::Helm, "helm"},
    {ItemKind::LightArmor, "light_armor"},
    {ItemKind::MediumArmor, "medium_armor"},
    {ItemKind::HeavyArmor, "heavy_armor"},
    {ItemKind::Ring, "ring"},
    {ItemKind::Amulet, "amulet"},
    {ItemKind::Book, "book"},
    {ItemKind::Potion, "potion"},
    {ItemKind::Elixir, "elixir"},
    {ItemKind::Scroll, "scroll"},
    {ItemKind::Gold, "gold"},
    {ItemKind::Ear, "ear"},
    {ItemKind::Quest, "quest"},
}};
std::string_view KindName(ItemKind kind);
// The kind by its name in the table; nothing for a name the table does not use.
std::optional<ItemKind> KindNamed(std::string_view name);

struct BaseItem {
    int classCode = 0;
    std::string editorName; // the editor's class list
    std::string gameName;   // the name the game gives it; empty for the empty entries
    ItemKind kind = ItemKind::None;
    std::string slot; // one_hand, two_hand, head, body, finger, neck, belt_usable, ...
    int picture = 0;
    int qualityLevel = 0; // the item level from which the game drops it
    int minDamage = 0, maxDamage = 0;
    int minArmor = 0, maxArmor = 0;
    int durability = 0;
    int reqStrength = 0, reqMagic = 0, reqDexterity = 0;
    int spell = 0;
    int baseValue = 0;
    std::string special; // a power the base item always carries
    int itemType = 0;    // ItemUseClass
    int showStats = 0;   // ShowStats
    int placement = 0;   // Placement; 7 marks items that are never worn, -1 the list's end
    int miscCode = 0;    // MagicalItem
    std::string drop;    // never, regular, double
    bool usable = false;
    std::string shortName;   // the base word of long magic names
    int uniqueBaseType = -1; // the unique items' base type this item belongs to; -1 none
    int inventoryWidth = 1, inventoryHeight = 1;

    // The affix class of the item's kind; 0 for kinds that never carry affixes.
    std::uint8_t AffixClassBit() const;
    bool Exists() const { return placement > 0; }
};

enum class Alignment : std::uint8_t { Any, Good, Evil };

struct Affix {
    bool prefix = true;
    std::string name;   // the word in the item's name, spelled as the game stores it
    std::string effect; // a row of the powers table
    int minValue = 0, maxValue = 0;
    int minLevel = 0;
    std::uint8_t allowedOn = 0; // AffixClass bits
    Alignment alignment = Alignment::Any;
    int valueMultiplier = 0;
    int minPrice = 0, maxPrice = 0;
    int effectCode = 0;             // the byte the game keeps for the item's prefix or suffix
    int extraMin = 0, extraMax = 0; // the to-hit band of the combined damage and to-hit prefixes
    bool doubleChance = false;
    bool goodOnly = false; // may come when the game asks for good affixes only
    std::string display;
    int tableIndex = 0;
};

struct UniquePower {
    std::string effect;
    int min = 0, max = 0;
};

struct UniqueItem {
    int code = 0;
    std::string editorName; // the editor's unique list
    std::string gameName;
    int minLevel = 0;
    int value = 0;
    std::vector<UniquePower> powers; // applied in this order
    int baseType = 0;
    std::vector<int> classCodes; // the base items it can be made on
    int picture = 0;             // the picture the finished item shows
};

struct Spell {
    int number = 0;
    std::string name;
    std::string school;               // magic, fire, lightning
    std::optional<int> bookMinLevel;  // none: no book of it is ever made
    std::optional<int> staffMinLevel; // none: no staff carries it
    int reqMagic = 0;
    int staffMinCharges = 0, staffMaxCharges = 0;
    int bookValue = 0;
    int staffChargeValue = 0; // a staff's price grows by charges x this / 5
};

struct Power {
    std::string effect;
    std::string meaning;
    std::string recordFields;
    int effectCode = 0;
};

struct GameTables {
    std::vector<BaseItem> bases;     // index = class code
    std::vector<Affix> affixes;      // prefixes, then suffixes, in the game's table order
    std::vector<UniqueItem> uniques; // index = unique code
    std::vector<Spell> spells;       // index = spell number; 0 is no spell
    std::vector<Power> powers;
};

// The tables, read from the program's own data on first use.
const GameTables& ItemTables();

const BaseItem* FindBase(std::int64_t classCode);
const UniqueItem* FindUnique(std::int64_t code);
const Spell* FindSpell(std::int64_t number);
const Power* FindPower(std::string_view effect);

// Names are matched without regard to case. Several prefixes share a word ("Fine", "Crimson"),
// so these give every match.
std::vector<const Affix*> FindAffixes(bool prefix, std::string_view name);
std::vector<const BaseItem*> FindBases(std::string_view name);
std::vector<const UniqueItem*> FindUniques(std::string_view name);

bool SameTextIgnoringCase(std::string_view a, std::string_view b);
// Whether part stands somewhere in text, without regard to case; an empty part always does.
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

// The tab-separated rows of one table, header first; no quoting, empty cells kept.
std::vector<std::vector<std::string_view>> SplitTable(std::string_view text);

} // namespace qm
