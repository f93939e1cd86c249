// Which inventory record covers which cells of the game's grid.
#include "model/inventory_layout.h"
#include "words/message_words.h"

#include <gtest/gtest.h>

using namespace qm;

namespace {

CharacterImage WithRecords(std::initializer_list<int> named, int count) {
    CharacterImage image;
    for (int n : named) StoreItemName(image.Item(InventoryOffset(n)).Name(Field::FinalItemName), "Thing");
    image.SetInventoryCount(count);
    return image;
}

// The grid as ten characters a row: "." free, else the covering record's number in base 36.
std::string Picture(const InventoryLayout& layout) {
    std::string out;
    for (int k = 0; k < kGridCells; ++k) {
        const int r = layout.coveredBy[static_cast<std::size_t>(k)];
        out += r == 0 ? '.' : "0123456789abcdefghijklmnopqrstuvwxyz"[r % 36];
        if (k % kGridColumns == kGridColumns - 1) out += '/';
    }
    return out;
}

} // namespace

TEST(InventoryLayoutTest, TheGridBytesDecideTheCellsAndAPictureThatDisagreesIsMarked) {
    CharacterImage image = WithRecords({1, 2, 3}, 3);
    image.SetGridCell(31, 1); // bottom row, first column: a 2 by 3 weapon, its rest above and right
    for (int k : {21, 11, 32, 22, 12}) image.SetGridCell(k, 256 - 1);
    image.SetGridCell(14, 2); // second row, fourth column: a potion
    image.SetGridCell(40, 3); // bottom-right corner: a shield whose picture takes 2 by 2, alone
    const auto footprint = [](int record) -> std::optional<Footprint> {
        switch (record) {
        case 1:
            return Footprint{2, 3};
        case 3:
            return Footprint{2, 2};
        default:
            return Footprint{1, 1};
        }
    };
    const InventoryLayout layout = LayOutInventory(image, footprint);
    EXPECT_EQ(Picture(layout), "........../11.2....../11......../11.......3/");
    ASSERT_EQ(layout.placed.size(), 3u);
    EXPECT_EQ(layout.placed[0].column, 0);
    EXPECT_EQ(layout.placed[0].row, 3);
    EXPECT_EQ(EnglishWords(layout.placed[0].conflict), "");
    EXPECT_EQ(EnglishWords(layout.placed[1].conflict), "");
    EXPECT_EQ(EnglishWords(layout.placed[2].conflict), "Its picture takes 2x2 cells; the grid gives it 1x1.");
    EXPECT_TRUE(layout.unplaced.empty());
}

TEST(InventoryLayoutTest, WithoutPicturesTheRestOfBytesGiveTheFootprint) {
    CharacterImage image = WithRecords({4}, 10);
    image.SetGridCell(35, 4);
    image.SetGridCell(36, 256 - 4);
    image.SetGridCell(25, 256 - 4);
    image.SetGridCell(26, 256 - 4);
    const InventoryLayout layout = LayOutInventory(image, [](int) { return std::nullopt; });
    ASSERT_EQ(layout.placed.size(), 1u);
    EXPECT_EQ(layout.placed[0].footprint.columns, 2);
    EXPECT_EQ(layout.placed[0].footprint.rows, 2);
    EXPECT_EQ(Picture(layout), "........../........../....44..../....44..../");
}

TEST(InventoryLayoutTest, RecordsInNoCellOrPastTheCountAreListedAndBadGridsDrawAsFound) {
    CharacterImage image = WithRecords({1, 2, 5, 7}, 5);
    image.SetGridCell(1, 1);
    image.SetGridCell(2, 1);        // record 1 named twice: its first cell counts
    image.SetGridCell(3, 7);        // record 7 is past the count: an old ghost, listed
    image.SetGridCell(10, 256 - 9); // the rest of a record that stands nowhere: still occupied
    image.SetGridCell(11, 5);
    image.SetGridCell(20, 250); // -6: record 6 holds no item, the byte is still a covered cell
    const InventoryLayout layout = LayOutInventory(image, [](int) { return std::nullopt; });
    EXPECT_EQ(layout.unplaced, (std::vector<int>{2, 7}));
    ASSERT_EQ(layout.placed.size(), 2u);
    EXPECT_EQ(EnglishWords(layout.placed[0].conflict), "The grid names it as the corner of 2 cells.");
    EXPECT_EQ(layout.placed[1].record, 5);
    EXPECT_EQ(Picture(layout), "1........9/5........6/........../........../");
    // The rest of records that reach nowhere near: covered, and marked.
    EXPECT_TRUE(layout.strayCell[9]);
    EXPECT_TRUE(layout.strayCell[19]);
    EXPECT_FALSE(layout.strayCell[0]);
}
