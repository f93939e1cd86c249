// Changes of the image as values: only what a command touched, taken back and done again exactly.
#include "exchange/replicate.h"
#include "model/image_change.h"

#include <gtest/gtest.h>

#include <random>

namespace qm {
namespace {

TEST(ImageChanges, HoldOnlyThePartsACommandTouchedAndGoBothWays) {
    CharacterImage image;
    std::mt19937 random(3);
    for (auto& b : image.AllBytes()) b = static_cast<std::uint8_t>(random());
    const CharacterImage::Bytes before = image.AllBytes();
    ApplyChange(
        image,
        ReplicationChange(image, BodySlotOffset(BodySlot::Helm), InventoryOffset(1), kInventorySlots, 0), true
    );
    image.SetInventoryCount(41);
    image.SetGridCell(5, 9);
    const CharacterImage::Bytes after = image.AllBytes();

    const ImageChange change = DiffImages(before, after);
    // The 40 inventory records, the count (4 bytes) and the grid (40 cells), each one region.
    ASSERT_EQ(change.regions.size(), 42u);
    EXPECT_EQ(change.regions.front().offset, InventoryOffset(1));
    EXPECT_EQ(change.regions[40].offset, 18016u);
    EXPECT_EQ(change.regions[40].after.size(), 4u);
    EXPECT_EQ(change.regions[41].offset, 18020u);
    EXPECT_EQ(change.regions[41].before.size(), 40u);
    EXPECT_EQ(change.FirstRecord(), InventoryOffset(1));

    ApplyChange(image, change, false);
    EXPECT_EQ(image.AllBytes(), before);
    ApplyChange(image, change, true);
    EXPECT_EQ(image.AllBytes(), after);
    EXPECT_TRUE(DiffImages(after, after).Empty());

    // A byte outside every record is a region of its own, and names no record.
    CharacterImage::Bytes tail = after;
    tail[21063] ^= 1;
    const ImageChange outside = DiffImages(after, tail);
    ASSERT_EQ(outside.regions.size(), 1u);
    EXPECT_EQ(outside.regions[0].offset, 21063u);
    EXPECT_FALSE(outside.FirstRecord());
}

TEST(ImageChanges, ABuilderKeepsTheBytesBeforeAndTheLastWritten) {
    CharacterImage image;
    image.AllBytes()[BeltOffset(2) + 7] = 0x11;
    image.SetGridCell(3, 2);
    ItemBytes first{}, second{};
    first[7] = 0x22;
    second[7] = 0x33;
    ImageChangeBuilder builder(image);
    builder.SetRecord(BeltOffset(2), first);
    builder.SetRecord(BeltOffset(2), second); // the same part again: its last bytes count
    builder.SetGridCell(3, 2);                // as it is: no change
    builder.SetGridCell(9, 4);
    builder.SetRecord(BeltOffset(5), image.Record(BeltOffset(5))); // as it is: no change
    builder.SetInventoryCount(-2);
    const ImageChange change = builder.Take();
    // In file order: the count, the grid as one part, then the belt record.
    ASSERT_EQ(change.regions.size(), 3u);
    EXPECT_EQ(change.regions[0].offset, 18016u);
    EXPECT_EQ(change.regions[0].after, (std::vector<std::uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(change.regions[1].offset, 18020u);
    ASSERT_EQ(change.regions[1].after.size(), 40u);
    EXPECT_EQ(change.regions[1].before[2], 2);
    EXPECT_EQ(change.regions[1].after[8], 4);
    EXPECT_EQ(change.regions[2].offset, BeltOffset(2));
    EXPECT_EQ(change.regions[2].before[7], 0x11);
    EXPECT_EQ(change.regions[2].after[7], 0x33);
    // The image itself is untouched until the change is applied.
    EXPECT_EQ(image.GridCell(9), 0);
}

} // namespace
} // namespace qm
