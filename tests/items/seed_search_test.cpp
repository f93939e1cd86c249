// The search through the game's seeds: what it finds is what the game makes from that seed, the
// wishes no seed can meet are refused saying why, and the search stops at its bound or when asked.
#include "items/seed_check.h"
#include "items/seed_search.h"

#include "items/item_check.h"
#include "words/message_words.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

const BaseItem& Base(int classCode) {
    return *FindBase(classCode);
}
const Affix* Affixed(bool prefix, std::string_view name) {
    return FindAffixes(prefix, name).front();
}

TEST(SeedSearch, FindsTheFirstSeedThatMakesTheWishAndStopsAtItsBound) {
    // Griswold's premium shelf at 16 makes a Long Sword, a Ring, a Large Shield and a Composite
    // Bow of seeds 1..4; seed 5 a Chain Mail of the wolf.
    SeedWish wish;
    wish.source = ItemSource::GriswoldPremium;
    wish.level = 16;
    wish.base = &Base(63);
    wish.suffix = Affixed(false, "the wolf");
    EXPECT_EQ(CreateInfoFor(wish), 0x0800 | 16);
    ASSERT_FALSE(SeedWishProblem(wish));
    const SeedSearchResult found = FindSeed(wish, 1, 100);
    ASSERT_EQ(found.seed, 5u);
    EXPECT_EQ(found.tried, 5u);
    EXPECT_EQ(ItemNameText(NameBytes(found.record, Field::FinalItemName)), "Chain Mail of the wolf");
    EXPECT_EQ(CompareWithSeed(found.record).verdict, SeedVerdict::Made);
    EXPECT_TRUE(CheckItem(found.record).empty());

    // The premium shelf always draws powers for its armour: none of its Chain Mails is plain.
    SeedWish plain = wish;
    plain.suffix = nullptr;
    plain.quality = ItemQuality::Normal;
    EXPECT_FALSE(FindSeed(plain, 1, 200000).seed);
    plain.quality = ItemQuality::Magic;
    EXPECT_EQ(FindSeed(plain, 1, 100).seed, 5u);

    const SeedSearchResult bounded = FindSeed(wish, 1, 4);
    EXPECT_FALSE(bounded.seed);
    EXPECT_EQ(bounded.tried, 4u);
    EXPECT_FALSE(bounded.stopped);

    // A value no seed gives: asked whether to go on after each step of seeds, and stopped.
    wish.atLeast = {{Field::AddToHP, 100 * 64}};
    int asked = 0;
    const SeedSearchResult stopped = FindSeed(wish, 1, kEverySeed, [&](std::uint64_t tried) {
        EXPECT_EQ(tried, kSeedSearchStep);
        ++asked;
        return false;
    });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_FALSE(stopped.seed);
    EXPECT_EQ(asked, 1);
}

TEST(SeedSearch, AUniqueIsFoundWhereTheGameMakesIt) {
    // A Short Bow from a monster at level 10 is unique once in a hundred: The Needler, the last
    // short bow's unique the level allows; with the unique bit in its creation info.
    SeedWish wish;
    wish.level = 10;
    wish.base = &Base(138);
    wish.unique = &ItemTables().uniques[11];
    ASSERT_EQ(wish.unique->gameName, "The Needler");
    EXPECT_EQ(CreateInfoFor(wish), 0x0100 | 0x0200 | 10);
    const SeedSearchResult found = FindSeed(wish, 12345, 100000);
    ASSERT_TRUE(found.seed);
    EXPECT_EQ(ReadField(found.record, Field::Format), 2);
    EXPECT_TRUE(CheckItem(found.record).empty());
    // The multiplayer game makes it from the same seed too.
    wish.mode = GameMode::Multiplayer;
    EXPECT_TRUE(FindSeed(wish, *found.seed, 1).seed);
}

TEST(SeedSearch, WishesNoSeedMeetsAreRefusedSayingWhy) {
    struct Case {
        const char* what;
        ItemSource source;
        int level;
        int classCode;
        const char* prefix;
        const char* unique;
        const char* said;
    };
    for (const Case c : {
             Case{
                 "level", ItemSource::Dungeon, 30, 53, "Godly", nullptr,
                 "Godly (level 60) never comes on a Great Helm from a monster at level 30, which gives "
                 "affixes of levels 15..30"},
             Case{"Wirt's window", ItemSource::Wirt, 30, 53, "Godly", nullptr, nullptr},
             Case{
                 "base", ItemSource::Griswold, 10, 151, nullptr, nullptr,
                 "a Ring never comes from Griswold at level 10"},
             Case{
                 "no powers", ItemSource::Griswold, 30, 53, "Godly", nullptr,
                 "Griswold gives no powers to a Great Helm"},
             Case{
                 "unique", ItemSource::Dungeon, 10, 138, nullptr, "The Rift Bow",
                 "at level 10 the game makes The Needler on a Short Bow, never The Rift Bow"},
         }) {
        SCOPED_TRACE(c.what);
        SeedWish wish;
        wish.source = c.source;
        wish.level = c.level;
        wish.base = &Base(c.classCode);
        if (c.prefix) wish.prefix = Affixed(true, c.prefix);
        if (c.unique) wish.unique = FindUniques(c.unique).front();
        const auto problem = SeedWishProblem(wish);
        if (!c.said) {
            EXPECT_FALSE(problem) << EnglishWords(*problem);
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_EQ(EnglishWords(*problem), c.said);
    }
}

} // namespace
} // namespace qm
