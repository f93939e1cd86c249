// The game's item tables as the program reads them, pinned against values typed from the game's
// facts.
#include "items/game_tables.h"
#include "items/item_powers.h"
#include "model/code_tables.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Compares the tables behind ItemTables(), and the lookups over them, with values written out
// here. The first tests pin row counts, sample rows and the rows at the tables' ends; the later
// ones check that the tables agree with the power code, the kind names and the editor's own lists.
// Typed rows are looped over under SCOPED_TRACE, so a failure names its row. The tests only read
// the tables and do not depend on each other's order.
TEST(GameTables, HoldEveryRowOfTheGame) {
    const GameTables& t = ItemTables();
    EXPECT_EQ(t.bases.size(), 157u);
    EXPECT_EQ(t.uniques.size(), 90u);
    EXPECT_EQ(t.spells.size(), 37u); // 0 (none) .. 36
    EXPECT_EQ(t.powers.size(), 63u);
    int prefixes = 0, suffixes = 0;
    // The conditional picks which counter to increment; both kinds of affix lie in the one list,
    // 83 + 95 = 178 rows.
    for (const Affix& a : t.affixes) (a.prefix ? prefixes : suffixes)++;
    EXPECT_EQ(prefixes, 83);
    EXPECT_EQ(suffixes, 95);
}

// The rows below fill this by position, and nearly all fields are int, so two swapped numbers
// still compile. Great Helm reads: picture 98, level 20, no damage, armour 10 to 15, durability
// 60, strength 50, value 400, then type 7, placement 4 and misc 0.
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
        // The first row, the last item, and one of every kind, typed from the game's base list.
        {0, "Gold", 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11, 7, 0},
        {155, "Amulet", 45, 16, 0, 0, 0, 0, 0, 0, 0, 0, 1200, 13, 6, 26},
        {23, "Heart", 19, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 43},
        {49, "Skull Cap", 90, 4, 0, 0, 2, 4, 20, 0, 0, 0, 25, 7, 4, 0},
        {54, "Cape", 150, 1, 0, 0, 1, 5, 12, 0, 0, 0, 10, 6, 3, 0},
        {64, "Scale Mail", 114, 15, 0, 0, 23, 28, 60, 35, 0, 0, 2300, 8, 3, 0},
        {68, "Field Plate", 103, 21, 0, 0, 40, 45, 80, 65, 0, 0, 5800, 9, 3, 0},
        {76, "Gothic Shield", 148, 23, 0, 0, 14, 18, 60, 80, 0, 0, 2300, 5, 1, 0},
        {77, "Potion of Healing", 32, 1, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0, 7, 3},
        {86, "Elixir of Vitality", 31, 20, 0, 0, 0, 0, 0, 0, 0, 0, 5000, 0, 7, 13},
        {107, "Scroll of Teleport", 1, 14, 0, 0, 0, 0, 0, 0, 81, 0, 3000, 0, 7, 21},
        {112, "Book of ", 88, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 24},
        {130, "Great Axe", 143, 12, 12, 30, 0, 0, 75, 80, 0, 0, 2500, 2, 2, 0},
        {133, "War Hammer", 121, 5, 5, 9, 0, 0, 50, 40, 0, 0, 600, 4, 1, 0},
        {143, "Long Battle Bow", 119, 11, 1, 10, 0, 0, 50, 30, 0, 60, 1000, 3, 2, 0},
        {150, "War Staff", 124, 12, 8, 16, 0, 0, 75, 30, 0, 0, 1500, 10, 2, 23},
    };
    for (const BaseRow& r : rows) {
        SCOPED_TRACE(r.name);
        const BaseItem* b = FindBase(r.classCode);
        // An assertion that stops the test, since the lines below dereference b; the rows after a
        // missing one are then not checked.
        ASSERT_NE(b, nullptr);
        // The match is exact: "Book of " must keep its trailing space.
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
    // Code 156 still has a row among the 157, so the lookup returns it and Exists() tells it is no
    // item; 157 is past the end and gives null. Callers have to handle both cases.
    EXPECT_FALSE(FindBase(156)->Exists());
    EXPECT_EQ(FindBase(157), nullptr);
    EXPECT_EQ(FindBase(7)->special, "random_life_steal");
}

