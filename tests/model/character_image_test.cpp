// Slot addresses and the inventory bookkeeping of the character image.
#include "model/character_image.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Fixes the byte layout of the character image, so that a shifted offset shows up before it can
// damage a file. Item records are 368 bytes each: body slots lead straight into the 40 inventory
// records, then come the 4-byte count, the 40 grid cells and the belt. The second test writes
// through the setters and reads back both raw bytes and getters.
TEST(CharacterImageLayout, SlotsSitAtTheirFileOffsets) {
    struct Case {
        const char* what;
        std::size_t actual, expected;
    };
    const Case cases[] = {
        {"helm", BodySlotOffset(BodySlot::Helm), 720},
        {"left ring", BodySlotOffset(BodySlot::LeftRing), 1088},
        {"armor", BodySlotOffset(BodySlot::Armor), 2928},
        {"inventory 1", InventoryOffset(1), 3296},
        {"inventory 40", InventoryOffset(40), 17648},
        {"belt 1", BeltOffset(1), 18060},
        {"belt 8", BeltOffset(8), 20636},
        {"grid cell 1", GridCellOffset(1), 18020},
        {"grid cell 40", GridCellOffset(40), 18059},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
    EXPECT_TRUE(IsSlotOffset(InventoryOffset(40)));
    EXPECT_FALSE(IsSlotOffset(InventoryOffset(40) + kItemSize)); // the inventory count follows
    EXPECT_FALSE(IsSlotOffset(721));
}

TEST(CharacterImageLayout, InventoryCountIsSigned32BitAndTheGridNamesRecords) {
    CharacterImage image;
    image.SetInventoryCount(-3);
    // -3 is 0xFFFFFFFD and is stored lowest byte first.
    EXPECT_EQ(image.AllBytes()[18016], 0xFD);
    EXPECT_EQ(image.InventoryCount(), -3);
    image.SetGridCell(7, 5);
    image.SetGridCell(8, 5);
    EXPECT_EQ(GridCellOfInventoryRecord(image, 5), 7); // the first cell wins
    // Cells count from 1, which leaves 0 free to mean that no cell names the record.
    EXPECT_EQ(GridCellOfInventoryRecord(image, 6), 0);
    image.WriteHeader();
    EXPECT_EQ(std::string(image.AllBytes().begin(), image.AllBytes().begin() + 16), "DIABLO CHAR FILE");
    EXPECT_EQ(image.AllBytes()[19], 0x1A);
}

} // namespace
} // namespace qm
