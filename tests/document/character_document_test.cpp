// The character document without a window: load, change, undo, save, backups, the file changed
// on disk, relative names; and the history's joins, limit and saved point.
#include "document/character_document.h"
#include "platform/file_io_fixture.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::FileIoTest;
namespace fs = std::filesystem;

std::vector<std::uint8_t> CharacterBytes(std::uint8_t fill) {
    std::vector<std::uint8_t> bytes(kImageSize, fill);
    return bytes;
}

ItemBytes RecordOf(std::uint8_t fill) {
    ItemBytes record{};
    record.fill(fill);
    return record;
}

// A typed edit of one record, as the window stores it.
HistoryStep TypedEdit(const CharacterImage& image, std::size_t record, std::uint8_t fill) {
    return {"Edit", RecordChange(image, record, RecordOf(fill)), record};
}

using CharacterDocumentTest = FileIoTest;

TEST_F(CharacterDocumentTest, LoadsChangesUndoesAndSavesWithOneBackup) {
    const fs::path file = Write("hero.CHA", CharacterBytes(0x41));
    CharacterDocument doc;
    ASSERT_FALSE(doc.Load(file));
    EXPECT_TRUE(doc.SaveTargetChosen());
    EXPECT_FALSE(doc.IsModified());
    const std::size_t helm = BodySlotOffset(BodySlot::Helm);
    doc.Apply({"Paste Over Helm", RecordChange(doc.Image(), helm, RecordOf(7)), std::nullopt});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoName(), "Paste Over Helm");
    EXPECT_EQ(doc.Image().Record(helm)[0], 7);

    ASSERT_NE(doc.Undo(), nullptr);
    EXPECT_EQ(doc.Image().Record(helm)[0], 0x41);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.RedoName(), "Paste Over Helm");
    ASSERT_NE(doc.Redo(), nullptr);
    EXPECT_EQ(doc.Redo(), nullptr);

    ASSERT_TRUE(doc.Save(true));
    EXPECT_FALSE(doc.IsModified());
    // The file: the header over its first 20 bytes, the helm as changed; the backup: as loaded.
    const auto saved = Read(file);
    ASSERT_EQ(saved.size(), kImageSize);
    // "DIABLO CHAR FILE\r\n1\x1A"
    EXPECT_EQ(saved[0], 0x44);
    EXPECT_EQ(saved[16], 0x0D);
    EXPECT_EQ(saved[19], 0x1A);
    EXPECT_EQ(saved[20], 0x41);
    EXPECT_EQ(saved[helm], 7);
    EXPECT_EQ(saved[helm - 1], 0x41);
    fs::path backup = file;
    backup += ".bak";
    EXPECT_EQ(Read(backup), CharacterBytes(0x41));

    // A second save in the document's life keeps the first backup as it is.
    doc.Apply({"Paste Over Helm", RecordChange(doc.Image(), helm, RecordOf(8)), std::nullopt});
    ASSERT_TRUE(doc.Save(true));
    EXPECT_EQ(Read(backup), CharacterBytes(0x41));
    EXPECT_EQ(Read(file)[helm], 8);
    // The history stays after a save: undo goes back past it, and the file is then unsaved.
    doc.Undo();
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(CharacterDocumentTest, AFailedLoadChangesNothingAndNamesAreAbsolute) {
    const fs::path file = Write("hero.CHA", CharacterBytes(0x41));
    Write("short.CHA", std::vector<std::uint8_t>(100, 0x55));
    CharacterDocument doc;
    ASSERT_FALSE(doc.Load(file));
    doc.Apply({"Paste", RecordChange(doc.Image(), BeltOffset(1), RecordOf(9)), std::nullopt});
    EXPECT_EQ(doc.Load(dir_ / "short.CHA").kind, IoErrorKind::ReadBeyondEnd);
    EXPECT_EQ(doc.Load(dir_ / "none.CHA").kind, IoErrorKind::NotFound);
    EXPECT_EQ(doc.FileName(), file);
    EXPECT_EQ(doc.Image().Record(BeltOffset(1))[0], 9);
    EXPECT_TRUE(doc.IsModified());

    // A relative name is made absolute against the working folder of the load: a later change of
    // folder does not move the save.
    const fs::path before = fs::current_path();
    fs::current_path(dir_);
    ASSERT_FALSE(doc.Load("hero.CHA"));
    fs::create_directory(dir_ / "elsewhere");
    fs::current_path(dir_ / "elsewhere");
    EXPECT_TRUE(doc.FileName().is_absolute());
    EXPECT_EQ(fs::canonical(doc.FileName()), fs::canonical(file));
    doc.Apply({"Paste", RecordChange(doc.Image(), BeltOffset(1), RecordOf(3)), std::nullopt});
    EXPECT_TRUE(doc.Save(false));
    fs::current_path(before);
    EXPECT_EQ(Read(file)[BeltOffset(1)], 3);
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere" / "hero.CHA"));
}