TEST(GameTables, AffixRowsKeepRangesLevelsAndCodes) {
    // The first argument chooses prefixes (true) or suffixes (false). The search ignores case,
    // while the row found keeps the table's own spelling: "king's" finds "King's", and "Haste"
    // below finds "haste".
    const auto kings = FindAffixes(true, "king's");
    ASSERT_EQ(kings.size(), 1u);
    EXPECT_EQ(kings[0]->name, "King's");
    EXPECT_EQ(kings[0]->effect, "damage_pct_and_to_hit");
    EXPECT_EQ(kings[0]->minValue, 151);
    EXPECT_EQ(kings[0]->maxValue, 175);
    EXPECT_EQ(kings[0]->minLevel, 28);
    // A mask of item kinds compared as a whole, so an additional kind fails as surely as a missing
    // one.
    EXPECT_EQ(kings[0]->allowedOn, kOnWeapon | kOnStaff);
    EXPECT_EQ(kings[0]->effectCode, 4);
    // This effect has two ranges: minValue and maxValue hold the damage percentage, 151 to 175,
    // and the extra pair holds the bonus to hit, 76 to 100.
    EXPECT_EQ(kings[0]->extraMin, 76);
    EXPECT_EQ(kings[0]->extraMax, 100);
    // Multiplied by the base item's value and added to the affix's own price: on a Long Sword
    // worth 350, King's adds 38 x 350 = 13300 to its 24100 to 35000.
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
    // The order of the two matters as well: the checks below expect the weapon row at index 0 and
    // the armour row at index 1.
    ASSERT_EQ(fine.size(), 2u);
    EXPECT_EQ(fine[0]->effect, "damage_pct_and_to_hit");
    EXPECT_EQ(fine[1]->effect, "armor_pct");
    EXPECT_EQ(fine[1]->allowedOn, kOnArmor | kOnShield);

    const auto saintly = FindAffixes(true, "Saintly");
    ASSERT_EQ(saintly.size(), 1u);
    EXPECT_EQ(saintly[0]->alignment, Alignment::Good);
    // Suffixes are stored without their "of". at(0) throws if nothing is found, which fails the
    // test instead of reading past the end.
    EXPECT_EQ(FindAffixes(false, "the fool").at(0)->alignment, Alignment::Evil);
}

// tableIndex counts within prefixes or suffixes separately, so Tin and quality are both 0, and the
// last rows are 82 and 94, one less than the counts of 83 and 95.
struct AffixRowTyped {
    bool prefix;
    const char* name;
    const char* effect;
    int minValue, maxValue, minLevel, multiplier, minPrice, maxPrice, effectCode, tableIndex;
};

// The first and last of each table, the two Crimsons and a few between, typed from the game's
// affix tables.
TEST(GameTables, AffixRowsAtTheTablesEdges) {
    // A reducing effect keeps its range positive, as the 6 to 10 of "to_hit_minus" shows: the
    // effect's name carries the direction. The price multiplier is signed, -3 for Tin.
    const AffixRowTyped rows[] = {
        {true, "Tin", "to_hit_minus", 6, 10, 3, -3, 0, 0, 1, 0},
        {true, "Lightning", "lightning_hit_damage", 2, 20, 18, 2, 10000, 10000, 17, 82},
        {true, "Glorious", "armor_pct", 71, 90, 14, 9, 420, 600, 6, 41},
        {true, "Crimson", "resist_fire", 21, 30, 10, 2, 2100, 3000, 8, 48},
        {true, "Crimson", "resist_fire", 31, 40, 16, 2, 3100, 4000, 8, 49},
        {false, "quality", "damage_add", 1, 2, 2, 2, 100, 200, 61, 0},
        {false, "blocking", "fast_block", 1, 1, 5, 4, 4000, 4000, 60, 94},
        {false, "the whale", "life", 81, 100, 60, 13, 19100, 30000, 31, 57},
    };
    for (const AffixRowTyped& r : rows) {
        SCOPED_TRACE(r.name);
        const Affix* found = nullptr;
        // The name alone does not single out a row: both Crimsons are prefixes with the same
        // effect, and only index 48 or 49 tells them apart. If no row has the index, found stays
        // null and the assertion below stops the test.
        for (const Affix* a : FindAffixes(r.prefix, r.name))
            if (a->tableIndex == r.tableIndex) found = a;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->effect, r.effect);
        EXPECT_EQ(found->minValue, r.minValue);
        EXPECT_EQ(found->maxValue, r.maxValue);
        EXPECT_EQ(found->minLevel, r.minLevel);
        EXPECT_EQ(found->valueMultiplier, r.multiplier);
        EXPECT_EQ(found->minPrice, r.minPrice);
        EXPECT_EQ(found->maxPrice, r.maxPrice);
        EXPECT_EQ(found->effectCode, r.effectCode);
    }
}

