// The item library as the window lists it: a folder of characters, item files and a damaged file;
// the filter line's words; reading again after files changed, and while they change.
#include "exchange/item_files.h"
#include "items/game_items.h"
#include "items/item_identity.h"
#include "library/item_library.h"
#include "library/item_moves.h"
#include "saves/game_save.h"
#include "saves/save_cipher.h"
#include "platform/file_io_fixture.h"
#include "support/made_items.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::FileIoTest;
namespace fs = std::filesystem;

class ItemLibraryTest : public FileIoTest {
protected:
    // hero.CHA (27 items), mules/odd.cha (3: one error, one warning, one note), sword.ITM (the
    // hero's sword), broken.CHA (5 bytes) and notes.txt, which is no library file.
    void SetUp() override {
        FileIoTest::SetUp();
        fs::create_directories(dir_ / "mules");
        fs::copy_file(QUILLMARROW_EXAMPLES "/hero.CHA", dir_ / "hero.CHA");
        fs::copy_file(QUILLMARROW_EXAMPLES "/odd.CHA", dir_ / "mules/odd.cha");
        Write("broken.CHA", {1, 2, 3, 4, 5});
        Write("notes.txt", {'n', 'o'});
        const auto hero = Read(dir_ / "hero.CHA");
        CharacterImage image;
        std::copy(hero.begin(), hero.end(), image.AllBytes().begin());
        ASSERT_FALSE(
            WriteItemFile(dir_ / "sword.ITM", "sword.ITM", image.Record(BodySlotOffset(BodySlot::Weapon)))
        );
    }
    static std::vector<std::string> Shown(const ItemLibrary& library) {
        std::vector<std::string> shown;
        for (const LibraryFile& f : library.files) shown.push_back(f.shown);
        return shown;
    }
    static const LibraryFile& File(const ItemLibrary& library, std::string_view shown) {
        for (const LibraryFile& f : library.files)
            if (f.shown == shown) return f;
        throw std::runtime_error("no file " + std::string(shown));
    }
};

TEST_F(ItemLibraryTest, ListsEveryItemOfTheFolderAndNamesTheDamagedFile) {
    const auto library = ReadItemLibrary(dir_);
    ASSERT_TRUE(library);
    EXPECT_EQ(
        Shown(*library), (std::vector<std::string>{"broken.CHA", "hero.CHA", "mules/odd.cha", "sword.ITM"})
    );
    EXPECT_EQ(library->ItemCount(), 27u + 3u + 1u);
    const LibraryFile& broken = File(*library, "broken.CHA");
    ASSERT_TRUE(broken.failure);
    EXPECT_EQ(broken.failure->why.id, MessageId::NotACharacterFile);
    EXPECT_TRUE(broken.items.empty());

    const LibraryFile& hero = File(*library, "hero.CHA");
    EXPECT_TRUE(hero.character);
    const LibraryEntry& sword = hero.items[4];
    EXPECT_EQ(SlotName(*sword.slot), "weapon");
    EXPECT_EQ(sword.name, "King's Long Sword of haste");
    EXPECT_EQ(sword.qualityCode, 1);
    EXPECT_EQ(sword.level, 28);
    EXPECT_FALSE(sword.worst);
    const LibraryFile& odd = File(*library, "mules/odd.cha");
    ASSERT_EQ(odd.items.size(), 3u);
    EXPECT_EQ(odd.items[0].worst, Severity::Error);
    EXPECT_EQ(odd.items[1].worst, Severity::Warning);
    EXPECT_EQ(odd.items[2].worst, Severity::Note);
    const LibraryFile& item = File(*library, "sword.ITM");
    ASSERT_EQ(item.items.size(), 1u);
    EXPECT_FALSE(item.items[0].slot);
    EXPECT_EQ(item.items[0].record, sword.record);
}