TEST_F(CharacterDocumentTest, ASaveUnderANameThatFailsKeepsTheOldName) {
    const fs::path file = Write("hero.CHA", CharacterBytes(0x41));
    CharacterDocument doc;
    ASSERT_FALSE(doc.Load(file));
    const SaveOutcome failed = doc.SaveAs(dir_ / "missing" / "other.CHA", true);
    EXPECT_EQ(failed.result, SaveOutcome::Result::WriteFailed);
    EXPECT_EQ(doc.FileName(), file);
    ASSERT_TRUE(doc.SaveAs(dir_ / "other.CHA", true));
    EXPECT_EQ(doc.FileName(), dir_ / "other.CHA");
    // A new file has nothing to keep.
    EXPECT_FALSE(fs::exists(dir_ / "other.CHA.bak"));

    // A document that loaded nothing may not write over the name it started with.
    CharacterDocument blank(dir_ / "start.CHA");
    EXPECT_FALSE(blank.SaveTargetChosen());
}

// A save of the game shown as a character takes no change and never writes its file; saved under
// a name of its own it is an ordinary document, and a save that fails leaves it read-only.
TEST_F(CharacterDocumentTest, AReadOnlyCharacterTakesNoChangeUntilSavedUnderANameOfItsOwn) {
    const fs::path save = Write("single_0.sv", {1, 2, 3});
    CharacterImage image;
    image.AllBytes()[BeltOffset(1)] = 7;
    CharacterDocument doc;
    doc.ShowReadOnly(image, save, dir_ / "single_0.CHA");
    EXPECT_TRUE(doc.ReadOnly());
    EXPECT_EQ(doc.ReadOnlySource(), save);
    EXPECT_FALSE(doc.SaveTargetChosen());
    EXPECT_FALSE(doc.IsModified());
    const std::size_t belt = BeltOffset(1);
    EXPECT_FALSE(doc.Apply({"Paste", RecordChange(doc.Image(), belt, RecordOf(9)), std::nullopt}));
    EXPECT_FALSE(doc.Apply(RecordMake{"Make Gold on Belt 1", [](auto) { return RecordOf(9); }}));
    EXPECT_EQ(doc.Image().AllBytes()[BeltOffset(1)], 7);
    EXPECT_EQ(doc.StepCount(), 0u);

    EXPECT_FALSE(doc.SaveAs(dir_ / "missing" / "ann.CHA", false));
    EXPECT_TRUE(doc.ReadOnly());
    ASSERT_TRUE(doc.SaveAs(dir_ / "ann.CHA", false));
    EXPECT_FALSE(doc.ReadOnly());
    EXPECT_EQ(Read(dir_ / "ann.CHA")[BeltOffset(1)], 7);
    EXPECT_EQ(Read(save), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(doc.Apply({"Paste", RecordChange(doc.Image(), belt, RecordOf(9)), std::nullopt}));
}

// A write that fails takes away only a backup made for it: one that was there before stays.
TEST_F(CharacterDocumentTest, AFailedWriteKeepsABackupThatWasThereBefore) {
    for (const bool hadBackup : {false, true}) {
        SCOPED_TRACE(hadBackup);
        const fs::path file = Write("hero.CHA", CharacterBytes(0x41));
        fs::remove(dir_ / "hero.CHA.bak");
        if (hadBackup) Write("hero.CHA.bak", CharacterBytes(0x42));
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read); // the replace fails
        CharacterImage image;
        const SaveOutcome failed = WriteCharacterFile(file, image, true);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(failed.result, SaveOutcome::Result::WriteFailed);
        EXPECT_EQ(Read(file), CharacterBytes(0x41));
        EXPECT_EQ(fs::exists(dir_ / "hero.CHA.bak"), hadBackup);
    }
}

