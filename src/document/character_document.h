// A character document: the image of one character file and all of its life in the editor. Its
// name (always absolute), the history of its changes and the saved point, the backups kept this
// run, and what the file on disk was when last loaded or saved, to tell when another program
// changed it. The window shows a document; every change reaches the image through Apply, Undo
// and Redo, and every save through Save.
#pragma once

#include "document/history.h"
#include "model/character_image.h"
#include "platform/file_io.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace qm {

// What a save did. A save that did not get to the write changed nothing on disk.
struct SaveOutcome {
    enum class Result : std::uint8_t {
        Saved,
        Locked,       // another program held the lock for more than its wait
        BackupFailed, // the backup could not be written: nothing was saved
        WriteFailed,  // the file is as it was
    };
    Result result = Result::Saved;
    IoError error;
    std::filesystem::path backup; // the backup this save kept, if it kept one
    // The backup's name was cut short to fit the system's limit: the user is told where it is.
    bool backupNameShortened = false;

    explicit operator bool() const { return result == Result::Saved; }
};

// The one way a character image is written to its file, by the editor and the command line: with
// keepBackup the file as it is is kept as its backup first, then the header is written and the
// file replaced in one step. The caller holds the file's change lock. A failed write leaves the
// file as it was and removes a backup that was made for it.
SaveOutcome WriteCharacterFile(const std::filesystem::path& file, CharacterImage& image, bool keepBackup);
// The same routine for any whole file the editor writes (a save of the game): backup, then the
// file replaced in one step, or left as it was.
SaveOutcome
WriteWholeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, bool keepBackup);

// What a file on disk is, to tell when another program changed it.
struct DiskState {
    bool exists = false;
    std::vector<std::uint8_t> bytes; // up to 1 MiB, far more than a character file
    friend bool operator==(const DiskState&, const DiskState&) = default;
};
DiskState DiskStateOf(const std::filesystem::path& file);

// Tells whoever shows a document when its file may have changed on disk: the window implements it
// with the system's file notices, and then asks the document (LookAtDisk) what changed.
class FileWatch {
public:
    virtual ~FileWatch() = default;
    // Watches this file from now on, in place of any other; an empty name watches nothing.
    virtual void Watch(const std::filesystem::path& file) = 0;
};

// What shows one record of the document for editing (the window's panel).
struct RecordEditor {
    // The record as the editor would store it now, over the stored one. Its edit is pending until
    // the document stores it as a step.
    std::function<ItemBytes(std::span<const std::uint8_t, kItemSize> stored)> record;
    // Shows a record a command made of the one it holds: its edit is pending as a typed one is.
    std::function<void(const ItemBytes& record)> show;

    explicit operator bool() const { return bool(record); }
};

// A command's change of the record the editor shows, made from that record.
struct RecordMake {
    enum class When : std::uint8_t {
        Now,         // a step of its own, made from the stored record after the pending edit's step
        AtNextStore, // made from what the editor holds and put into it: its next store is the step
    };
    std::string name; // the step's name, "Make Gold on Helm"
    std::function<ItemBytes(std::span<const std::uint8_t, kItemSize> record)> make;
    When when = When::Now;
};

class CharacterDocument {
public:
    // A blank character whose file name is where the Load dialog starts; saving it needs a name
    // chosen by the user first.
    explicit CharacterDocument(const std::filesystem::path& fileName = {});

    const CharacterImage& Image() const { return image_; }
    const std::filesystem::path& FileName() const { return fileName_; }
    // Whether a save may write to FileName(): a file was loaded or saved under it.
    bool SaveTargetChosen() const { return saveTargetChosen_; }

    // Where the Load dialog starts, before any file was loaded.
    void SetStartingName(const std::filesystem::path& fileName);

    // Reads the whole file or nothing: a file that fails half-way changes nothing. A loaded file
    // starts a new history at its saved point.
    IoError Load(const std::filesystem::path& file);