TEST_F(ItemLibraryTest, TheFilterFindsItemsByEveryWordTheyAreKnownBy) {
    const auto library = ReadItemLibrary(dir_);
    ASSERT_TRUE(library);
    struct Case {
        std::string_view filter;
        std::size_t items;
    };
    const Case cases[] = {
        {"", 31},
        {"stormshield", 1},
        {"unique", 2},       // Ring of Engagement, Stormshield
        {"\"of haste\"", 2}, // the hero's sword and its item file
        {"haste sword.itm", 1},
        {"KING'S", 2},
        {"\"haste of\"", 0},
        {"error", 1},
        {"warning", 1},
        {"never-dropped", 1},
        {"CurrentDurability", 1}, // a finding's field: the odd helm's durability past its maximum
        {"potion", 10}, // two in the inventory, eight on the belt
        {"helm", 4},    // the lion's helm, the saintly cap, the odd helm and the helm in its hand
        {"ghost", 2},
        {"ghost dagger", 1},
        {"mules", 3}, // a folder's name
        {"  gold   ", 1},
        {"\"heavy armor\"", 1},
        {"belt3", 1},
        {"\"item file\"", 1}, // as the list's Where column says it: sword.ITM
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter));
        const LibraryFilter filter = ParseLibraryFilter(c.filter);
        std::size_t passed = 0;
        for (const LibraryFile& f : library->files)
            for (const LibraryEntry& e : f.items) passed += Passes(f, e, filter);
        EXPECT_EQ(passed, c.items);
    }
    // An item is found by its affix's words whatever its own name says: a Breast Plate of the Fox
    // renamed "Shield".
    ItemDesign fox;
    fox.classCode = 65;
    fox.quality = ItemQuality::Magic;
    fox.suffix = FindAffixes(false, "the fox").at(0);
    fox.level = 5;
    std::vector<int> rolls;
    for (const Roll& r : RollsOf(fox)) rolls.push_back(r.max);
    ItemBytes renamed = MakeGameItem(fox, rolls);
    StoreItemName(ItemView(renamed).Name(Field::FinalItemName), "Shield");
    StoreItemName(ItemView(renamed).Name(Field::OriginalItemName), "Shield");
    const std::string words = SearchWords(renamed, IdentifyItem(renamed), std::nullopt, false, {});
    EXPECT_NE(words.find("of the fox"), std::string::npos) << words;
}

TEST_F(ItemLibraryTest, ReadingAgainSeesEveryChangeOfAFilesBytes) {
    const auto first = ReadItemLibrary(dir_);
    ASSERT_TRUE(first);
    // Another item of the same size, written with the same time (as on a file system whose times
    // are too coarse to tell): read again all the same.
    const auto time = fs::last_write_time(dir_ / "sword.ITM");
    CharacterImage image;
    const auto hero = Read(dir_ / "hero.CHA");
    std::copy(hero.begin(), hero.end(), image.AllBytes().begin());
    ASSERT_FALSE(
        WriteItemFile(dir_ / "sword.ITM", "sword.ITM", image.Record(BodySlotOffset(BodySlot::Shield)))
    );
    fs::last_write_time(dir_ / "sword.ITM", time);
    // A file that appeared is read; one removed is gone; the rest are as they were.
    fs::copy_file(dir_ / "hero.CHA", dir_ / "mules/twin.CHA");
    fs::remove(dir_ / "broken.CHA");
    const auto again = ReadItemLibrary(dir_, &*first);
    ASSERT_TRUE(again);
    EXPECT_EQ(
        Shown(*again), (std::vector<std::string>{"hero.CHA", "mules/odd.cha", "mules/twin.CHA", "sword.ITM"})
    );
    EXPECT_EQ(File(*again, "sword.ITM").items[0].name, "Stormshield");
    EXPECT_EQ(again->ItemCount(), 27u + 3u + 27u + 1u);
    EXPECT_EQ(File(*again, "hero.CHA").items[4].record, File(*first, "hero.CHA").items[4].record);
    EXPECT_EQ(File(*again, "mules/twin.CHA").items[4].name, "King's Long Sword of haste");
}

TEST_F(ItemLibraryTest, AFileThatChangesWhileTheFolderIsReadIsReadAsItIsThen) {
    std::vector<std::pair<std::size_t, std::size_t>> steps;
    const auto library = ReadItemLibrary(dir_, nullptr, [&](std::size_t done, std::size_t total) {
        steps.emplace_back(done, total);
        if (done == 1) {
            // broken.CHA is read; hero.CHA is cut short and sword.ITM removed before their turn.
            fs::resize_file(dir_ / "hero.CHA", 100);
            fs::remove(dir_ / "sword.ITM");
        }
        return true;
    });
    ASSERT_TRUE(library);
    EXPECT_EQ(steps.front(), (std::pair<std::size_t, std::size_t>{0, 4}));
    EXPECT_EQ(steps.back(), (std::pair<std::size_t, std::size_t>{4, 4}));
    const LibraryFile& hero = File(*library, "hero.CHA");
    ASSERT_TRUE(hero.failure);
    EXPECT_EQ(hero.failure->why.id, MessageId::NotACharacterFile);
    EXPECT_TRUE(hero.items.empty());
    ASSERT_TRUE(File(*library, "sword.ITM").failure);
    EXPECT_TRUE(File(*library, "sword.ITM").failure->error);
    EXPECT_EQ(File(*library, "mules/odd.cha").items.size(), 3u);
    // Stopped: nothing is handed back.
    EXPECT_FALSE(ReadItemLibrary(dir_, nullptr, [](std::size_t done, std::size_t) { return done < 2; }));
}