TEST_F(CharacterDocumentTest, TellsAChangeOnDiskOnceForEachVersion) {
    const fs::path file = Write("hero.CHA", CharacterBytes(0x41));
    CharacterDocument doc;
    ASSERT_FALSE(doc.Load(file));
    EXPECT_EQ(doc.LookAtDisk(), CharacterDocument::DiskNews::Same);
    EXPECT_FALSE(doc.ChangedOnDisk());

    Write("hero.CHA", CharacterBytes(0x42));
    EXPECT_TRUE(doc.ChangedOnDisk());
    EXPECT_EQ(doc.LookAtDisk(), CharacterDocument::DiskNews::Changed);
    EXPECT_EQ(doc.LookAtDisk(), CharacterDocument::DiskNews::ChangedSeen);
    Write("hero.CHA", CharacterBytes(0x43)); // another version: told again
    EXPECT_EQ(doc.LookAtDisk(), CharacterDocument::DiskNews::Changed);

    // Accepted: a save may overwrite it; and the document's own save is no change by another.
    doc.AcceptDiskVersion();
    EXPECT_FALSE(doc.ChangedOnDisk());
    ASSERT_TRUE(doc.Save(false));
    EXPECT_EQ(doc.LookAtDisk(), CharacterDocument::DiskNews::Same);

    fs::remove(file);
    EXPECT_EQ(doc.LookAtDisk(), CharacterDocument::DiskNews::Removed);
    EXPECT_EQ(doc.LookAtDisk(), CharacterDocument::DiskNews::Same);
    EXPECT_FALSE(doc.ChangedOnDisk()); // nothing there to overwrite
}

TEST(History, TypedEditsOfOneRecordJoinAndOthersDoNot) {
    CharacterImage image;
    CharacterDocument doc;
    const std::size_t helm = BodySlotOffset(BodySlot::Helm);
    const std::size_t ring = BodySlotOffset(BodySlot::LeftRing);
    doc.Apply(TypedEdit(doc.Image(), helm, 1));
    doc.Apply(TypedEdit(doc.Image(), helm, 2));
    EXPECT_EQ(doc.StepCount(), 1u); // one record typed twice: one step
    doc.Apply(TypedEdit(doc.Image(), ring, 3));
    EXPECT_EQ(doc.StepCount(), 2u); // another record: a step of its own
    doc.Undo();
    EXPECT_EQ(doc.Image().Record(ring)[0], 0);
    EXPECT_EQ(doc.Image().Record(helm)[0], 2);
    doc.Undo();
    EXPECT_EQ(doc.Image().Record(helm)[0], 0);

    // A command's step never joins; a typed edit back to the bytes before drops its step.
    CharacterDocument other;
    other.Apply({"Paste", RecordChange(other.Image(), helm, RecordOf(5)), std::nullopt});
    other.Apply({"Paste", RecordChange(other.Image(), helm, RecordOf(6)), std::nullopt});
    EXPECT_EQ(other.StepCount(), 2u);
    other.Apply(TypedEdit(other.Image(), ring, 4));
    other.Apply(TypedEdit(other.Image(), ring, 0));
    EXPECT_EQ(other.StepCount(), 2u);
    EXPECT_EQ(other.UndoName(), "Paste");
}

