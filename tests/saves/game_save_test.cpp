// A save of the game read whole: a hero with and without the engine's full records, the stash,
// and what is refused by its name or its content.
#include "items/game_items.h"
#include "saves/game_save.h"
#include "saves/save_cipher.h"
#include "support/made_items.h"
#include "support/save_builder.h"
#include "words/message_words.h"

#include <gtest/gtest.h>

using namespace qm;
using qm::test::PackedAnn;
using qm::test::Put;
using qm::test::Save;

namespace {

ItemBytes Made(int classCode) {
    return test::MadeBase(classCode);
}

std::vector<std::uint8_t> HeroItems() {
    // One leading byte, then 55 records of 368 bytes: 1 + 55 * 368 = 20241 bytes. Slots that are
    // not filled below stay all zero.
    std::vector<std::uint8_t> items(1 + 55 * 368, 0);
    const ItemBytes helm = Made(53), ring = Made(151);
    std::copy(helm.begin(), helm.end(), items.begin() + 1);
    // Record 7 is the first inventory item, as the seven before it are worn on the body; the tests
    // find this ring again at InventoryOffset(1).
    std::copy(ring.begin(), ring.end(), items.begin() + 1 + 7 * 368);
    return items;
}

// Serves both as the expected text of a refusal and as the explanation printed when a save that
// should read does not.
std::string Why(const GameSaveRead& read) {
    return EnglishWords(read.problem);
}

} // namespace

