// The game's generator, against items worked by hand: each draw below is the high half of the
// state (state' = state * 0x015A4E35 + 1) made positive, taken modulo the bound.
#include "items/item_generator.h"

#include "items/game_tables.h"
#include "items/item_check.h"
#include "words/message_words.h"

#include <gtest/gtest.h>

#include <span>

namespace qm {
namespace {

struct Made {
    ItemBytes bytes;
    std::int64_t Get(Field f) const { return ReadField(bytes, f); }
    std::string Name() const {
        return ItemNameText(NameBytes(std::span<const std::uint8_t, kItemSize>(bytes), Field::FinalItemName));
    }
};

Made Generate(
    std::uint32_t seed, std::uint16_t createInfo, int classCode, GameMode mode = GameMode::SinglePlayer
) {
    const auto made = GenerateItem({seed, createInfo, classCode}, mode);
    EXPECT_TRUE(made) << seed << " " << createInfo << " " << classCode;
    return {made.value_or(ItemBytes{})};
}

TEST(ItemGenerator, APlainItemDrawsItsArmourTheChanceOfPowersAndItsDurability) {
    // Cap (class 48: armour 1..3, durability 15), dropped on level 1, seed 1. The high halves of
    // the first states: 346, 32637, 21785, 1090.
    //   armour 1 + 346 % 3 = 2; powers: 32637 % 100 = 37 > 10 and 21785 % 100 = 85 > 1, none;
    //   durability 1090 % (15 / 2) + 15 / 4 + 1 = 5 + 3 + 1 = 9.
    const Made cap = Generate(1, 0x0101, 48);
    EXPECT_EQ(cap.Name(), "Cap");
    EXPECT_EQ(cap.Get(Field::ArmorClass), 2);
    EXPECT_EQ(cap.Get(Field::MaxDurability), 15);
    EXPECT_EQ(cap.Get(Field::CurrentDurability), 9);
    EXPECT_EQ(cap.Get(Field::Format), 0);
    EXPECT_EQ(cap.Get(Field::ItemGeneratorSeed), 1);
    EXPECT_EQ(cap.Get(Field::ControlCode), 0x0101);
    EXPECT_EQ(cap.Get(Field::Identified), 0);
}

TEST(ItemGenerator, AMagicItemDrawsItsAffixesFromTheLevelsWindow) {
    // Ring (class 151), dropped on level 5, seed 7, worked:
    //   armour 0..0 (one draw); powers: 31604 % 100 = 4 <= 10; the unique chance drawn and passed
    //   over (no unique bit); prefix: 7276 % 4 = 0, yes; suffix: 23252 % 3 = 2, yes; good only:
    //   12651 % 3 = 0, no. Prefixes of levels 2..5 on jewelry, double ones twice: Tin Tin Iron
    //   Iron Red Blue White Hyena's Raven's; 14927 % 9 = 5, Blue (lightning 10..20): 4869 % 11 = 7,
    //   17. Suffixes of 2..5: 17, 8922 % 17 = 14, the jaguar (life 16..20): 18112 % 5 = 2, 18.
    const Made ring = Generate(7, 0x0105, 151);
    EXPECT_EQ(ring.Name(), "Blue Ring of the jaguar");
    EXPECT_EQ(ring.Get(Field::Format), 1);
    EXPECT_EQ(ring.Get(Field::PlusLightningResistance), 17);
    EXPECT_EQ(ring.Get(Field::AddToHP), 18 * 64);
}

TEST(ItemGenerator, AUniqueComesOnlyToAnItemMarkedUnique) {
    // Robe (class 57) from a unique monster of level 30: its powers are drawn at 34, where the
    // last unique of the robe's kind is Wisdom's Wrap (armour set to 15).
    const Made wrap = Generate(6, 0x0380 | 30, 57);
    EXPECT_EQ(wrap.Name(), "Wisdom's Wrap");
    EXPECT_EQ(wrap.Get(Field::Format), 2);
    EXPECT_EQ(wrap.Get(Field::ArmorClass), 15);
    EXPECT_EQ(wrap.Get(Field::ItemGeneratorSeed), 6); // a unique drawn at random keeps its seed
    // The same seed without the unique bit passes over the unique's draw and is no unique.
    EXPECT_NE(Generate(6, 0x0100 | 30, 57).Get(Field::Format), 2);
    EXPECT_NE(Generate(6, 0x0080 | 30, 57).Get(Field::Format), 2);
}

TEST(ItemGenerator, SinglePlayerPassesOverThePartysSpells) {
    // Short Staff (class 146) dropped on level 25, seed 2: a staff of spells up to level 12. The
    // count is drawn among 37 (after the armour, the two chances of powers and the unique's draw
    // passed over and the coin for affixes, 2 of 4: the high half 30189 % 37 = 34, plus one): 35
    // spells of staff level 12 or less, round the list. The single player's walk passes over Resurrect and Heal Other,
    // so the same count ends elsewhere: Flame Wave against Guardian, and the charges follow.
    const Made single = Generate(2, 0x0119, 146, GameMode::SinglePlayer);
    const Made party = Generate(2, 0x0119, 146, GameMode::Multiplayer);
    EXPECT_EQ(single.Get(Field::Spell), 15);
    EXPECT_EQ(single.Name(), "Short Staff of Flame Wave");
    EXPECT_EQ(party.Get(Field::Spell), 13);
    EXPECT_EQ(party.Name(), "Short Staff of Guardian");
    EXPECT_EQ(single.Get(Field::CurrentCharges), 31);
    EXPECT_EQ(party.Get(Field::CurrentCharges), 18);
}

TEST(ItemGenerator, ABookTakesItsSpellFromHalfTheLevel) {
    // Book (class 111) dropped on level 20: its spell among those of book level 10 or less.
    const Made book = Generate(2, 0x0114, 111);
    EXPECT_EQ(book.Get(Field::Spell), 14);
    EXPECT_EQ(book.Name(), "Book of Chain Lightning");
}

// The shops: the seed's first draw chooses the base item among those the shop sells at the
// level (in the table's order; the smith counts an item of double chance twice), then its armour
// and, but at the smith's and the healer's, powers of good affixes only. Shops sell identified
// items of full durability, whatever index the record kept.
TEST(ItemGenerator, EachShopChoosesItsItemByTheSeed) {
    struct Case {
        const char* shop;
        std::uint32_t seed;
        std::uint16_t createInfo;
        GameMode mode;
        int classCode;
        const char* name;
        int armor;
    };
    for (const Case c : {
             // Griswold at level 10: 29 weights in all; seed 2 draws Helm (armour 2..6: 5).
             Case{"smith", 2, 0x0400 | 10, GameMode::SinglePlayer, 50, "Helm", 5},
             // The premium shelf at 16: levels 4..16, affixes of 8..16; a suffix of the wolf
             // (life 34), and one alone: the shelf's rings go to a game of one player only.
             Case{"premium", 5, 0x0800 | 16, GameMode::SinglePlayer, 63, "Chain Mail of the wolf", 19},
             Case{"premium", 2, 0x0800 | 16, GameMode::SinglePlayer, 151, "Crimson Ring", 0},
             Case{"premium", 2, 0x0800 | 16, GameMode::Multiplayer, 62, "Ivory Ring Mail", 18},
             // Wirt at 20: affixes of 20..40.
             Case{"Wirt", 9, 0x1000 | 20, GameMode::SinglePlayer, 117, "Champion's Claymore", 0},
             // Adria at 12: a staff always gets powers at twice the level; a book its spell at 12.
             Case{"Adria", 2, 0x2000 | 12, GameMode::SinglePlayer, 147, "Garnet Long Staff of Firebolt", 0},
             Case{"Adria", 4, 0x2000 | 12, GameMode::SinglePlayer, 109, "Book of Flash", 0},
             // Pepin at 12: alone, the elixirs too; with a party, not.
             Case{"Pepin", 1, 0x4000 | 12, GameMode::SinglePlayer, 82, "Potion of Full Rejuvenation", 0},
             Case{"Pepin", 2, 0x4000 | 12, GameMode::Multiplayer, 87, "Scroll of Healing", 0},
         }) {
        SCOPED_TRACE(std::string(c.shop) + " " + std::to_string(c.seed));
        const Made made = Generate(c.seed, c.createInfo, 48, c.mode);
        EXPECT_EQ(made.Get(Field::ClassCode), c.classCode);
        EXPECT_EQ(made.Name(), c.name);
        EXPECT_EQ(made.Get(Field::ArmorClass), c.armor);
        EXPECT_EQ(made.Get(Field::Identified), 1);
        EXPECT_EQ(made.Get(Field::CurrentDurability), made.Get(Field::MaxDurability));
        EXPECT_EQ(made.Get(Field::ControlCode), c.createInfo);
        EXPECT_EQ(made.Get(Field::ItemGeneratorSeed), c.seed);
    }
    const Made wolf = Generate(5, 0x0800 | 16, 48);
    EXPECT_EQ(wolf.Get(Field::AddToHP), 34 * 64);
    EXPECT_EQ(wolf.Get(Field::MaxDurability), 55);
    const Made staff = Generate(2, 0x2000 | 12, 48);
    EXPECT_EQ(staff.Get(Field::Spell), 1);
    EXPECT_EQ(staff.Get(Field::CurrentCharges), 53);
    EXPECT_EQ(Generate(4, 0x2000 | 12, 48).Get(Field::ReqMagic), 33); // Flash's
    // What Adria and Pepin always have keeps its index, whatever the seed.
    EXPECT_EQ(Generate(7, 0x2000 | 12, 25).Name(), "Potion of Mana");
    EXPECT_EQ(Generate(7, 0x4000 | 12, 34).Name(), "Scroll of Resurrect");
}

// Of every seed, one puts the state 0x80000000 at a given draw, whose value stays negative. A
// Ring dropped at level 5 from seed 0x87CA0848 draws its prefix there (worked back from that state
// eight steps: armour, two chances of powers, the unique passed over, the coins for a prefix, a
// suffix and good affixes, 1 of 3: good only): the first good prefix of levels 2..5 on jewelry is
// taken, Iron (Tin and Hyena's are not good), never one before the list.
TEST(ItemGenerator, TheOneNegativeDrawPicksTheFirstOfAList) {
    const Made ring = Generate(0x87CA0848u, 0x0105, 151);
    EXPECT_EQ(ring.Get(Field::Format), 1);
    EXPECT_EQ(ring.Name().rfind("Iron Ring", 0), 0u) << ring.Name();
}

TEST(ItemGenerator, ItemsNotMadeFromASeedAreRefusedSayingWhy) {
    struct Case {
        std::uint16_t createInfo;
        int classCode;
        NotGenerated why;
    };
    for (const Case c : {
             Case{0x0000, 48, NotGenerated::NotFromSeed},
             Case{0x0400 | 0x1000, 48, NotGenerated::UnknownSource}, // two shops
             Case{0x0105, 0, NotGenerated::BaseNotFromSeed},         // gold keeps its amount
             Case{0x0105, 33, NotGenerated::BaseNotFromSeed},        // Staff of Lazarus, a quest item
             Case{0x0105, 1, NotGenerated::BaseNotFromSeed},         // a starting Short Sword
             Case{0x0105, 999, NotGenerated::NoSuchBase},
             Case{0x0400 | 0, 48, NotGenerated::NothingSoldAtLevel}, // Griswold sells nothing of level 0
         }) {
        SCOPED_TRACE(c.classCode);
        EXPECT_EQ(WhyNotGenerated({1, c.createInfo, c.classCode}), c.why);
        EXPECT_FALSE(GenerateItem({1, c.createInfo, c.classCode}, GameMode::SinglePlayer));
    }
    EXPECT_FALSE(WhyNotGenerated({1, 0x0105, 48}));
}

TEST(ItemGenerator, ThePotionsAndScrollsOnTheFloorAreChosenByTheSeedAlone) {
    // Both drop bits: the first draw chooses mana (0) or healing (1); below the first level one in
    // three is a scroll of Town Portal. Seed 1: high halves 346 (mana), 32637 % 3 = 0 (a scroll).
    EXPECT_EQ(Generate(1, 0x0180 | 5, 25).Get(Field::ClassCode), 27);
    EXPECT_EQ(Generate(1, 0x0180 | 1, 25).Get(Field::ClassCode), 25); // level 1 draws no scroll
    // Seed 12345: 15301 % 2 = 1, healing; 7771 % 3 = 1, no scroll, whatever index it keeps.
    const Made healing = Generate(12345, 0x0180 | 5, 25);
    EXPECT_EQ(healing.Get(Field::ClassCode), 24);
    EXPECT_EQ(healing.Name(), "Potion of Healing");
    EXPECT_EQ(healing.Get(Field::ControlCode), 0x0185);
    EXPECT_EQ(healing.Get(Field::ItemGeneratorSeed), 12345);
}

// The check compares an item with what its seed makes. Garnet (level 20) on a staff Adria sells at
// 12 lies outside every range the level allows, yet her staves take their powers at twice the
// level: made from its seed, nothing is found. A value changed after the game made it is named
// with the value the game gives; what the game changes itself (wear, charges, identifying) is not.
TEST(ItemGenerator, TheCheckComparesAnItemWithWhatItsSeedMakes) {
    Made staff = Generate(2, 0x2000 | 12, 48);
    ASSERT_EQ(staff.Name(), "Garnet Long Staff of Firebolt");
    EXPECT_TRUE(CheckItem(staff.bytes).empty());
    ItemView used(staff.bytes);
    used.Set(Field::CurrentCharges, 3);
    used.Set(Field::MaxCharges, 40); // recharged
    used.Set(Field::CurrentDurability, 10);
    used.Set(Field::Identified, 0);
    EXPECT_TRUE(CheckItem(staff.bytes).empty());

    Made ring = Generate(7, 0x0105, 151); // Blue Ring of the jaguar: lightning 17, life 18
    ItemView(ring.bytes).Set(Field::PlusLightningResistance, 19); // still within Blue's 10..20
    const std::vector<Finding> found = CheckItem(ring.bytes);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rule, CheckRule::SeedValues);
    EXPECT_EQ(found[0].severity, Severity::Warning);
    EXPECT_EQ(EnglishWords(FindingMessage(found[0])), "PlusLightningResistance 19: the game makes 17 from this item's seed");

