// The engine's shared stash: its file read and written to the byte, items put in and taken out
// as the engine does it, and what is refused.
#include "items/game_items.h"
#include "saves/stash.h"
#include "support/made_items.h"
#include "words/message_words.h"

#include <gtest/gtest.h>

using namespace qm;

namespace {

ItemBytes Made(int classCode) {
    return test::MadeBase(classCode);
}
constexpr int kRing = 151, kGreatHelm = 53, kPlateMail = 67, kLongSword = 120; // 1x1, 2x2, 2x3, 1x3

ItemBytes Gold(int amount) {
    ItemBytes g = Made(0);
    WriteField(g, Field::OriginalItemGold, amount);
    return g;
}

std::int32_t At(const ItemBytes& r, std::size_t at) {
    return static_cast<std::int32_t>(r[at] | r[at + 1] << 8 | r[at + 2] << 16 | std::uint32_t{r[at + 3]} << 24);
}

void Le(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A stash file as the engine writes one: gold 1234, page 3 with a ring at column 2 of the top row,
// the ring's record, page 3 shown.
std::vector<std::uint8_t> OneRingFile(const ItemBytes& ring) {
    std::vector<std::uint8_t> out{0};
    Le(out, 1234, 4);
    Le(out, 1, 4);
    Le(out, 3, 4);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) Le(out, x == 2 && y == 0 ? 1 : 0, 2);
    Le(out, 1, 4);
    out.insert(out.end(), ring.begin(), ring.end());
    Le(out, 3, 4);
    return out;
}

} // namespace

TEST(Stash, ItsFileReadsAndWritesBackToTheByte) {
    const ItemBytes ring = Made(kRing);
    const std::vector<std::uint8_t> file = OneRingFile(ring);
    ASSERT_EQ(file.size(), 1u + 4 + 4 + 204 + 4 + 368 + 4);
    const StashRead read = ParseStash(file, "spstashitems");
    ASSERT_TRUE(read.stash) << EnglishWords(read.problem);
    const Stash& stash = *read.stash;
    EXPECT_EQ(stash.gold, 1234u);
    EXPECT_EQ(stash.shownPage, 3u);
    ASSERT_EQ(stash.items.size(), 1u);
    EXPECT_EQ(stash.items[0], ring);
    ASSERT_TRUE(stash.pages.contains(3));
    EXPECT_EQ(stash.pages.at(3)[2][0], 1);
    EXPECT_EQ(PlaceOf(stash, 0), (StashPlace{3, 2, 0}));
    EXPECT_EQ(SerializeStash(stash), file);
}

TEST(Stash, ItemsGoInAsTheEnginePutsThem) {
    Stash stash;
    stash.shownPage = 98;
    // From the shown page, row by row from the top, left to right; the record keeps its lower-left cell.
    const StashPut helm = PutIntoStash(stash, Made(kGreatHelm));
    ASSERT_TRUE(helm.put);
    EXPECT_EQ(helm.place, (StashPlace{98, 0, 1}));
    EXPECT_EQ(At(stash.items[0], 12), 0);
    EXPECT_EQ(At(stash.items[0], 16), 1);
    EXPECT_EQ(PutIntoStash(stash, Made(kRing)).place, (StashPlace{98, 2, 0}));
    EXPECT_EQ(PutIntoStash(stash, Made(kPlateMail)).place, (StashPlace{98, 3, 2}));
    EXPECT_EQ(PutIntoStash(stash, Made(kLongSword)).place, (StashPlace{98, 5, 2}));
    const StashGrid& page = stash.pages.at(98);
    EXPECT_EQ(page[0][0], 1);
    EXPECT_EQ(page[1][1], 1);
    EXPECT_EQ(page[2][0], 2);
    EXPECT_EQ(page[2][1], 0);
    EXPECT_EQ(page[4][2], 3);
    EXPECT_EQ(page[5][2], 4);
    EXPECT_EQ(page[6][0], 0);
    // Gold goes into the stash's gold, up to the largest amount it holds.
    EXPECT_TRUE(PutIntoStash(stash, Gold(5000)).put);
    EXPECT_EQ(stash.gold, 5000u);
    stash.gold = 2147483000;
    EXPECT_FALSE(PutIntoStash(stash, Gold(1000)).put);
    EXPECT_EQ(stash.gold, 2147483000u);
    EXPECT_EQ(stash.items.size(), 4u);

    // Pages 98 and 99 full of rings: the next item wraps round to page 0.
    Stash full;
    full.shownPage = 98;
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(PutIntoStash(full, Made(kRing)).put);
    EXPECT_EQ(full.pages.size(), 2u);
    EXPECT_EQ(PlaceOf(full, 199), (StashPlace{99, 9, 9}));
    EXPECT_EQ(PutIntoStash(full, Made(kGreatHelm)).place, (StashPlace{0, 0, 1}));
    // Every place found in one pass is the one found item by item.
    const auto places = PlacesOf(full);
    ASSERT_EQ(places.size(), full.items.size());
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], PlaceOf(full, i)) << i;
    EXPECT_EQ(PlacesOf(stash)[2], (StashPlace{98, 3, 2}));
}

TEST(Stash, AnItemTakenOutLeavesTheLastInItsPlace) {
    Stash stash;
    for (const int code : {kGreatHelm, kRing, kPlateMail}) ASSERT_TRUE(PutIntoStash(stash, Made(code)).put);
    const ItemBytes plate = stash.items[2];
    const ItemBytes helm = TakeFromStash(stash, 0);
    EXPECT_EQ(ReadField(helm, Field::ClassCode), kGreatHelm);
    ASSERT_EQ(stash.items.size(), 2u);
    EXPECT_EQ(stash.items[0], plate);
    const StashGrid& page = stash.pages.at(0);
    EXPECT_EQ(page[0][0], 0); // the helm's cells are free
    EXPECT_EQ(page[1][1], 0);
    EXPECT_EQ(page[2][0], 2); // the ring is still number 2
    EXPECT_EQ(page[3][0], 1); // the plate's cells name its new number
    EXPECT_EQ(page[4][2], 1);
    // The last item taken: nothing moves; an empty page is no longer written.
    TakeFromStash(stash, 1);
    TakeFromStash(stash, 0);
    EXPECT_TRUE(stash.pages.empty());
    EXPECT_EQ(SerializeStash(stash).size(), 1u + 4 + 4 + 4 + 4);
}

TEST(Stash, AFileThatCannotBeTheEnginesIsRefusedSayingWhat) {
    const std::vector<std::uint8_t> good = OneRingFile(Made(kRing));
    struct Case {
        std::size_t at;
        std::uint8_t value;
        std::string said;
    };
    const Case cases[] = {
        {0, 1, "holds a stash of version 1, newer than the editor knows"},
        {5, 101, "is damaged: in its file spstashitems, the number of pages is 101"},
        {5, 3, "is damaged: in its file spstashitems, the number of pages is 3"}, // more than it holds
        {9, 100, "is damaged: in its file spstashitems, a page's number is 100"},
        {213, 2, "is damaged: in its file spstashitems, the number of items is 2"},
        {13 + 2 * 20, 2, "is damaged: in its file spstashitems, a cell is 2"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        bytes[c.at] = c.value;
        const StashRead read = ParseStash(bytes, "spstashitems");
        EXPECT_FALSE(read.stash) << c.said;
        EXPECT_EQ(EnglishWords(read.problem), c.said);
    }
    // Cut anywhere: refused, never read past the end.
    for (std::size_t length = 0; length < good.size(); length += 37)
        EXPECT_FALSE(ParseStash(std::span(good).first(length), "spstashitems").stash) << length;
}