// An editor as the window's panel is one: it shows armour class within 0..100 and writes its name
// fields every time; what the user typed is held in `typed`.
struct StandInEditor {
    std::optional<std::int64_t> typedArmor;
    std::optional<std::int64_t> typedDurability;
    ItemBytes operator()(std::span<const std::uint8_t, kItemSize> stored) const {
        ItemBytes record{};
        std::copy(stored.begin(), stored.end(), record.begin());
        WriteField(
            record, Field::ArmorClass,
            typedArmor.value_or(std::clamp<std::int64_t>(ReadField(stored, Field::ArmorClass), 0, 100))
        );
        if (typedDurability) WriteField(record, Field::MaxDurability, *typedDurability);
        record[kItemFields[std::size_t(Field::FinalItemName)].offset] = 'N';
        return record;
    }
    // A command's record shown: its durability as if typed.
    void Show(const ItemBytes& record) { typedDurability = ReadField(record, Field::MaxDurability); }
    RecordEditor Editor() {
        return {[this](auto stored) { return (*this)(stored); }, [this](const ItemBytes& r) { Show(r); }};
    }
};

TEST(PendingEdit, AValueShownWithinBoundsIsNoEditAndTypedEditsAreOneStepPerRecord) {
    CharacterDocument doc;
    const std::size_t helm = BodySlotOffset(BodySlot::Helm);
    const std::size_t ring = BodySlotOffset(BodySlot::LeftRing);
    doc.Apply({"Paste", RecordChange(doc.Image(), helm, RecordOf(0)), std::nullopt});
    ItemBytes stored{};
    WriteField(stored, Field::ArmorClass, 500); // beyond what the editor shows
    doc.Apply({"Paste", RecordChange(doc.Image(), helm, stored), std::nullopt});
    doc.ForgetHistory();
    StandInEditor editor;
    doc.SetEditor(editor.Editor());
    doc.ShowInEditor(helm, "Edit Helm");

    // Shown as 100, stored as 500: no edit, and a store keeps 500 and writes the name unasked.
    EXPECT_FALSE(doc.EditPending());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(ReadField(doc.StoredRecord(), Field::ArmorClass), 500);
    doc.StoreEdit();
    EXPECT_EQ(doc.StepCount(), 0u);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Image().Record(helm)[kItemFields[std::size_t(Field::FinalItemName)].offset], 'N');

    // A typed durability: pending, named, and the untouched armour class still keeps 500.
    editor.typedDurability = 60;
    EXPECT_TRUE(doc.EditPending());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoName(), "Edit Helm");
    doc.StoreEdit();
    editor.typedDurability = 70;
    doc.StoreEdit();
    EXPECT_EQ(doc.StepCount(), 1u); // typed twice into one record: one step
    EXPECT_EQ(ReadField(doc.Image().Record(helm), Field::MaxDurability), 70);
    EXPECT_EQ(ReadField(doc.Image().Record(helm), Field::ArmorClass), 500);

    // The box showing the bound, typed again, is no edit; another value is stored.
    editor.typedArmor = 100;
    doc.StoreEdit();
    EXPECT_EQ(ReadField(doc.Image().Record(helm), Field::ArmorClass), 500);
    editor.typedArmor = 99;
    doc.StoreEdit();
    EXPECT_EQ(ReadField(doc.Image().Record(helm), Field::ArmorClass), 99);
    EXPECT_EQ(doc.StepCount(), 1u);

    // Another record's typed edit is a step of its own.
    editor = {};
    doc.ShowInEditor(ring, "Edit Left Ring");
    editor.typedDurability = 5;
    doc.StoreEdit();
    EXPECT_EQ(doc.StepCount(), 2u);
    EXPECT_EQ(doc.UndoName(), "Edit Left Ring");
}

