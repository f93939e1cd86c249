// Items moved between character files by the one routine the command line and the library share:
// in one folder and in two, through symbolic and hard links, several movers at once, and what is
// refused before anything is written.
#include "library/item_moves.h"
#include "model/character_image.h"
#include "model/inventory_layout.h"
#include "model/slot_names.h"
#include "platform/file_io_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::FileIoTest;
using R = FileMoveOutcome::Result;

// A 1x1 item told apart by its seed (offset 0) and named "Ring".
ItemBytes Tagged(std::uint32_t tag) {
    ItemBytes item = EmptyItemRecord();
    for (int i = 0; i < 4; ++i) item[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(tag >> (8 * i));
    const char name[] = "Ring";
    std::copy(name, name + 4, item.begin() + 125);
    item[360] = 0xFF; // a class code no base item has: one cell
    item[361] = 0x7F;
    return item;
}
std::uint32_t TagOf(std::span<const std::uint8_t, kItemSize> record) {
    return record[0] | record[1] << 8 | record[2] << 16 | static_cast<std::uint32_t>(record[3]) << 24;
}

class FileMovesTest : public FileIoTest {
protected:
    // A character whose inventory holds the tagged items, one cell each in the first places.
    fs::path Character(const fs::path& name, std::initializer_list<std::uint32_t> tags) {
        CharacterImage image;
        image.SetInventoryCount(0);
        for (const std::uint32_t tag : tags) {
            auto arrival = Arrive(image, Tagged(tag), std::nullopt, false);
            ApplyChange(image, std::get<Arrival>(arrival).change, true);
        }
        image.WriteHeader();
        fs::create_directories((dir_ / name).parent_path());
        return Write(name, std::vector<std::uint8_t>(image.AllBytes().begin(), image.AllBytes().end()));
    }
    static CharacterImage Image(const fs::path& file) {
        CharacterImage image;
        const auto bytes = Read(file);
        EXPECT_EQ(bytes.size(), kImageSize) << file;
        std::copy_n(bytes.begin(), std::min(bytes.size(), kImageSize), image.AllBytes().begin());
        return image;
    }
    // The tags a character's live inventory holds, and whether every one stands on its own cell.
    static std::multiset<std::uint32_t> Tags(const fs::path& file) {
        const CharacterImage image = Image(file);
        std::multiset<std::uint32_t> tags;
        for (int n = 1; n <= image.LiveInventoryRecords(); ++n) {
            tags.insert(TagOf(image.Record(InventoryOffset(n))));
            EXPECT_NE(GridCellOfInventoryRecord(image, n), 0) << file << " inv" << n;
        }
        return tags;
    }
    static FileMoveOutcome Move(const fs::path& from, int number, const fs::path& to, bool copy = false) {
        FileMove move;
        move.from = from;
        move.slot = *SlotAt(InventoryOffset(number));
        move.to = to;
        move.copy = copy;
        return MoveBetweenFiles(move);
    }
};

TEST_F(FileMovesTest, AnItemLeavesOneFileAndArrivesInTheOther) {
    struct Case {
        const char* name;
        fs::path from, to;
    };
    for (const Case& c : {Case{"one folder", "a.CHA", "b.CHA"}, Case{"two folders", "A/a.CHA", "B/b.CHA"}}) {
        SCOPED_TRACE(c.name);
        const fs::path from = Character(c.from, {1, 2, 3}), to = Character(c.to, {9});
        const FileMoveOutcome moved = Move(from, 1, to);
        ASSERT_TRUE(moved) << static_cast<int>(moved.result);
        EXPECT_EQ(SlotName(moved.arrived), "inv2");
        // The last record took the gap: 3 is now inv1.
        EXPECT_EQ(TagOf(Image(from).Record(InventoryOffset(1))), 3u);
        EXPECT_EQ(Tags(from), (std::multiset<std::uint32_t>{2, 3}));
        EXPECT_EQ(Tags(to), (std::multiset<std::uint32_t>{1, 9}));
        // A copy leaves the source as it was.
        const auto before = Read(from);
        ASSERT_TRUE(Move(from, 2, to, true));
        EXPECT_EQ(Read(from), before);
        EXPECT_EQ(Tags(to), (std::multiset<std::uint32_t>{1, 2, 9}));
    }
    // One file as source and target: written once, the item moved within it.
    const fs::path self = Character("self.CHA", {5, 6});
    FileMove within;
    within.from = self;
    within.slot = *SlotAt(InventoryOffset(1));
    within.to = self;
    within.toSlot = *SlotAt(BeltOffset(1));
    ASSERT_TRUE(MoveBetweenFiles(within));
    EXPECT_EQ(Tags(self), (std::multiset<std::uint32_t>{6}));
    EXPECT_EQ(TagOf(Image(self).Record(BeltOffset(1))), 5u);
}

// The last record takes the place of the one that left, and every cell of it follows: a bow of two
// by three cells (class code 4) is renumbered whole.
TEST_F(FileMovesTest, TheLastRecordsCellsAllFollowItsNewNumber) {
    const fs::path from = Character("from.CHA", {1, 2}), to = Character("to.CHA", {});
    CharacterImage image = Image(from);
    ItemBytes bow = Tagged(3);
    bow[360] = 4; // Short Bow
    bow[361] = 0;
    auto arrival = Arrive(image, bow, std::nullopt, false);
    ApplyChange(image, std::get<Arrival>(arrival).change, true);
    ASSERT_EQ(std::get<Arrival>(arrival).slot.number, 3);
    Write("from.CHA", std::vector<std::uint8_t>(image.AllBytes().begin(), image.AllBytes().end()));
    ASSERT_TRUE(Move(from, 1, to));
    const CharacterImage after = Image(from);
    EXPECT_EQ(after.InventoryCount(), 2);
    EXPECT_EQ(TagOf(after.Record(InventoryOffset(1))), 3u);
    int corner = 0, rest = 0;
    for (int k = 1; k <= kGridCells; ++k) {
        const std::uint8_t cell = after.GridCell(k);
        corner += cell == 1;
        rest += cell == GridRestOf(1);
        EXPECT_NE(cell, 3) << "cell " << k;
        EXPECT_NE(cell, GridRestOf(3)) << "cell " << k;
    }
    EXPECT_EQ(corner, 1);
    EXPECT_EQ(rest, 5);
}

// Names without a folder part, relative names and links all stand for the files they name: the
// folder is locked once and the move goes through at once.
TEST_F(FileMovesTest, NamesAreResolvedBeforeTheirFoldersAreLocked) {
    const fs::path a = Character("a.CHA", {1, 2}), b = Character("b.CHA", {});
    const fs::path was = fs::current_path();
    fs::current_path(dir_);
    const FileMoveOutcome bare = Move("a.CHA", 1, "./b.CHA");
    const FileMoveOutcome missing = Move("a.CHA", 1, "missing.CHA");
    fs::current_path(was);
    ASSERT_TRUE(bare) << static_cast<int>(bare.result);
    EXPECT_EQ(Tags(b), (std::multiset<std::uint32_t>{1}));
    // A bare name that does not exist: not found, not "locked by another program".
    EXPECT_EQ(missing.result, R::Unreadable);
    EXPECT_EQ(missing.error.kind, IoErrorKind::NotFound);
    EXPECT_EQ(Tags(a), (std::multiset<std::uint32_t>{2}));
#ifndef _WIN32
    // Through a symbolic link in another folder: the file it names is written, the link stays.
    fs::create_directories(dir_ / "links");
    fs::create_symlink(b, dir_ / "links/b.CHA");
    ASSERT_TRUE(Move(a, 1, dir_ / "links/b.CHA"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "links/b.CHA"));
    EXPECT_EQ(Tags(b), (std::multiset<std::uint32_t>{1, 2}));
    EXPECT_EQ(Tags(a), (std::multiset<std::uint32_t>{}));
#endif
}

#ifndef _WIN32
// Two movers into one file through two of its names (hard links in two folders): every item
// arrives, none is written over by the other's older copy.
TEST_F(FileMovesTest, MoversIntoOneFileThroughTwoHardLinksLoseNothing) {
    constexpr std::uint32_t kEach = 15;
    std::initializer_list<std::uint32_t> none{};
    Character("A/from.CHA", none);
    Character("B/src.CHA", none);
    for (std::uint32_t n = 1; n <= kEach; ++n) {
        // Fill each source by moves of their own, 15 items each, told apart by their tags.
        FileMove put;
        put.item = Tagged(n);
        put.to = dir_ / "A/from.CHA";
        ASSERT_TRUE(MoveBetweenFiles(put));
        put.item = Tagged(100 + n);
        put.to = dir_ / "B/src.CHA";
        ASSERT_TRUE(MoveBetweenFiles(put));
    }
    const fs::path to = Character("A/to.CHA", none);
    fs::create_hard_link(to, dir_ / "B/to2.CHA");
    std::vector<FileMoveOutcome> first, second;
    std::thread one([&] {
        for (std::uint32_t n = 0; n < kEach; ++n) first.push_back(Move(dir_ / "A/from.CHA", 1, to));
    });
    std::thread two([&] {
        for (std::uint32_t n = 0; n < kEach; ++n) second.push_back(Move(dir_ / "B/src.CHA", 1, dir_ / "B/to2.CHA"));
    });
    one.join();
    two.join();
    for (const auto* outcomes : {&first, &second})
        for (const FileMoveOutcome& o : *outcomes) EXPECT_TRUE(o) << static_cast<int>(o.result);
    std::multiset<std::uint32_t> all;
    for (std::uint32_t n = 1; n <= kEach; ++n) all.insert({n, 100 + n});
    EXPECT_EQ(Tags(to), all);
    EXPECT_TRUE(fs::equivalent(to, dir_ / "B/to2.CHA"));
}

// Opposite moves between two folders at once never wait on each other: every move goes through.
TEST_F(FileMovesTest, OppositeMovesAtOnceNeverWaitOnEachOther) {
    const fs::path x = Character("A/x.CHA", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const fs::path y = Character("B/y.CHA", {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    std::vector<FileMoveOutcome> there, back;
    std::thread one([&] {
        for (int n = 0; n < 40; ++n) there.push_back(Move(x, 1, y));
    });
    std::thread two([&] {
        for (int n = 0; n < 40; ++n) back.push_back(Move(y, 1, x));
    });
    one.join();
    two.join();
    for (const auto* outcomes : {&there, &back})
        for (const FileMoveOutcome& o : *outcomes)
            EXPECT_TRUE(o || o.result == R::EmptySlot) << static_cast<int>(o.result);
    std::multiset<std::uint32_t> all = Tags(x);
    all.merge(Tags(y));
    std::multiset<std::uint32_t> expected;
    for (std::uint32_t n = 1; n <= 20; ++n) expected.insert(n);
    EXPECT_EQ(all, expected);
}

// What the second write would fail on refuses before the first: a source that cannot be written
// leaves both files as they were, as does a target that cannot.
TEST_F(FileMovesTest, AFileThatCannotBeWrittenRefusesBeforeAnythingIsWritten) {
    const fs::path a = Character("a.CHA", {1}), b = Character("b.CHA", {2});
    const auto aBefore = Read(a), bBefore = Read(b);
    for (const fs::path& locked : {a, b}) {
        SCOPED_TRACE(locked);
        fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
        const FileMoveOutcome refused = Move(a, 1, b);
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(refused.result, R::NotWritten);
        EXPECT_EQ(refused.file, locked);
        EXPECT_EQ(refused.saved.error.kind, IoErrorKind::AccessDenied);
        EXPECT_EQ(Read(a), aBefore);
        EXPECT_EQ(Read(b), bBefore);
    }
    // A copy does not write its source: a read-only source gives its item all the same.
    fs::permissions(a, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(Move(a, 1, b, true));
    fs::permissions(a, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Read(a), aBefore);
}
#endif

// An inventory count the game never keeps (above 40, below 0) is read as the game reads it: 40 or
// more makes every record live, below 0 none. A move out of such a character takes only the
// record it names, and no record past the inventory is read.
TEST_F(FileMovesTest, ACountOutsideTheInventoryIsBoundedByIt) {
    struct Case {
        std::int32_t count;
        int left; // the count the source keeps
    };
    for (const Case c : {Case{41, 39}, Case{44, 39}, Case{57, 39}, Case{100000, 39}, Case{-1, -1}}) {
        SCOPED_TRACE(c.count);
        const fs::path from = Character("from.CHA", {1, 2, 3}), to = Character("to.CHA", {});
        CharacterImage image = Image(from);
        for (int belt = 1; belt <= kBeltSlots; ++belt)
            image.Record(BeltOffset(belt))[125] = 'B'; // belts that must survive
        image.SetInventoryCount(c.count);
        Write("from.CHA", std::vector<std::uint8_t>(image.AllBytes().begin(), image.AllBytes().end()));
        const FileMoveOutcome moved = Move(from, 3, to);
        ASSERT_TRUE(moved) << static_cast<int>(moved.result);
        const CharacterImage after = Image(from);
        EXPECT_EQ(after.InventoryCount(), c.left);
        for (int belt = 1; belt <= kBeltSlots; ++belt)
            EXPECT_EQ(after.Record(BeltOffset(belt))[125], 'B') << "belt" << belt;
        EXPECT_EQ(TagOf(Image(to).Record(InventoryOffset(1))), 3u);
        if (c.count > 40) {
            // Inv40 (empty) took the gap; 1 and 2 stay where they were.
            EXPECT_EQ(TagOf(after.Record(InventoryOffset(1))), 1u);
            EXPECT_TRUE(IsEmptyItem(after.Record(InventoryOffset(3))));
        }
    }
}

} // namespace
} // namespace qm
