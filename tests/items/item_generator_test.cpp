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
    // single player's walk passes over Resurrect and Heal Other, so the same count of spells ends
    // elsewhere: Bone Spirit against Telekinesis, and the charges follow.
    const Made single = Generate(2, 0x0119, 146, GameMode::SinglePlayer);
    const Made party = Generate(2, 0x0119, 146, GameMode::Multiplayer);
    EXPECT_EQ(single.Get(Field::Spell), 36);
    EXPECT_EQ(single.Name(), "Short Staff of Bone Spirit");
    EXPECT_EQ(party.Get(Field::Spell), 33);
    EXPECT_EQ(party.Name(), "Short Staff of Telekinesis");
    EXPECT_EQ(single.Get(Field::CurrentCharges), 40);
    EXPECT_EQ(party.Get(Field::CurrentCharges), 31);
}

TEST(ItemGenerator, ABookTakesItsSpellFromHalfTheLevel) {
    const Made book = Generate(2, 0x0114, 111);
    EXPECT_EQ(book.Get(Field::Spell), 20);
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
             Case{0x0400 | 5, 48, NotGenerated::SourceNotMade}, // Griswold's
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

// What the game makes, the check finds nothing against: every base the game drops, at levels from
// which it drops it, from every source the generator makes, in both modes.
TEST(ItemGenerator, EveryItemItMakesChecksClean) {
    int made = 0;
    for (int classCode = 0; classCode < 160; ++classCode)
        for (const std::uint16_t createInfo :
             {0x0101, 0x0110, 0x0080 | 20, 0x0100 | 0x0040 | 30, 0x0380 | 30, 0x0100 | 34, 0x0180 | 12})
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
