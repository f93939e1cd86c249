// Named values of the item record's small fields: one constant array per list. The panel shows
// those marked for translation in the user's language; the spells keep the game's names.
#pragma once

#include "model/translation_mark.h"

#include <array>
#include <span>
#include <string_view>

namespace qm {

// Gives readable texts to the small codes and flag bits of an item record. Format, placement,
// show-stats and spell codes run without gaps from 0, so the code itself is the array index.
// Magical item codes have gaps and therefore carry their number beside the text in a pair. Ability
// texts are placed by bit position across two record fields. The translation mark leaves each text
// unchanged, so the arrays hold the untranslated wording, and any translation happens where a text
// is shown.
struct ValueName {
    // The code as stored in the record, not a position in the array. Different codes may share a
    // text: 21 and 22 are both "scroll".
    int value;
    // Views a string literal, which lives as long as the program, so copying an entry is cheap and
    // owns nothing.
    std::string_view text;
};

// The index is the Format code, so code 1 is "Magic". PanelStoredBounds allows 0..2, matching
// these three entries.
inline constexpr std::array<std::string_view, 3> kFormatNames = {
    QT_TRANSLATE_NOOP("Panel", "Normal"), QT_TRANSLATE_NOOP("Panel", "Magic"),
    QT_TRANSLATE_NOOP("Panel", "Unique")};

// The index is the Placement code. NeedsStaffCode tests for 1 and 2, the two handed entries here,
// so inserting a name before them would break that link.
inline constexpr std::array<std::string_view, 7> kPlacementNames = {
    QT_TRANSLATE_NOOP("Panel", "NonEquip"),   QT_TRANSLATE_NOOP("Panel", "One Handed"),
    QT_TRANSLATE_NOOP("Panel", "Two Handed"), QT_TRANSLATE_NOOP("Panel", "Body Armor"),
    QT_TRANSLATE_NOOP("Panel", "Head Gear"),  QT_TRANSLATE_NOOP("Panel", "Ring"),
    QT_TRANSLATE_NOOP("Panel", "Amulet")};

// The index is the ShowStats code, 0..4, so code 4 is "Displays Gold". A new name belongs at the
// end, together with a higher bound in PanelStoredBounds.
inline constexpr std::array<std::string_view, 5> kShowStatsNames = {
    QT_TRANSLATE_NOOP("Panel", "Unknown"), QT_TRANSLATE_NOOP("Panel", "Displays Damage"),
    QT_TRANSLATE_NOOP("Panel", "Displays Armor Class"), QT_TRANSLATE_NOOP("Panel", "Displays Nothing"),
    QT_TRANSLATE_NOOP("Panel", "Displays Gold")};

// Spell codes 0..36 in code order.
inline constexpr std::array<std::string_view, 37> kSpellNames = {
    "None",
    "FireBolt",
    "Healing",
    "Lightning",
    "Flash",
    "Identify",
    "Firewall",
    "TownPortal",
    "StoneCurse",
    "Infravision",
    "Phasing",
    "ManaShield",
    "FireBall",
    "Guardian",
    "ChainLightning",
    "FlameWave",
    "DoomSerpents  (unusable)",
    "BloodRitual  (unusable)",
    "Nova",
    "Invisibility  (unusable)",
    "Inferno",
    "Golem",
    "BloodBoil  (unusable)",
    "Teleport",
    "Apocalypse",
    "Etherealize (unusable)",
    "ItemRepair",
    "StaffRecharge",
    "TrapDisarm",
    "Elemental",
    "ChargedBolt",
    "HolyBolt",
    "Resurrect",
    "Telekinesis",
    "HealOther",
    "BloodStar",
    "BoneSpirit"};

// MagicalItem codes that the help text names and the belt fillers write; 23 makes a staff.
inline constexpr int kStaffMagicalCode = 23;
// Search by value, not by index: position 0 holds code 2, and codes such as 8 and 9 have no entry.
// Keep the size in the type equal to the number of rows, since a larger size would add entries
// with value 0 and an empty text.
inline constexpr std::array<ValueName, 20> kMagicalItemNames{{
    {2, "potion of full healing"},
    {3, "potion of healing"},
    {6, "potion of mana"},
    {7, "potion of full mana"},
    {10, "elixir of strength"},
    {11, "elixir of magic"},
    {12, "elixir of dexterity"},
    {13, "elixir of vitality"},
    {18, "potion of rejuvenation"},
    {19, "potion of full rejuvenation"},
    {21, "scroll"},
    {22, "scroll"},
    {23, "staff"},
    {24, "book"},
    {25, "ring"},
    {26, "amulet"},
    {27, "unique item"},
    {42, "Map of the Stars"},
    {43, "ear"},
    {44, "spectral elixir"},
}};

// The 40 entries of the ability check list: bits 0..31 of ExtraAbilities, then bits 0..7 of ItemUseClass.
inline constexpr int kExtraAbilityBits = 32;
// Added to kExtraAbilityBits it gives the 40 entries below; a change to either count changes the
// length the list needs.
inline constexpr int kItemUseClassBits = 8;
// Entry i stands for bit i of ExtraAbilities while i is below 32, and for bit i - 32 of
// ItemUseClass after that. The hex number opening each of the first 32 texts is the bit's value
// within its own byte, so it starts again at 01 every eight entries: entry 18, "04 Swiftness", is
// bit 18, or 0x00040000 in the whole field. Entry 34 is bit 2 of ItemUseClass, value 4. Reordering
// the texts would attach them to other bits, and respelling one would part it from its
// translation.
inline constexpr std::array<std::string_view, kExtraAbilityBits + kItemUseClassBits> kAbilityTexts = {
    QT_TRANSLATE_NOOP("Panel", "01-INFRAVISION *all the time*"),
    QT_TRANSLATE_NOOP("Panel", "02-Random LifeStealing (Undead Crown)"),
    QT_TRANSLATE_NOOP("Panel", "04 Random Speed Arrows"),
    QT_TRANSLATE_NOOP("Panel", "08 Burning:   Arrows of Fire"),
    QT_TRANSLATE_NOOP("Panel", "10 Extra Fire Damage"),
    QT_TRANSLATE_NOOP("Panel", "20 Extra Lightning Damage"),
    QT_TRANSLATE_NOOP("Panel", "40 Constantly loses Hit Points (Constricting Ring)"),
    QT_TRANSLATE_NOOP("Panel", "80 ???"),
    QT_TRANSLATE_NOOP("Panel", "01 ???"),
    QT_TRANSLATE_NOOP("Panel", "02 ???"),
    QT_TRANSLATE_NOOP("Panel", "04 ???"),
    QT_TRANSLATE_NOOP("Panel", "08 Bear:      Knocks Target Back"),
    QT_TRANSLATE_NOOP("Panel", "10 ???"),
    QT_TRANSLATE_NOOP("Panel", "20 Bat:       Steals 3% Mana"),
    QT_TRANSLATE_NOOP("Panel", "40 Vampire:   Steals 5% Mana"),
    QT_TRANSLATE_NOOP("Panel", "80 Leech:     Steals 3% Life"),
    QT_TRANSLATE_NOOP("Panel", "01 Blood:     Steals 5% Life"),
    QT_TRANSLATE_NOOP("Panel", "02 Readyness: Quick Attack"),
    QT_TRANSLATE_NOOP("Panel", "04 Swiftness: Fast attack"),
    QT_TRANSLATE_NOOP("Panel", "08 Speed:     Faster attack"),
    QT_TRANSLATE_NOOP("Panel", "10-Haste:     Fastest attack"),
    QT_TRANSLATE_NOOP("Panel", "20 Balance:   Fast Hit Recovery"),
    QT_TRANSLATE_NOOP("Panel", "40 Stability: Faster Hit recovery "),
    QT_TRANSLATE_NOOP("Panel", "80-Harmony:   Fastest Hit Recovery"),
    QT_TRANSLATE_NOOP("Panel", "01-Fast Block:Stormshield/Holy Defender"),
    QT_TRANSLATE_NOOP("Panel", "02 Thunder:   Lightning Arrows"),
    QT_TRANSLATE_NOOP("Panel", "04-Thorns:    Attacker takes 1-3 damage"),
    QT_TRANSLATE_NOOP("Panel", "08 Corruption:User LOSES *ALL* mana"),
    QT_TRANSLATE_NOOP("Panel", "10-Thieves:   Absorbs half trap damage"),
    QT_TRANSLATE_NOOP("Panel", "20 ???"),
    QT_TRANSLATE_NOOP("Panel", "40 +200% Damage to Demons"),
    QT_TRANSLATE_NOOP("Panel", "80 Resist NONE (All go to 0% !!)"),
    QT_TRANSLATE_NOOP("Panel", "00000001 Danger! From this point-----"),
    QT_TRANSLATE_NOOP("Panel", "00000002 AN ERROR HERE CRASH GAME"),
    QT_TRANSLATE_NOOP("Panel", "00000004 01=Sword 02=Axe 04=Mace"),
    QT_TRANSLATE_NOOP("Panel", "00000008 01+02=Bow (Arrow launcher)"),
    QT_TRANSLATE_NOOP("Panel", "00000010 02+08=Staff"),
    QT_TRANSLATE_NOOP("Panel", "00000020 01+04=Shield"),
    QT_TRANSLATE_NOOP("Panel", "00000040 01+04+08=Amulet"),
    QT_TRANSLATE_NOOP("Panel", "00000080 -----End of Dangerous Items"),
};

} // namespace qm