// An item dropped on a character of the library: into its inventory's first free place, the file
// written with its backup; a file that is no character is left as it was.
TEST_F(ItemLibraryTest, AnItemPutIntoACharacterFileTakesItsFirstFreePlace) {
    const auto heroBefore = Read(dir_ / "hero.CHA");
    const auto swordFile = ReadItemLibrary(dir_ / "sword.ITM");
    ASSERT_TRUE(swordFile && swordFile->files.size() == 1);
    const ItemBytes sword = swordFile->files[0].items.at(0).record;
    const auto into = [&](const fs::path& file) {
        FileMove move;
        move.item = sword;
        move.to = file;
        move.keepBackup = true;
        return MoveBetweenFiles(move);
    };
    const FileMoveOutcome put = into(dir_ / "mules/odd.cha");
    ASSERT_TRUE(put) << static_cast<int>(put.result);
    EXPECT_EQ(SlotName(put.arrived), "inv2"); // odd.cha holds one inventory item
    const auto after = Read(dir_ / "mules/odd.cha");
    CharacterImage image;
    std::copy(after.begin(), after.end(), image.AllBytes().begin());
    EXPECT_EQ(image.InventoryCount(), 2);
    const auto placed = image.Record(InventoryOffset(2));
    EXPECT_TRUE(std::equal(placed.begin(), placed.end(), sword.begin()));
    EXPECT_EQ(Read(dir_ / "mules/odd.cha.bak"), Read(QUILLMARROW_EXAMPLES "/odd.CHA"));

    const FileMoveOutcome refused = into(dir_ / "broken.CHA");
    EXPECT_EQ(refused.result, FileMoveOutcome::Result::NotACharacter);
    EXPECT_EQ(refused.size, 5u);
    EXPECT_EQ(Read(dir_ / "broken.CHA"), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(fs::exists(dir_ / "broken.CHA.bak"));
    EXPECT_EQ(Read(dir_ / "hero.CHA"), heroBefore);
}


// The game's saves beside the character files: a stash's items with their stash and page, found by
// "stash", "multiplayer" and "page 2"; a hero's items by their slots; a Hellfire save named.
TEST_F(ItemLibraryTest, SavesOfTheGameAreListedWithTheirStashAndPage) {
    const auto made = [](int classCode) { return test::MadeBase(classCode, 30); };
    Stash sp, mp;
    ASSERT_TRUE(PutIntoStash(sp, made(151)).put);
    mp.shownPage = 1;
    ASSERT_TRUE(PutIntoStash(mp, made(53)).put);
    SaveArchive archive;
    ASSERT_TRUE(PutSaveFile(archive, "spstashitems", EncipherSaveFile(SerializeStash(sp), kSinglePlayerPassword)));
    ASSERT_TRUE(PutSaveFile(archive, "mpstashitems", EncipherSaveFile(SerializeStash(mp), kMultiplayerPassword)));
    Write("stash.sv", WriteSaveArchive(archive));
    Write("single_0.hsv", WriteSaveArchive(archive));
    const auto library = ReadItemLibrary(dir_);
    ASSERT_TRUE(library);
    const LibraryFile& stash = File(*library, "stash.sv");
    EXPECT_TRUE(stash.stash);
    EXPECT_FALSE(stash.character);
    ASSERT_EQ(stash.items.size(), 2u);
    EXPECT_EQ(stash.items[0].stash, (StashLocation{false, 0, 0}));
    EXPECT_EQ(stash.items[1].stash, (StashLocation{true, 0, 1}));
    EXPECT_EQ(stash.items[1].name, "Great Helm");
    const LibraryFile& hellfire = File(*library, "single_0.hsv");
    ASSERT_TRUE(hellfire.failure);
    EXPECT_EQ(hellfire.failure->why.id, MessageId::HellfireSave);
    for (const auto& [words, count] :
         {std::pair{"stash", 2}, std::pair{"multiplayer", 1}, std::pair{"\"single player\" ring", 1},
          std::pair{"\"page 2\"", 1}, std::pair{"stash.sv helm", 1}}) {
        const LibraryFilter filter = ParseLibraryFilter(words);
        int passed = 0;
        for (const LibraryEntry& e : stash.items) passed += Passes(stash, e, filter);
        EXPECT_EQ(passed, count) << words;
    }
}

} // namespace
} // namespace qm