TEST(GameSave, NamesTellTheKindAndMode) {
    struct Case {
        std::string_view name;
        bool save;
        SaveKind kind;
        SaveMode mode;
        bool shareware, hellfire;
    };
    // The folder is dropped and letter case ignored, as MULTI_12.SV shows. The number needs one or
    // two digits: 99 passes, while 100 and no digits at all do not. Where save is false the other
    // columns are not looked at.
    const Case cases[] = {
        {"single_0.sv", true, SaveKind::Hero, SaveMode::SinglePlayer, false, false},
        {"/home/a/devilution/MULTI_12.SV", true, SaveKind::Hero, SaveMode::Multiplayer, false, false},
        {"spawn_3.sv", true, SaveKind::Hero, SaveMode::SinglePlayer, true, false},
        {"share_99.sv", true, SaveKind::Hero, SaveMode::Multiplayer, true, false},
        {"stash.sv", true, SaveKind::Stash, SaveMode::SinglePlayer, false, false},
        {"stash_spawn.sv", true, SaveKind::Stash, SaveMode::SinglePlayer, true, false},
        {"single_1.hsv", true, SaveKind::Hero, SaveMode::SinglePlayer, false, true},
        {"single_.sv", false, {}, {}, false, false},
        {"single_100.sv", false, {}, {}, false, false},
        {"hero.sv", false, {}, {}, false, false},
        {"single_1.sv.bak", false, {}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const auto name = SaveNameOf(c.name);
        ASSERT_EQ(name.has_value(), c.save);
        if (!name) continue;
        EXPECT_EQ(name->kind, c.kind);
        // A stash file holds both modes, so the mode given for the stash rows is only a filler and
        // is not compared.
        if (c.kind == SaveKind::Hero) {
            EXPECT_EQ(name->mode, c.mode);
        }
        EXPECT_EQ(name->shareware, c.shareware);
        EXPECT_EQ(name->hellfire, c.hellfire);
    }
}

TEST(GameSave, AHeroWithTheEnginesRecordsAndWithout) {
    const std::vector<std::uint8_t> withRecords =
        Save({{"hero", PackedAnn()}, {"heroitems", HeroItems()}}, kSinglePlayerPassword);
    // The file name is more than a label: it tells the mode, and with it the password the contents
    // are opened with, so it has to agree with the password given to Save.
    const GameSaveRead read = ReadGameSave(withRecords, "single_3.sv");
    ASSERT_TRUE(read.save) << Why(read);
    ASSERT_TRUE(read.save->hero);
    const HeroSave& ann = *read.save->hero;
    EXPECT_EQ(ann.name, "Ann");
    EXPECT_EQ(ann.heroClass, 1);
    EXPECT_EQ(ann.level, 12);
    EXPECT_EQ(ann.strength, 25);
    EXPECT_EQ(ann.dexterity, 30);
    EXPECT_EQ(ann.experience, 54321u);
    EXPECT_EQ(ann.gold, 999u);
    EXPECT_TRUE(ann.hasRecords);
    EXPECT_FALSE(ann.gameInProgress);
    const PackedItem& helm = ann.packed[0];
    EXPECT_EQ(helm.seed, 77u);
    EXPECT_EQ(helm.index, 53);
    EXPECT_EQ(helm.CreationLevel(), 20);
    EXPECT_EQ(helm.durability, 40);
    EXPECT_EQ(helm.maxDurability, 60);
    EXPECT_TRUE(ann.packed[1].Empty());
    EXPECT_EQ(ann.packed[7].index, 151);
    // The records stand in the character file's slots.
    const ItemBytes made = Made(53);
    // Compared byte for byte, so the helm in the image is the engine's record itself and not an
    // item made again from seed 77.
    EXPECT_TRUE(std::equal(made.begin(), made.end(), ann.image.Record(BodySlotOffset(BodySlot::Helm)).begin()));
    // Packed items count from 0 with the body first, inventory items from 1: packed[7] is
    // inventory item 1.
    EXPECT_EQ(ReadField(ann.image.Record(InventoryOffset(1)), Field::ClassCode), 151);
    EXPECT_EQ(ann.image.InventoryCount(), 1);
    EXPECT_EQ(ann.image.GridCell(1), 1);

    // A multiplayer hero with the engine's records still has what the seeds make: the helm of seed
    // 77 comes out as the game makes it again (below), not as its record.
    const GameSaveRead party =
        ReadGameSave(Save({{"hero", PackedAnn()}, {"heroitems", HeroItems()}}, kMultiplayerPassword), "multi_3.sv");
    ASSERT_TRUE(party.save) << Why(party);
    // The same two files as above, yet the helm is now made from its seed: the mode alone makes
    // the difference.
    EXPECT_TRUE(party.save->hero->madeFromSeed[0]);
    EXPECT_EQ(
        ItemNameText(NameBytes(party.save->hero->image.Record(BodySlotOffset(BodySlot::Helm)), Field::FinalItemName)),
        "Great Helm of vigor"
    );
    // The ring's creation info 0 is no seed's: its record stands.
    EXPECT_EQ(ReadField(party.save->hero->image.Record(InventoryOffset(1)), Field::ClassCode), 151);

    // An item Hellfire made (its packed buffer's first bit) is not made by Diablo's tables.
    std::vector<std::uint8_t> hellfireHelm = PackedAnn();
    // The first packed item begins at byte 124 of the hero, and its buffer 15 bytes further on.
    // The hero is still read; only the making from the seed is left out.
    Put(hellfireHelm, 124 + 15, 1, 4);
    const GameSaveRead marked = ReadGameSave(Save({{"hero", hellfireHelm}}, kSinglePlayerPassword), "single_4.sv");
    ASSERT_TRUE(marked.save) << Why(marked);
    EXPECT_TRUE(marked.save->hero->packed[0].Hellfire());
    EXPECT_FALSE(marked.save->hero->madeFromSeed[0]);

    // A save of 1.09: packed items only, and a game in progress.
    const GameSaveRead old =
        ReadGameSave(Save({{"hero", PackedAnn()}, {"game", std::vector<std::uint8_t>(300, 5)}}, kMultiplayerPassword), "multi_0.sv");
    ASSERT_TRUE(old.save) << Why(old);
    EXPECT_FALSE(old.save->hero->hasRecords);
    // That the file is there is enough: its 300 bytes are filler, not a real game.
    EXPECT_TRUE(old.save->hero->gameInProgress);
    EXPECT_EQ(old.save->hero->mode, SaveMode::Multiplayer);
    EXPECT_EQ(old.save->hero->packed[0].seed, 77u);
    // The helm is what the game makes from seed 77 at level 20: armour 10 + 26665 % 6 = 11, powers
    // (16508 % 100 = 8), a suffix alone, vigor; with the durability and identified state the save
    // keeps. The ring's creation info 0 is no seed's item: it stays packed.
    const HeroSave& packed = *old.save->hero;
    EXPECT_TRUE(packed.madeFromSeed[0]);
    const auto madeHelm = packed.image.Record(BodySlotOffset(BodySlot::Helm));
    EXPECT_EQ(ReadField(madeHelm, Field::ClassCode), 53);
    EXPECT_EQ(ReadField(madeHelm, Field::ArmorClass), 11);
    // 40 of 60 are the packed item's own numbers, as read from the first save above; making the
    // item from its seed must not put fresh ones in their place.
    EXPECT_EQ(ReadField(madeHelm, Field::CurrentDurability), 40);
    EXPECT_EQ(ReadField(madeHelm, Field::MaxDurability), 60);
    EXPECT_EQ(ReadField(madeHelm, Field::Identified), 1);
    EXPECT_EQ(ItemNameText(NameBytes(madeHelm, Field::FinalItemName)), "Great Helm of vigor");
    EXPECT_FALSE(packed.madeFromSeed[7]);
    // Class code 0 shows that no record was made for the ring; its index is still to be had from
    // the packed items.
    EXPECT_EQ(ReadField(packed.image.Record(InventoryOffset(1)), Field::ClassCode), 0);
}

TEST(GameSave, TheStashHoldsBothModesEitherMayBeMissing) {
    Stash sp;
    ASSERT_TRUE(PutIntoStash(sp, Made(151)).put);
    sp.gold = 300;
    // Only the single player file is put in, so the other mode must come back as absent rather
    // than as an empty stash.
    const GameSaveRead read = ReadGameSave(Save({{"spstashitems", SerializeStash(sp)}}, kSinglePlayerPassword), "stash.sv");
    ASSERT_TRUE(read.save) << Why(read);
    ASSERT_TRUE(read.save->stash);
    ASSERT_TRUE(read.save->stash->singlePlayer);
    EXPECT_EQ(read.save->stash->singlePlayer->gold, 300u);
    EXPECT_EQ(read.save->stash->singlePlayer->items.size(), 1u);
    EXPECT_FALSE(read.save->stash->multiplayer);
}

TEST(GameSave, WhatIsNoHeroOfThisGameIsRefusedSayingWhy) {
    // One sound hero serves several refusals, so that in those only the name given to ReadGameSave
    // can be the cause.
    const std::vector<std::uint8_t> ann = Save({{"hero", PackedAnn()}}, kSinglePlayerPassword);
    EXPECT_EQ(Why(ReadGameSave(ann, "notes.txt")), "is no save of the game by its name (single_N.sv, multi_N.sv, stash.sv, ...)");
    EXPECT_EQ(Why(ReadGameSave(ann, "single_0.hsv")), "is a save of Hellfire, whose items the editor does not know");
    // The name is now one of Diablo's, so the refusal has to come from the hero's content.
    EXPECT_EQ(Why(ReadGameSave(Save({{"hero", PackedAnn(3)}}, kSinglePlayerPassword), "single_0.sv")),
              "is a save of Hellfire, whose items the editor does not know");
    // The other mode's password.
    EXPECT_EQ(Why(ReadGameSave(ann, "multi_0.sv")), "is damaged: its file hero fails its checksum");
    // The archive itself opens well here; what is missing is the hero file, and that gets a
    // message of its own.
    EXPECT_EQ(Why(ReadGameSave(Save({{"game", {1}}}, kSinglePlayerPassword), "single_0.sv")), "is damaged: it has no file hero");
    std::vector<std::uint8_t> shortHero = PackedAnn();
    // A whole packed hero is 1266 bytes; one byte less is refused before its fields are used.
    shortHero.pop_back();
    EXPECT_EQ(Why(ReadGameSave(Save({{"hero", shortHero}}, kSinglePlayerPassword), "single_0.sv")),
              "is damaged: in its file hero, its length is 1265");
    std::vector<std::uint8_t> many = PackedAnn();
    // Byte 1057 holds the number of inventory items. The inventory has 40 cells, so 41 is the
    // first number that cannot be true, and taking it would lead past the inventory's slots.
    many[1057] = 41;
    EXPECT_EQ(Why(ReadGameSave(Save({{"hero", many}}, kSinglePlayerPassword), "single_0.sv")),
              "is damaged: in its file hero, the number of inventory items is 41");
    std::vector<std::uint8_t> items = HeroItems();
    // One byte too many is refused as well: 20241 + 1 = 20242. The length must match exactly, and
    // a sound hero file beside it does not save the read.
    items.push_back(0);
    EXPECT_EQ(Why(ReadGameSave(Save({{"hero", PackedAnn()}, {"heroitems", items}}, kSinglePlayerPassword), "single_0.sv")),
              "is damaged: in its file heroitems, its length is 20242");
    // With a wrong size the file is not called damaged but not a save at all, and the message
    // gives both sizes.
    EXPECT_EQ(Why(ReadGameSave(std::vector<std::uint8_t>(100, 0), "single_0.sv")),
              "is not laid out as the game lays out its saves: its size is 100, the game writes 65640");
}