    // Without the bit of a monster's drop no seed of the game made it (the editor's own makers
    // write none): the ranges judge it, and 19 is within them.
    ItemView(ring.bytes).Set(Field::ControlCode, 5);
    EXPECT_TRUE(CheckItem(ring.bytes).empty());
}

// What the game makes, the check finds nothing against: every base the game drops, at levels from
// which it drops it, from every source the generator makes, in both modes.
TEST(ItemGenerator, EveryItemItMakesChecksClean) {
    int made = 0;
    for (int classCode = 0; classCode < 160; ++classCode)
        for (const std::uint16_t createInfo :
             {0x0101, 0x0110, 0x0080 | 20, 0x0100 | 0x0040 | 30, 0x0380 | 30, 0x0100 | 34, 0x0180 | 12,
              0x0400 | 20, 0x0800 | 24, 0x1000 | 30, 0x2000 | 20, 0x4000 | 10})
            for (std::uint32_t seed = 1; seed <= 12; ++seed)
                for (const GameMode mode : {GameMode::SinglePlayer, GameMode::Multiplayer}) {
                    const auto item = GenerateItem({seed * 2654435761u, createInfo, classCode}, mode);
                    if (!item) continue;
                    const BaseItem* base = FindBase(ReadField(*item, Field::ClassCode));
                    if (!base || base->qualityLevel > (createInfo & 0x3F)) continue; // never dropped there
                    ++made;
                    for (const Finding& f : CheckItem(*item))
                        EXPECT_EQ(f.severity, Severity::Note) << classCode << " " << createInfo << " " << seed
                                                              << ": " << EnglishWords(FindingMessage(f));
                }
    EXPECT_GT(made, 5000);
}

} // namespace
} // namespace qm
