// Item file formats by extension, and replication over a run of slots.
#include "exchange/item_files.h"
#include "exchange/replicate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;

// Binary mode and unformatted iteration keep every byte, so NULs, line ends and spaces inside a
// record arrive as stored. A file that can't be opened gives an empty vector, which the size check
// in the caller then reports.
std::vector<std::uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

ItemBytes SampleRecord() {
    ItemBytes r;
    // The pattern wraps at 256: byte 0 is 7, byte 1 is 20, byte 20 is 267 - 256 = 11. Neighbouring
    // bytes always differ, so a record read from a wrong offset does not compare equal.
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<std::uint8_t>(i * 13 + 7);
    return r;
}

class ItemFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the folder, so tests of this fixture run side by side
        // don't delete each other's files.
        dir_ = fs::temp_directory_path() /
               ("qm_items_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run left behind, since TearDown does not run after a crash.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(ItemFileTest, TheExtensionChoosesTheHeaderAndEachFileLoadsBack) {
    struct Case {
        const char* name;
        std::size_t size;
        std::string header;
    };
    // Each size is the header plus a 368-byte record: 32 + 368 = 400, 5 + 368 = 373, 26 + 368 =
    // 394. The headers contain NULs, so their lengths are passed explicitly; built from the
    // literal alone, a string would end at the first NUL.
    const Case cases[] = {
        {"a.itm", 400, std::string("ITM01.I'll get that al'Thor!\0\0\0\0", 32)},
        {"b.Itm", 400, std::string("ITM01.I'll get that al'Thor!\0\0\0\0", 32)},
        {"c.did", 373, std::string("RI54\0", 5)},
        {"d.mif", 394, std::string("OSKELIN ITEM DUMP FILE v1\0", 26)},
        {"e.die", 368, ""},
        {"f.txt", 368, ""},
        {"noextension", 368, ""},
    };
    const ItemBytes record = SampleRecord();
    for (const Case& c : cases) {
        const fs::path p = dir_ / c.name;
        ASSERT_FALSE(WriteItemFile(p, c.name, record)) << c.name;
        const auto bytes = ReadAll(p);
        // Must stop the test on a mismatch: the comparisons below step iterators past the header
        // and would run off a shorter file.
        ASSERT_EQ(bytes.size(), c.size) << c.name;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + c.header.size()), c.header) << c.name;
        EXPECT_TRUE(std::equal(record.begin(), record.end(), bytes.begin() + c.header.size())) << c.name;
        ItemBytes loaded{};
        ASSERT_FALSE(ReadItemFile(p, c.name, loaded)) << c.name;
        EXPECT_EQ(loaded, record) << c.name;
    }
}

TEST_F(ItemFileTest, OnlyLengthAndOffsetMatterWhenLoading) {
    const ItemBytes record = SampleRecord();
    std::vector<std::uint8_t> mif(26 + kItemSize + 1, 0x5A); // any header at all
    std::copy(record.begin(), record.end(), mif.begin() + 26);
    mif.back() = 1; // bytes after the record are ignored
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the read below.
    std::ofstream(dir_ / "x.MIF", std::ios::binary)
        .write(reinterpret_cast<const char*>(mif.data()), mif.size());
    ItemBytes loaded{};
    ASSERT_FALSE(ReadItemFile(dir_ / "x.MIF", "x.MIF", loaded));
    EXPECT_EQ(loaded, record);

    // A bare record named .ITM ends before its record is complete: nothing reaches the item.
    std::ofstream(dir_ / "bare.ITM", std::ios::binary)
        .write(reinterpret_cast<const char*>(record.data()), record.size());
    ItemBytes untouched;
    // A marker value, so that even a partial copy into the item would show. Reading starts at byte
    // 32 of a 368-byte file, which leaves 336 bytes where 368 are needed.
    untouched.fill(0xEE);
    EXPECT_EQ(ReadItemFile(dir_ / "bare.ITM", "bare.ITM", untouched).kind, IoErrorKind::ReadBeyondEnd);
    EXPECT_TRUE(std::all_of(untouched.begin(), untouched.end(), [](auto b) { return b == 0xEE; }));
}

