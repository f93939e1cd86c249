// Named values of the item record's small fields: one constant array per list.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace qm {

struct ValueName {
    int value;
    std::string_view text;
};

inline constexpr std::array<std::string_view, 3> kFormatNames = {"Normal", "Magic", "Unique"};

inline constexpr std::array<std::string_view, 7> kPlacementNames = {
    "NonEquip", "One Handed", "Two Handed", "Body Armor", "Head Gear", "Ring", "Amulet"};

inline constexpr std::array<std::string_view, 5> kShowStatsNames = {
    "Unknown", "Displays Damage", "Displays Armor Class", "Displays Nothing", "Displays Gold"};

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
inline constexpr int kItemUseClassBits = 8;
inline constexpr std::array<std::string_view, kExtraAbilityBits + kItemUseClassBits> kAbilityTexts = {
    "01-INFRAVISION *all the time*",
    "02-Random LifeStealing (Undead Crown)",
    "04 Random Speed Arrows",
    "08 Burning:   Arrows of Fire",
    "10 Extra Fire Damage",
    "20 Extra Lightning Damage",
    "40 Constantly loses Hit Points (Constricting Ring)",
    "80 ???",
    "01 ???",
    "02 ???",
    "04 ???",
    "08 Bear:      Knocks Target Back",
    "10 ???",
    "20 Bat:       Steals 3% Mana",
    "40 Vampire:   Steals 5% Mana",
    "80 Leech:     Steals 3% Life",
    "01 Blood:     Steals 5% Life",
    "02 Readyness: Quick Attack",
    "04 Swiftness: Fast attack",
    "08 Speed:     Faster attack",
    "10-Haste:     Fastest attack",
    "20 Balance:   Fast Hit Recovery",
    "40 Stability: Faster Hit recovery ",
    "80-Harmony:   Fastest Hit Recovery",
    "01-Fast Block:Stormshield/Holy Defender",
    "02 Thunder:   Lightning Arrows",
    "04-Thorns:    Attacker takes 1-3 damage",
    "08 Corruption:User LOSES *ALL* mana",
    "10-Thieves:   Absorbs half trap damage",
    "20 ???",
    "40 +200% Damage to Demons",
    "80 Resist NONE (All go to 0% !!)",
    "00000001 Danger! From this point-----",
    "00000002 AN ERROR HERE CRASH GAME",
    "00000004 01=Sword 02=Axe 04=Mace",
    "00000008 01+02=Bow (Arrow launcher)",
    "00000010 02+08=Staff",
    "00000020 01+04=Shield",
    "00000040 01+04+08=Amulet",
    "00000080 -----End of Dangerous Items",
};

} // namespace qm
