// The game's item tables as the program reads them, pinned against values typed from the game's
// facts.
#include "items/game_tables.h"
#include "items/item_powers.h"
#include "model/code_tables.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(GameTables, HoldEveryRowOfTheGame) {
    const GameTables& t = ItemTables();
    EXPECT_EQ(t.bases.size(), 157u);
    EXPECT_EQ(t.uniques.size(), 90u);
    EXPECT_EQ(t.spells.size(), 37u); // 0 (none) .. 36
    EXPECT_EQ(t.powers.size(), 63u);
    int prefixes = 0, suffixes = 0;
    for (const Affix& a : t.affixes) (a.prefix ? prefixes : suffixes)++;
    EXPECT_EQ(prefixes, 83);
    EXPECT_EQ(suffixes, 95);
}

struct BaseRow {
    int classCode;
    const char* name;
    int picture, level, minDamage, maxDamage, minArmor, maxArmor, durability, str, mag, dex, value;
    int itemType, placement, misc;
};

TEST(GameTables, BaseItemRowsReadAsTheGameHasThem) {
    const BaseRow rows[] = {
        {53, "Great Helm", 98, 20, 0, 0, 10, 15, 60, 50, 0, 0, 400, 7, 4, 0},
        {120, "Long Sword", 60, 6, 2, 10, 0, 0, 40, 30, 0, 30, 350, 1, 1, 0},
        {70, "Full Plate Mail", 151, 25, 0, 0, 60, 75, 90, 90, 0, 0, 6500, 9, 3, 0},
        {146, "Short Staff", 109, 1, 2, 4, 0, 0, 25, 0, 0, 0, 30, 10, 2, 23},
        {151, "Ring", 12, 5, 0, 0, 0, 0, 0, 0, 0, 0, 1000, 12, 5, 25},
        {7, "The Undead Crown", 78, 0, 0, 0, 15, 15, 50, 0, 0, 0, 10000, 7, 4, 27},
    };
    for (const BaseRow& r : rows) {
        SCOPED_TRACE(r.name);
        const BaseItem* b = FindBase(r.classCode);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->gameName, r.name);
        EXPECT_EQ(b->picture, r.picture);
        EXPECT_EQ(b->qualityLevel, r.level);
        EXPECT_EQ(b->minDamage, r.minDamage);
        EXPECT_EQ(b->maxDamage, r.maxDamage);
        EXPECT_EQ(b->minArmor, r.minArmor);
        EXPECT_EQ(b->maxArmor, r.maxArmor);
        EXPECT_EQ(b->durability, r.durability);
        EXPECT_EQ(b->reqStrength, r.str);
        EXPECT_EQ(b->reqMagic, r.mag);
        EXPECT_EQ(b->reqDexterity, r.dex);
        EXPECT_EQ(b->baseValue, r.value);
        EXPECT_EQ(b->itemType, r.itemType);
        EXPECT_EQ(b->placement, r.placement);
        EXPECT_EQ(b->miscCode, r.misc);
    }
    // The empty entries and the list's end are not items.
    EXPECT_FALSE(FindBase(35)->Exists());
    EXPECT_FALSE(FindBase(156)->Exists());
    EXPECT_EQ(FindBase(157), nullptr);
    EXPECT_EQ(FindBase(7)->special, "random_life_steal");
}

TEST(GameTables, AffixRowsKeepRangesLevelsAndCodes) {
    const auto kings = FindAffixes(true, "king's");
    ASSERT_EQ(kings.size(), 1u);
    EXPECT_EQ(kings[0]->name, "King's");
    EXPECT_EQ(kings[0]->effect, "damage_pct_and_to_hit");
    EXPECT_EQ(kings[0]->minValue, 151);
    EXPECT_EQ(kings[0]->maxValue, 175);
    EXPECT_EQ(kings[0]->minLevel, 28);
    EXPECT_EQ(kings[0]->allowedOn, kOnWeapon | kOnStaff);
    EXPECT_EQ(kings[0]->effectCode, 4);
    EXPECT_EQ(kings[0]->extraMin, 76);
    EXPECT_EQ(kings[0]->extraMax, 100);
    EXPECT_EQ(kings[0]->valueMultiplier, 38);
    EXPECT_EQ(kings[0]->minPrice, 24100);
    EXPECT_EQ(kings[0]->maxPrice, 35000);

    const auto haste = FindAffixes(false, "Haste");
    ASSERT_EQ(haste.size(), 1u);
    EXPECT_EQ(haste[0]->name, "haste");
    EXPECT_EQ(haste[0]->effect, "attack_speed");
    EXPECT_EQ(haste[0]->minLevel, 27);
    EXPECT_EQ(haste[0]->effectCode, 58);

    // Two prefixes share the word "Fine": one for weapons, one for armour.
    const auto fine = FindAffixes(true, "Fine");
    ASSERT_EQ(fine.size(), 2u);
    EXPECT_EQ(fine[0]->effect, "damage_pct_and_to_hit");
    EXPECT_EQ(fine[1]->effect, "armor_pct");
    EXPECT_EQ(fine[1]->allowedOn, kOnArmor | kOnShield);

    const auto saintly = FindAffixes(true, "Saintly");
    ASSERT_EQ(saintly.size(), 1u);
    EXPECT_EQ(saintly[0]->alignment, Alignment::Good);
    EXPECT_EQ(FindAffixes(false, "the fool").at(0)->alignment, Alignment::Evil);
}

