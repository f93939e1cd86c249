// The Vorn-Items catalogue.
#include "makers/catalogue.h"

#include "model/translation_mark.h"

namespace qm {

namespace {
using C = CatalogueKind;
// The order of the rows is the structure of the menu: a Submenu row takes in the rows after it up
// to the next EndSubmenu, so the two must stay paired. A Direct row carries its complete code, as
// "toRogue1" does with primary 11, secondary 2 and picture 48. The level dialog rows leave the
// secondary at 0, since the level is chosen later.
constexpr CatalogueEntry kCatalogue[] = {
    {C::StandardDialog, "StandardRingorAmulet1", QT_TRANSLATE_NOOP("Menu", "&Standard Ring or Amulet")},
    {C::Separator, "N10", ""},
    {C::LevelUpDialog, "AmuletofLevelUp1", QT_TRANSLATE_NOOP("Menu", "Amulet of Char Booster (&Level Up)"),
     kLevelUpPrimary, 0, kAmuletPicture},
    {C::Submenu, "AmuletofTransformation1", QT_TRANSLATE_NOOP("Menu", "Amulet of &Transformation")},
    {C::Direct, "toWarrior1", QT_TRANSLATE_NOOP("Menu", "to &Warrior"), 11, 1, 48},
    {C::Direct, "toRogue1", QT_TRANSLATE_NOOP("Menu", "to &Rogue"), 11, 2, 48},
    {C::Direct, "toSorcerer1", QT_TRANSLATE_NOOP("Menu", "to &Sorcerer"), 11, 3, 48},
    {C::EndSubmenu, "", ""},
    {C::Direct, "AmuletofMaxedBaseStats1", QT_TRANSLATE_NOOP("Menu", "Amulet of &Maxed Base Stats"), 13, 1,
     48},
    {C::SpellBoostDialog, "AdriasAmuletofLearningSpells1",
     QT_TRANSLATE_NOOP("Menu", "Adria's Amulet of Learning Spells"), kSpellBoostPrimary, 0, kAmuletPicture},
    {C::Submenu, "PepinsAmuletOf2", QT_TRANSLATE_NOOP("Menu", "Pepin's Amulet Of...")},
    {C::Direct, "Life2", QT_TRANSLATE_NOOP("Menu", "&Life Improving"), 17, 1, 48},
    {C::Direct, "PowerfulLife1", QT_TRANSLATE_NOOP("Menu", "&Powerful Life Improving"), 17, 2, 48},
    {C::Direct, "UltimateLife2", QT_TRANSLATE_NOOP("Menu", "&Ultimate Life Improving"), 17, 3, 48},
    {C::EndSubmenu, "", ""},
    {C::Submenu, "PepinsAmuletOf1", QT_TRANSLATE_NOOP("Menu", "Adria's Amulet Of...")},
    {C::Direct, "Life1", QT_TRANSLATE_NOOP("Menu", "&Mana Improving"), 18, 1, 48},
    {C::Direct, "MoreLife1", QT_TRANSLATE_NOOP("Menu", "&Powerful Mana Improving"), 18, 2, 48},
    {C::Direct, "UltimateLife1", QT_TRANSLATE_NOOP("Menu", "&Ultimate Mana Improving"), 18, 3, 48},
    {C::EndSubmenu, "", ""},
    {C::Submenu, "PepinsAmuletOf3", QT_TRANSLATE_NOOP("Menu", "Horadrim's Amulet Of...")},
    {C::Direct, "Life3", QT_TRANSLATE_NOOP("Menu", "&Life+Mana Improving"), 19, 1, 48},
    {C::Direct, "PowerfulLife2", QT_TRANSLATE_NOOP("Menu", "&Powerful Life+Mana Improving"), 19, 2, 48},
    {C::Direct, "UltimateLife3", QT_TRANSLATE_NOOP("Menu", "&Ultimate Life+Mana Improving"), 19, 3, 48},
    {C::EndSubmenu, "", ""},
    {C::Separator, "N11", ""},
    {C::Submenu, "AmuletofSpellonWeapon1", QT_TRANSLATE_NOOP("Menu", "Amulet of Spell on Weapon")},
    {C::Direct, "Nova1", "&Nova", 15, 1, 27, 1},
    {C::Direct, "Apocalypse1", "&Apocalypse", 15, 2, 27, 2},
    {C::Direct, "Teleport1", "&Teleport", 15, 3, 27, 3},
    {C::Direct, "FireBall1", "&Fire Ball", 15, 4, 27, 4},
    {C::Direct, "ChainLightning1", "&Chain Lightning", 15, 5, 27, 5},
    {C::EndSubmenu, "", ""},
    {C::Direct, "GRISWOLDSRINGOFTOTALITEMREPAIR1",
     QT_TRANSLATE_NOOP("Menu", "Griswold's Amulet of Total Item Repair"), 20, 1, 50},
    {C::Direct, "AdriasAmuletofTotalStaffRecharge1",
     QT_TRANSLATE_NOOP("Menu", "Adria's Amulet of Total Staff Recharge"), 21, 1, 50},
    {C::Direct, "AdriasAmuletofStaffSuperCharge1",
     QT_TRANSLATE_NOOP("Menu", "Adria's Amulet of Staff Super-Charge"), 22, 1, 50},
};
} // namespace

// The span refers to a constant table that lives as long as the program, so callers may keep it.
std::span<const CatalogueEntry> VornItemsCatalogue() {
    return kCatalogue;
}

// The first exact, case-sensitive match wins, so names that are looked up must stay unique.
// Separator and Submenu rows can be found too, for example by "N10", so a caller has to look at
// the kind before using the codes. The pointer stays valid for the whole run; an unknown name
// gives null.
const CatalogueEntry* FindCatalogueEntry(std::string_view name) {
    for (const CatalogueEntry& e : kCatalogue)
        if (e.name == name && !name.empty()) return &e;
    return nullptr;
}

// Undoes the rule that a code is its position + 1: prefix 1 opens on position 0 and prefix 10 on
// position 9, while 0 or 11 falls back to the first entry. The range is tested in 64 bits, before
// the value is narrowed to int.
int StandardInitialPrimary(std::int64_t prefix) {
    return prefix >= 1 && prefix <= static_cast<std::int64_t>(kStandardPrimaries.size())
               ? static_cast<int>(prefix - 1)
               : 0;
}

// The same rule over the longer list: 25 gives position 24, and 26 gives 0.
int StandardInitialSecondary(std::int64_t sufix) {
    return sufix >= 1 && sufix <= static_cast<std::int64_t>(kStandardSecondaries.size())
               ? static_cast<int>(sufix - 1)
               : 0;
}

// Only a level of exactly 60 opens the dialog on the amulet; 61, like every other value, opens it
// on the ring.
bool StandardInitialIsAmulet(std::int64_t originalItemGold) {
    return originalItemGold == kStandardAmuletLevel;
}

// Returns the level itself, not a list position, so nothing is subtracted. With the level-up
// limits, max 90 and fallback 50, a sufix of 90 stays 90, while 0 and 91 both give 50.
int LevelInitial(std::int64_t sufix, int max, int fallback) {
    return sufix >= 1 && sufix <= max ? static_cast<int>(sufix) : fallback;
}

} // namespace qm