TEST(PendingEdit, IsStoredAsItsOwnStepBeforeUndoAndBeforeACommand) {
    const std::size_t helm = BodySlotOffset(BodySlot::Helm);
    StandInEditor editor;
    CharacterDocument doc;
    doc.SetEditor(editor.Editor());
    doc.ShowInEditor(helm, "Edit Helm");
    doc.StoreEdit(); // the name the editor writes: no step
    ASSERT_EQ(doc.StepCount(), 0u);

    // Undo takes back the pending edit, stored first.
    editor.typedDurability = 9;
    EXPECT_EQ(doc.UndoName(), "Edit Helm");
    ASSERT_NE(doc.Undo(), nullptr);
    EXPECT_EQ(ReadField(doc.Image().Record(helm), Field::MaxDurability), 0);
    editor = {};
    doc.ShowInEditor(helm, "Edit Helm");

    // A command that fills the editor names its step, which no typed edit joins; the stored
    // record waits for the store.
    doc.Apply(RecordMake{"Maximize Item on Helm", [](auto record) {
                             ItemBytes made = RecordOf(0);
                             std::copy(record.begin(), record.end(), made.begin());
                             WriteField(made, Field::MaxDurability, 40);
                             return made;
                         },
                         RecordMake::When::AtNextStore});
    EXPECT_EQ(editor.typedDurability, 40);
    EXPECT_EQ(ReadField(doc.Image().Record(helm), Field::MaxDurability), 0);
    EXPECT_EQ(doc.UndoName(), "Maximize Item on Helm");
    doc.StoreEdit();
    editor.typedDurability = 41;
    doc.StoreEdit();
    EXPECT_EQ(doc.StepCount(), 2u); // the undone step gave way to the command's
    EXPECT_EQ(doc.UndoName(), "Edit Helm");

    // A command's step comes after the pending edit, as a step of its own.
    editor.typedDurability = 42;
    doc.Apply(
        {"Paste Over Amulet", RecordChange(doc.Image(), BodySlotOffset(BodySlot::Amulet), RecordOf(3)),
         std::nullopt}
    );
    EXPECT_EQ(ReadField(doc.Image().Record(helm), Field::MaxDurability), 42);
    EXPECT_EQ(doc.UndoName(), "Paste Over Amulet");
    doc.Undo();
    EXPECT_EQ(doc.UndoName(), "Edit Helm");
    EXPECT_EQ(ReadField(doc.Image().Record(helm), Field::MaxDurability), 42);
}

TEST(History, NeitherJoinsIntoTheSavedPointNorKeepsItOnceDropped) {
    History history(3);
    CharacterImage image;
    const std::size_t helm = BodySlotOffset(BodySlot::Helm);
    history.Push(TypedEdit(image, helm, 1));
    history.SetClean();
    history.Push(TypedEdit(image, helm, 2)); // the saved point stays a point of its own
    EXPECT_EQ(history.StepCount(), 2u);
    EXPECT_FALSE(history.IsClean());
    history.Undo();
    EXPECT_TRUE(history.IsClean());

    // A new step after an undo drops the undone ones.
    history.Push({"A", RecordChange(image, helm, RecordOf(3)), std::nullopt});
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.StepCount(), 2u);

    // Past the limit the oldest step goes, and with it a saved point that lay before it: the
    // history can no longer come back to it.
    History short_(2);
    short_.Push({"A", RecordChange(image, helm, RecordOf(3)), std::nullopt});
    short_.Push({"B", RecordChange(image, helm, RecordOf(4)), std::nullopt});
    short_.Undo();
    short_.Undo();
    EXPECT_TRUE(short_.IsClean());
    short_.Redo();
    short_.Redo();
    short_.Push({"C", RecordChange(image, helm, RecordOf(5)), std::nullopt});
    EXPECT_EQ(short_.StepCount(), 2u);
    while (short_.Undo()) {
    }
    EXPECT_EQ(short_.RedoName(), "B");
    EXPECT_FALSE(short_.IsClean());
}

} // namespace
} // namespace qm
