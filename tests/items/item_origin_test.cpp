// What an item's creation info says of where the game made it.
#include "items/item_origin.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(ItemOrigin, EachSourceByItsBits) {
    struct Case {
        std::uint16_t createInfo;
        ItemSource source;
        int level;
        int uniqueChance;
    };
    const Case cases[] = {
        {0x0000, ItemSource::Fixed, 0, 0},
        {0x0105, ItemSource::Dungeon, 5, 1},              // a drop of level 5
        {0x0014, ItemSource::Dungeon, 20, 0},             // level 20 with neither drop bit
        {0x0090, ItemSource::UniqueMonster, 16, 15},      // 0x80 | 16
        {0x0300 | 12, ItemSource::Dungeon, 12, 1},        // a unique from a drop
        {0x0380 | 30, ItemSource::UniqueMonster, 30, 15}, // a unique: both bits, the monster's wins
        {0x0180 | 9, ItemSource::FloorUseful, 9, 0},
        {0x0400 | 7, ItemSource::Griswold, 7, 0},
        {0x0800 | 25, ItemSource::GriswoldPremium, 25, 0},
        {0x1000 | 40, ItemSource::Wirt, 40, 0},
        {0x2000 | 3, ItemSource::Adria, 3, 0},
        {0x4000 | 1, ItemSource::Pepin, 1, 0},
        {0x003F, ItemSource::Dungeon, 63, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.createInfo);
        const auto origin = OriginOf(c.createInfo);
        ASSERT_TRUE(origin);
        EXPECT_EQ(origin->source, c.source);
        EXPECT_EQ(origin->level, c.level);
        EXPECT_EQ(origin->uniqueChance, c.uniqueChance);
    }
    EXPECT_FALSE(OriginOf(0).value().FromSeed());
    EXPECT_TRUE(OriginOf(0x1000 | 40).value().FromTown());
    EXPECT_FALSE(OriginOf(0x0105).value().FromTown());
    const ItemOrigin flags = OriginOf(0x8000 | 0x0200 | 0x0040 | 0x0100 | 2).value();
    EXPECT_TRUE(flags.pregenerated);
    EXPECT_TRUE(flags.unique);
    EXPECT_TRUE(flags.goodOnly);
}

TEST(ItemOrigin, CodesTheGameNeverWritesAreRefused) {
    for (const std::uint16_t createInfo : {
             std::uint16_t(0x0400 | 0x1000 | 5), // two shops
             std::uint16_t(0x2000 | 0x0100 | 5), // a shop and a drop
             std::uint16_t(0x4000 | 0x0200 | 5), // a shop's unique
         }) {
        SCOPED_TRACE(createInfo);
        EXPECT_FALSE(OriginOf(createInfo));
    }
}

} // namespace
} // namespace qm