// Uniques at the list's end and with many powers, and the charges of staves' spells, typed from
// the game's lists.
TEST(GameTables, UniquePowersAndStaffChargesAsTyped) {
    struct PowerTyped {
        const char* effect;
        int min, max;
    };
    // Powers are listed in the table's order, because they are compared index by index. The two
    // numbers are not always a rising range: "picture_set" has its number in the first and 0 in
    // the second, so min <= max does not hold for every power.
    const std::pair<int, std::vector<PowerTyped>> uniques[] = {
        {30,
         {{"light_radius", 2, 2},
          {"lightning_hit_damage", 1, 10},
          {"to_hit", 20, 20},
          {"resist_lightning", 50, 50}}},
        {45,
         {{"all_attributes", 2, 2},
          {"indestructible", 0, 0},
          {"resist_all", 15, 15},
          {"damage_pct", 50, 50},
          {"spell_levels", -1, -1}}},
        {71,
         {{"armor_set", 10, 10},
          {"all_attributes", 1, 1},
          {"resist_all", 10, 10},
          {"life", 5, 5},
          {"durability_pct", 50, 50},
          {"picture_set", 138, 0}}},
        {89,
         {{"damage_taken_minus", 1, 2},
          {"thorns", 1, 3},
          {"armor_set", 5, 5},
          {"target_armor_minus", 4, 12},
          {"picture_set", 13, 0}}},
    };
    for (const auto& [code, powers] : uniques) {
        SCOPED_TRACE(code);
        const UniqueItem* u = FindUnique(code);
        ASSERT_NE(u, nullptr);
        // The sizes must agree before the loop, which indexes both lists with the same i; this
        // also catches a power too many in the table.
        ASSERT_EQ(u->powers.size(), powers.size());
        for (std::size_t i = 0; i < powers.size(); ++i) {
            EXPECT_EQ(u->powers[i].effect, powers[i].effect);
            EXPECT_EQ(u->powers[i].min, powers[i].min);
            EXPECT_EQ(u->powers[i].max, powers[i].max);
        }
    }
    EXPECT_EQ(FindUnique(89)->gameName, "Ring of Engagement");
    EXPECT_EQ(FindUnique(89)->minLevel, 11);
    EXPECT_EQ(FindUnique(89)->value, 12476);

    // The spell's number, the fewest and most charges a staff of it holds, and the value that goes
    // into the staff's price. For spell 12, a full staff adds 80 x 300 / 5 = 4800 to the base
    // item's value.
    struct ChargesTyped {
        int spell, least, most, perCharge;
    };
    for (const ChargesTyped& c :
         {ChargesTyped{1, 40, 80, 50}, ChargesTyped{12, 40, 80, 300}, ChargesTyped{11, 4, 10, 1200},
          ChargesTyped{23, 16, 32, 1250}, ChargesTyped{36, 20, 60, 800}}) {
        SCOPED_TRACE(c.spell);
        EXPECT_EQ(FindSpell(c.spell)->staffMinCharges, c.least);
        EXPECT_EQ(FindSpell(c.spell)->staffMaxCharges, c.most);
        EXPECT_EQ(FindSpell(c.spell)->staffChargeValue, c.perCharge);
    }
}