    // A character that is not the document's to write (a save of the game, shown as one): a new
    // history and nothing to save. Its changes are refused until it is saved under a name of its
    // own (offered: where a save starts), which makes it an ordinary document.
    void ShowReadOnly(
        const CharacterImage& image, const std::filesystem::path& source, const std::filesystem::path& offered
    );
    bool ReadOnly() const { return !readOnlySource_.empty(); }
    const std::filesystem::path& ReadOnlySource() const { return readOnlySource_; }

    // The image changed by a named step, after the editor's pending edit as a step of its own;
    // the change is applied here. False, changing nothing, while the document is read-only.
    bool Apply(HistoryStep step);
    // A command's change of the record the editor shows (a maker's): a step at once, or the editor's
    // pending edit until its next store. A change that changes nothing is no step.
    bool Apply(const RecordMake& change);
    // The change taken back or done again, applied here (the pending edit stored first); null
    // when there is none.
    const ImageChange* Undo();
    const ImageChange* Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // The step Undo takes back: the pending edit, where there is one.
    std::string UndoName() const;
    std::string RedoName() const { return history_.RedoName(); }
    std::size_t StepCount() const { return history_.StepCount(); }
    // Away from the saved point, or an edit pending.
    bool IsModified() const { return !history_.IsClean() || EditPending(); }
    // The character as it is now has nothing to save, and no history.
    void ForgetHistory();

    // ---- the pending edit ----
    // The editor that shows a record; none: nothing is ever pending.
    void SetEditor(RecordEditor editor) { editor_ = std::move(editor); }
    // The editor shows the record at `record` anew: what it would store now is no edit. Its typed
    // edits make a step of typedName; typed edits of one record one after another are one step.
    void ShowInEditor(std::size_t record, std::string typedName);
    std::size_t EditedRecord() const { return edited_; }
    // The editor holds what it did not hold when it showed the record.
    bool EditPending() const;
    // The record as a store writes it now: the editor's, but a number it did not change keeps its
    // stored value (one the editor brought into its bounds when it showed the record is no edit);
    // names are always the editor's, which writes them by the name rule.
    ItemBytes StoredRecord() const;
    // Writes the editor's record into the image: an edit as its step, else what the editor writes
    // of a record unedited (the name marker in its name fields) as no step and no unsaved change.
    void StoreEdit();

    // Saves to FileName() under its change lock. keepBackup: the first save over a file in a
    // document's life keeps the file as it was as NAME.bak.
    SaveOutcome Save(bool keepBackup);
    // Saves under another name, which becomes the document's only when the save succeeded.
    SaveOutcome SaveAs(const std::filesystem::path& file, bool keepBackup);

    // The file on disk against what it was when last loaded, saved or accepted.
    enum class DiskNews : std::uint8_t {
        Same,
        Removed,     // removed or renamed; a save makes it again
        Changed,     // another program wrote a version not seen before
        ChangedSeen, // the version the user was last asked about
    };
    DiskNews LookAtDisk();
    // A version another program wrote, which a save must not overwrite without asking.
    bool ChangedOnDisk() const;
    // The user knows of the version on disk: the next save overwrites it.
    void AcceptDiskVersion() { noted_ = DiskStateOf(fileName_); }
    // The watch follows the file's name after a load and a save.
    void SetWatch(FileWatch* watch) { watch_ = watch; }

private:
    void NoteDisk();
    ItemBytes EditorRecord() const;

    CharacterImage image_;
    std::filesystem::path fileName_;
    std::filesystem::path readOnlySource_; // what a read-only document shows
    bool saveTargetChosen_ = false;
    History history_;
    DiskState noted_;
    std::optional<DiskState> asked_;           // the version on disk the user was last asked about
    std::set<std::filesystem::path> backedUp_; // files whose first save kept a backup, by real name
    FileWatch* watch_ = nullptr;
    RecordEditor editor_;
    std::size_t edited_ = 0;  // the record the editor shows
    ItemBytes baseline_{};    // what the editor would have stored unedited when it showed it
    std::string typedName_;   // the step typed edits make
    std::string commandName_; // the step a command that filled the editor makes, if it did
};

} // namespace qm