TEST(GameTables, UniqueAndSpellRows) {
    const UniqueItem* cleaver = FindUnique(0);
    ASSERT_NE(cleaver, nullptr);
    EXPECT_EQ(cleaver->gameName, "The Butcher's Cleaver");
    EXPECT_EQ(cleaver->value, 3650);
    ASSERT_EQ(cleaver->powers.size(), 3u);
    EXPECT_EQ(cleaver->powers[1].effect, "damage_set");
    EXPECT_EQ(cleaver->powers[1].min, 4);
    EXPECT_EQ(cleaver->powers[1].max, 24);
    EXPECT_EQ(cleaver->classCodes, std::vector<int>{6});

    const auto storm = FindUniques("stormshield");
    ASSERT_EQ(storm.size(), 1u);
    EXPECT_EQ(storm[0]->code, 84);
    EXPECT_EQ(storm[0]->classCodes, (std::vector<int>{75, 76}));
    EXPECT_EQ(FindUnique(90), nullptr);

    const Spell* apocalypse = FindSpell(24);
    ASSERT_NE(apocalypse, nullptr);
    EXPECT_EQ(apocalypse->name, "Apocalypse");
    EXPECT_FALSE(apocalypse->bookMinLevel.has_value());
    EXPECT_EQ(apocalypse->staffMinLevel, 15);
    EXPECT_EQ(apocalypse->reqMagic, 149);
    EXPECT_EQ(apocalypse->staffMinCharges, 8);
    EXPECT_EQ(apocalypse->staffMaxCharges, 12);
    EXPECT_EQ(FindSpell(1)->school, "fire");
    EXPECT_EQ(FindSpell(37), nullptr);
}

// Every power a table names is one the program applies; a power it did not know would be
// silently dropped from the items it makes.
TEST(GameTables, EveryPowerTheTablesNameIsApplied) {
    for (const Power& p : ItemTables().powers) EXPECT_TRUE(KnownPower(p.effect)) << p.effect;
    for (const Affix& a : ItemTables().affixes) EXPECT_TRUE(FindPower(a.effect)) << a.name;
    for (const UniqueItem& u : ItemTables().uniques)
        for (const UniquePower& p : u.powers)
            EXPECT_TRUE(FindPower(p.effect)) << u.gameName << " " << p.effect;
}

TEST(GameTables, SplitTableKeepsEmptyCellsAndDropsCarriageReturns) {
    const auto rows = SplitTable("a\tb\tc\r\n1\t\t3\n\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].back(), "c");
    ASSERT_EQ(rows[1].size(), 3u);
    EXPECT_EQ(rows[1][1], "");
}

// Kinds are read from the table's kind column by name; every base item has one the editor knows.
TEST(GameTablesTest, KindsAreTheTablesOwnWords) {
    EXPECT_EQ(KindNamed("staff"), ItemKind::Staff);
    EXPECT_EQ(KindNamed("heavy_armor"), ItemKind::HeavyArmor);
    EXPECT_EQ(KindName(ItemKind::LightArmor), "light_armor");
    EXPECT_FALSE(KindNamed("wand"));
    EXPECT_FALSE(KindNamed("Staff")) << "the table's words are lower case";
    EXPECT_EQ(ItemTables().bases[146].kind, ItemKind::Staff);     // Short Staff
    EXPECT_EQ(ItemTables().bases[53].kind, ItemKind::Helm);       // Great Helm
    EXPECT_EQ(ItemTables().bases[54].kind, ItemKind::LightArmor); // Cape
    EXPECT_EQ(ItemTables().bases[0].kind, ItemKind::Gold);
}

// The editor's own lists (the panel's class and unique lists, the command line's names) and the
// game's tables are two writings of one thing: every row of the one is the same row of the other.
TEST(GameTablesTest, TheEditorsListsAndTheDataFilesNameTheSameItems) {
    const GameTables& tables = ItemTables();
    ASSERT_EQ(tables.bases.size(), kClassCodeNames.size());
    for (std::size_t code = 0; code < tables.bases.size(); ++code) {
        EXPECT_EQ(tables.bases[code].classCode, static_cast<int>(code));
        EXPECT_EQ(tables.bases[code].editorName, kClassCodeNames[code]) << "class code " << code;
    }
    ASSERT_EQ(tables.uniques.size(), kUniqueItemNames.size());
    for (std::size_t code = 0; code < tables.uniques.size(); ++code) {
        EXPECT_EQ(tables.uniques[code].code, static_cast<int>(code));
        EXPECT_EQ(tables.uniques[code].editorName, kUniqueItemNames[code]) << "unique code " << code;
    }
}

} // namespace
} // namespace qm
