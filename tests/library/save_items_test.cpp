// Items of the game's saves in the library: a save shown as a character (a hero as itself, a
// stash's item alone at the inventory's first place), a hero of 1.09 listed by the items the game
// makes of its packed ones, and an item taken out of the stash into the caller's hands.
#include "library/item_library.h"
#include "library/item_moves.h"
#include "library/save_view.h"
#include "model/inventory_layout.h"
#include "platform/file_io_fixture.h"
#include "saves/game_save.h"
#include "support/made_items.h"
#include "support/save_builder.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

namespace fs = std::filesystem;
using R = FileMoveOutcome::Result;

class SaveItemsTest : public test::FileIoTest {
protected:
    // stash.sv: a ring and a Great Helm in the single-player stash, a cap in the multiplayer one.
    void SetUp() override {
        FileIoTest::SetUp();
        ASSERT_TRUE(PutIntoStash(single_, ring_).put);
        ASSERT_TRUE(PutIntoStash(single_, helm_).put);
        Stash multi;
        ASSERT_TRUE(PutIntoStash(multi, test::MadeBase(48, 5)).put);
        SaveArchive archive;
        ASSERT_TRUE(PutSaveFile(
            archive, "spstashitems", EncipherSaveFile(SerializeStash(single_), kSinglePlayerPassword)
        ));
        ASSERT_TRUE(PutSaveFile(
            archive, "mpstashitems", EncipherSaveFile(SerializeStash(multi), kMultiplayerPassword)
        ));
        stash_ = Write("stash.sv", WriteSaveArchive(archive));
    }
    StashSave StashNow() const {
        GameSaveRead read = ReadGameSave(Read(stash_), "stash.sv");
        EXPECT_TRUE(read.save && read.save->stash);
        return read.save && read.save->stash ? *read.save->stash : StashSave{};
    }
    static bool Same(std::span<const std::uint8_t, kItemSize> a, const ItemBytes& b) {
        return std::equal(a.begin(), a.end(), b.begin());
    }

    ItemBytes ring_ = test::MadeBase(151, 30), helm_ = test::MadeBase(53, 30);
    Stash single_;
    fs::path stash_;
};

TEST_F(SaveItemsTest, AStashItemIsShownAloneAtTheInventorysFirstPlaceAndAHeroAsItself) {
    const SaveViewRead helm = ViewOfSave(stash_, std::nullopt, StashLocation{false, 1, 0});
    ASSERT_TRUE(helm.view);
    EXPECT_EQ(helm.view->slot.kind, SlotKind::Inventory);
    EXPECT_EQ(helm.view->slot.number, 1);
    EXPECT_EQ(helm.view->image.InventoryCount(), 1);
    EXPECT_EQ(ReadField(helm.view->image.Record(InventoryOffset(1)), Field::ClassCode), 53);
    EXPECT_NE(GridCellOfInventoryRecord(helm.view->image, 1), 0);
    for (const BodySlot body : {BodySlot::Helm, BodySlot::Armor})
        EXPECT_TRUE(IsEmptyItem(helm.view->image.Record(BodySlotOffset(body))));

    // Past the stash's last item, or a stash the file does not have: said, never guessed.
    EXPECT_EQ(ViewOfSave(stash_, std::nullopt, StashLocation{false, 2, 0}).why.id, MessageId::NoSuchSaveItem);
    EXPECT_EQ(ViewOfSave(stash_, std::nullopt, std::nullopt).why.id, MessageId::NoSuchSaveItem);
    EXPECT_TRUE(ViewOfSave(dir_ / "gone.sv", std::nullopt, std::nullopt).error);

    // A hero of 1.09: its own character, at the slot asked for, its helm the item its seed makes.
    const fs::path hero =
        Write("single_0.sv", test::Save({{"hero", test::PackedAnn()}}, kSinglePlayerPassword));
    const SaveViewRead ann =
        ViewOfSave(hero, SlotRef{SlotKind::Inventory, 1, InventoryOffset(1)}, std::nullopt);
    ASSERT_TRUE(ann.view);
    EXPECT_EQ(ann.view->slot.offset, InventoryOffset(1));
    EXPECT_EQ(ReadField(ann.view->image.Record(BodySlotOffset(BodySlot::Helm)), Field::ArmorClass), 11);
    EXPECT_EQ(ann.view->image.InventoryCount(), 1);
}

// The library lists a hero of 1.09 by the items the game makes of its packed ones: the helm of
// seed 77 at level 20 is a Great Helm of vigor; the ring's creation info 0 makes none.
TEST_F(SaveItemsTest, AHeroOf109IsListedByTheItemsTheGameMakes) {
    Write("multi_0.sv", test::Save({{"hero", test::PackedAnn()}}, kMultiplayerPassword));
    const auto library = ReadItemLibrary(dir_);
    ASSERT_TRUE(library);
    const LibraryFile* hero = nullptr;
    for (const LibraryFile& f : library->files)
        if (f.shown == "multi_0.sv") hero = &f;
    ASSERT_TRUE(hero);
    ASSERT_FALSE(hero->failure);
    ASSERT_EQ(hero->items.size(), 1u);
    EXPECT_EQ(hero->items[0].name, "Great Helm of vigor");
    EXPECT_EQ(hero->items[0].slot->offset, BodySlotOffset(BodySlot::Helm));
}

// Out of the stash into a window's hands: the stash written without it, as the game takes one out
// (the last item moves into the gap), with its backup; the item handed back as the file held it.
TEST_F(SaveItemsTest, AnItemTakenOutOfTheStashLeavesItAsTheGameDoes) {
    const std::vector<std::uint8_t> before = Read(stash_);
    FileMove take;
    take.from = stash_;
    take.fromStash = StashSide{false, 0};
    take.keepBackup = true;
    const FileMoveOutcome taken = MoveBetweenFiles(take);
    ASSERT_EQ(taken.result, R::Moved);
    EXPECT_TRUE(Same(ring_, taken.moved));
    const StashSave after = StashNow();
    ASSERT_EQ(after.singlePlayer->items.size(), 1u);
    EXPECT_EQ(ReadField(after.singlePlayer->items[0], Field::ClassCode), 53); // the helm took its place
    EXPECT_EQ(after.multiplayer->items.size(), 1u);
    EXPECT_EQ(Read(dir_ / "stash.sv.bak"), before);

    // Nothing at that place any more: nothing written.
    const std::vector<std::uint8_t> now = Read(stash_);
    take.fromStash = StashSide{false, 1};
    EXPECT_EQ(MoveBetweenFiles(take).result, R::EmptySlot);
    EXPECT_EQ(Read(stash_), now);
}

} // namespace
} // namespace qm