TEST(ItemFileNames, TheExtensionEndsAtNoSeparator) {
    EXPECT_EQ(UpperExtension("sword.itm"), ".ITM");
    EXPECT_EQ(UpperExtension("C:\\items\\sword.Mif"), ".MIF");
    // The only dot lies before the last separator, so it belongs to the folder and not to the
    // file's name.
    EXPECT_EQ(UpperExtension("dir.v2\\item"), "");
    EXPECT_EQ(UpperExtension("dir.v2/item"), "");
    EXPECT_EQ(UpperExtension("c:item"), "");
    EXPECT_EQ(UpperExtension("archive.tar.did"), ".DID");
    EXPECT_EQ(ItemFileFormatFor("dir.itm\\item").header.size(), 0u);
    EXPECT_EQ(ItemFileFormatFor("x.ITM").header.size(), 32u);
}

TEST(Replication, CopiesASnapshotAndStepsTheUniqueWindow) {
    CharacterImage image;
    ItemView source = image.Item(BeltOffset(3));
    source.Set(Field::ItemGeneratorSeed, 0xDEADBEEF);
    source.Set(Field::UniqueItemWindow, 80);
    StoreItemName(source.Name(Field::FinalItemName), "Potion of Full Mana");
    // Copied out before the change is applied, because the source slot 3 lies inside the run being
    // overwritten.
    ItemBytes before{};
    std::copy(image.Record(BeltOffset(3)).begin(), image.Record(BeltOffset(3)).end(), before.begin());
    ApplyChange(image, ReplicationChange(image, BeltOffset(3), BeltOffset(1), kBeltSlots, 0), true);
    // Every copy, and the source itself, is the source as it was before.
    for (int n = 1; n <= kBeltSlots; ++n) {
        const auto r = image.Record(BeltOffset(n));
        EXPECT_TRUE(std::equal(r.begin(), r.end(), before.begin())) << n;
    }

    ApplyChange(image, ReplicationChange(image, BeltOffset(3), InventoryOffset(1), kInventorySlots, 1), true);
    // Copies over the whole inventory fill it: forty items, cell k holding item k.
    EXPECT_EQ(image.InventoryCount(), 40);
    for (int k : {1, 17, 40}) EXPECT_EQ(image.GridCell(k), k);
    for (int k = 1; k <= kInventorySlots; ++k) {
        // The step counts from the first target: slot 1 keeps 80, slot 2 gets 81, slot 40 gets
        // 119. The seed below must stay equal in all copies.
        EXPECT_EQ(image.Item(InventoryOffset(k)).Get(Field::UniqueItemWindow), 80 + k - 1);
        EXPECT_EQ(image.Item(InventoryOffset(k)).Get(Field::ItemGeneratorSeed), 0xDEADBEEF);
    }
    EXPECT_EQ(image.Item(BeltOffset(3)).Get(Field::UniqueItemWindow), 80); // the source keeps its own

    // The largest 32-bit value: belt slot 1 takes it unchanged, and slot 2 adds one and wraps to
    // the smallest.
    image.Item(InventoryOffset(1)).Set(Field::UniqueItemWindow, 0x7FFFFFFF);
    const ImageChange two = ReplicationChange(image, InventoryOffset(1), BeltOffset(1), 2, 1);
    EXPECT_EQ(two.regions.size(), 2u); // two belt records; the inventory's count and grid stay
    ApplyChange(image, two, true);
    EXPECT_EQ(image.Item(BeltOffset(2)).Get(Field::UniqueItemWindow), INT32_MIN); // 32-bit wrap, no bound
}

} // namespace
} // namespace qm