TEST(GameTables, UniqueAndSpellRows) {
    // Unique codes start at 0, so 0 is a real item here and cannot stand for "no unique"; among
    // the spells, number 0 does mean none.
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
    // The base items this unique is made on, in table order. The extra parentheses are needed
    // because the macro would otherwise split its arguments at the comma between 75 and 76.
    EXPECT_EQ(storm[0]->classCodes, (std::vector<int>{75, 76}));
    EXPECT_EQ(FindUnique(90), nullptr);

    const Spell* apocalypse = FindSpell(24);
    ASSERT_NE(apocalypse, nullptr);
    EXPECT_EQ(apocalypse->name, "Apocalypse");
    // An empty optional marks a spell with no level for books; the staff level is held separately,
    // so a spell can have one without the other.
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
    // The check has two links: each row of the powers table must be known to the code that applies
    // powers, and the effects that affixes and uniques name must be found by FindPower. When
    // adding a power, both have to hold.
    for (const Power& p : ItemTables().powers) EXPECT_TRUE(KnownPower(p.effect)) << p.effect;
    for (const Affix& a : ItemTables().affixes) EXPECT_TRUE(FindPower(a.effect)) << a.name;
    for (const UniqueItem& u : ItemTables().uniques)
        for (const UniquePower& p : u.powers)
            EXPECT_TRUE(FindPower(p.effect)) << u.gameName << " " << p.effect;
}

TEST(GameTables, SplitTableKeepsEmptyCellsAndDropsCarriageReturns) {
    // The input has a Windows line end, an empty middle cell and a blank last line. The expected
    // result is two rows: the blank line adds none, and the carriage return does not stay on "c".
    const auto rows = SplitTable("a\tb\tc\r\n1\t\t3\n\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].back(), "c");
    // If the empty cell were dropped, "3" would move into the second column and be read as another
    // field.
    ASSERT_EQ(rows[1].size(), 3u);
    EXPECT_EQ(rows[1][1], "");
}

// Kinds are read from the table's kind column by name; every base item has one the editor knows.
TEST(GameTablesTest, KindsAreTheTablesOwnWords) {
    EXPECT_EQ(KindNamed("staff"), ItemKind::Staff);
    EXPECT_EQ(KindNamed("heavy_armor"), ItemKind::HeavyArmor);
    EXPECT_EQ(KindName(ItemKind::LightArmor), "light_armor");
    // An unknown word gives an empty result, not a default kind. Unlike the affix search, this
    // lookup does respect case.
    EXPECT_FALSE(KindNamed("wand"));
    EXPECT_FALSE(KindNamed("Staff")) << "the table's words are lower case";
    // Indexing by class code works only while row n holds code n, which the next test checks.
    EXPECT_EQ(ItemTables().bases[146].kind, ItemKind::Staff);     // Short Staff
    EXPECT_EQ(ItemTables().bases[53].kind, ItemKind::Helm);       // Great Helm
    EXPECT_EQ(ItemTables().bases[54].kind, ItemKind::LightArmor); // Cape
    EXPECT_EQ(ItemTables().bases[0].kind, ItemKind::Gold);
}

// The editor's own lists (the panel's class and unique lists, the command line's names) and the
// game's tables are two writings of one thing: every row of the one is the same row of the other.
TEST(GameTablesTest, TheEditorsListsAndTheDataFilesNameTheSameItems) {
    const GameTables& tables = ItemTables();
    // Stops on unequal sizes, since the loop indexes both lists with one code and would run past
    // the shorter.
    ASSERT_EQ(tables.bases.size(), kClassCodeNames.size());
    for (std::size_t code = 0; code < tables.bases.size(); ++code) {
        // The row's position must equal its code. A row inserted or removed in the middle shifts
        // those after it, and this line fails from that point on.
        EXPECT_EQ(tables.bases[code].classCode, static_cast<int>(code));
        EXPECT_EQ(tables.bases[code].editorName, kClassCodeNames[code]) << "class code " << code;
    }
    ASSERT_EQ(tables.uniques.size(), kUniqueItemNames.size());
    for (std::size_t code = 0; code < tables.uniques.size(); ++code) {
        EXPECT_EQ(tables.uniques[code].code, static_cast<int>(code));
        // editorName is a separate field from gameName, which the earlier tests pin, so a change
        // to one spelling does not show in the other's checks.
        EXPECT_EQ(tables.uniques[code].editorName, kUniqueItemNames[code]) << "unique code " << code;
    }
}

} // namespace
} // namespace qm
