// The character document.
#include "document/character_document.h"

#include "model/item_record.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace qm {

namespace fs = std::filesystem;

// WriteHeader changes the image itself, so it must run before the bytes are handed on, and the new
// header stays in memory even if the write fails.
SaveOutcome WriteCharacterFile(const fs::path& file, CharacterImage& image, bool keepBackup) {
    image.WriteHeader();
    return WriteWholeFile(file, image.AllBytes(), keepBackup);
}

SaveOutcome WriteWholeFile(const fs::path& file, std::span<const std::uint8_t> bytes, bool keepBackup) {
    SaveOutcome outcome;
    const fs::path backup = BackupPathFor(file);
    std::error_code ec;
    // Looked up before the backup is written; afterwards an older backup could not be told from
    // the one made now.
    const bool hadBackup = fs::exists(backup, ec);
    if (keepBackup) {
        if (const IoError error = WriteBackupOf(file, backup)) {
            outcome.result = SaveOutcome::Result::BackupFailed;
            outcome.error = error;
            outcome.backup = backup;
            return outcome;
        }
        outcome.backup = backup;
        // The full name would be the file's own with ".bak" added; any other name from
        // BackupPathFor counts as shortened.
        fs::path plain = file;
        plain += ".bak";
        outcome.backupNameShortened = backup.filename() != plain.filename();
    }
    if (const IoError error = WriteFileReplacing(file, {bytes})) {
        // The file is as it was: a backup made for this write is not left behind.
        if (keepBackup && !hadBackup) fs::remove(backup, ec);
        outcome.result = SaveOutcome::Result::WriteFailed;
        outcome.error = error;
        // Cleared even where an older backup remains, since the outcome names only a backup that
        // this save kept.
        outcome.backup.clear();
        return outcome;
    }
    return outcome;
}

DiskState DiskStateOf(const fs::path& file) {
    DiskState state;
    // Any read error counts as no file. Bytes read before the error are dropped, so that two such
    // states compare equal.
    if (file.empty() || ReadWholeFile(file, std::size_t{1} << 20, state.bytes)) {
        state.bytes.clear();
        return state;
    }
    state.exists = true;
    return state;
}

namespace {
// An empty name stays empty, since it stands for no file; a name that cannot be resolved is used
// as given.
fs::path Absolute(const fs::path& file) {
    if (file.empty()) return file;
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    return ec ? file : absolute;
}
} // namespace

CharacterDocument::CharacterDocument(const fs::path& fileName) : fileName_(Absolute(fileName)) {}

void CharacterDocument::SetStartingName(const fs::path& fileName) {
    fileName_ = Absolute(fileName);
    saveTargetChosen_ = false;
}

IoError CharacterDocument::Load(const fs::path& file) {
    CharacterImage::Bytes buffer{};
    if (const IoError error = ReadFileAt(file, 0, buffer)) return error;
    // The image is replaced before ForgetHistory, which takes the new baseline from the record now
    // in it. An edit pending from the previous file is dropped, not stored.
    image_.AllBytes() = buffer;
    fileName_ = Absolute(file);
    saveTargetChosen_ = true;
    readOnlySource_.clear();
    // Another file's history does not apply, and what the editor holds is no edit of this one.
    ForgetHistory();
    NoteDisk();
    if (watch_) watch_->Watch(fileName_);
    return {};
}

void CharacterDocument::ShowReadOnly(
    const CharacterImage& image, const fs::path& source, const fs::path& offered
) {
    image_ = image;
    fileName_ = Absolute(offered);
    // A source that is not empty is what makes the document read-only, so callers must pass one.
    readOnlySource_ = Absolute(source);
    saveTargetChosen_ = false;
    ForgetHistory();
    // An empty state equals that of a missing file, so nothing of the earlier file is compared any
    // more.
    noted_ = {};
    asked_.reset();
    if (watch_) watch_->Watch({});
}

void CharacterDocument::ForgetHistory() {
    history_.Clear();
    baseline_ = EditorRecord();
    commandName_.clear();
}

// StoreEdit goes first, so that a pending edit becomes an earlier step and can be undone
// separately. An empty change returns true because it was not refused, though no step is made.
bool CharacterDocument::Apply(HistoryStep step) {
    if (ReadOnly()) return false;
    StoreEdit();
    if (step.change.Empty()) return true;
    ApplyChange(image_, step.change, true);
    history_.Push(std::move(step));
    return true;
}

bool CharacterDocument::Apply(const RecordMake& change) {
    if (ReadOnly()) return false;
    if (change.when == RecordMake::When::Now) {
        // Stored before the change is built, so that make sees the typed values and RecordChange
        // compares against the image that holds them.
        StoreEdit();
        const ItemBytes made = change.make(image_.Record(edited_));
        return Apply({change.name, RecordChange(image_, edited_, made), std::nullopt});
    }
    // The pending edit is not stored first here: typed values still in the editor become part of
    // the command's step and go under its name.
    const ItemBytes shown = EditorRecord();
    const ItemBytes made = change.make(shown);
    if (made == shown || !editor_) return true;
    editor_.show(made);
    commandName_ = change.name; // no typed edit joins it
    return true;
}

// ---- the pending edit ----

ItemBytes CharacterDocument::EditorRecord() const {
    const auto stored = image_.Record(edited_);
    if (editor_) return editor_.record(stored);
    ItemBytes record{};
    std::copy(stored.begin(), stored.end(), record.begin());
    return record;
}

// The record number is set before EditorRecord reads it. An edit still pending on the previous
// record is not stored here, so callers must store it first to keep it.
void CharacterDocument::ShowInEditor(std::size_t record, std::string typedName) {
    edited_ = record;
    typedName_ = std::move(typedName);
    commandName_.clear();
    baseline_ = EditorRecord();
}

bool CharacterDocument::EditPending() const {
    return editor_ && EditorRecord() != baseline_;
}

ItemBytes CharacterDocument::StoredRecord() const {
    const auto stored = image_.Record(edited_);
    ItemBytes record = EditorRecord();
    for (const FieldDesc& f : kItemFields) {
        if (f.kind == FieldKind::Text) continue;
        const auto at = record.begin() + f.offset;
        // If a stored 300 is shown as 255 and left alone, editor and baseline both hold 255 and
        // the 300 is kept; if 200 is typed, the bytes differ and 200 is written.
        if (std::equal(at, at + f.size, baseline_.begin() + f.offset))
            std::copy_n(stored.begin() + f.offset, f.size, at);
    }
    return record;
}

void CharacterDocument::StoreEdit() {
    if (!editor_ || ReadOnly()) return;
    const ItemBytes shown = EditorRecord();
    const bool edited = shown != baseline_;
    // Must be worked out before baseline_ is moved on: StoredRecord compares with the old
    // baseline, and with the new one every number would look untouched and the edit would be lost.
    const ItemBytes after = StoredRecord();
    const auto stored = image_.Record(edited_);
    const bool changed = !std::equal(stored.begin(), stored.end(), after.begin());
    baseline_ = shown;
    // Typed edits carry the record's number so that the history can join them; a command's step
    // carries none. The command's name is used up here even if nothing changed, so it cannot stick
    // to a later typed edit.
    const bool typed = commandName_.empty();
    std::string name = typed ? typedName_ : std::move(commandName_);
    commandName_.clear();
    if (!changed) return;
    ImageChange change = RecordChange(image_, edited_, after);
    ApplyChange(image_, change, true);
    if (edited)
        history_.Push({std::move(name), std::move(change), typed ? std::optional(edited_) : std::nullopt});
}

// Picks the name by the same rule as StoreEdit, which will turn the pending edit into that step.
std::string CharacterDocument::UndoName() const {
    if (EditPending()) return commandName_.empty() ? typedName_ : commandName_;
    return history_.UndoName();
}

// Storing first makes a pending edit the newest step, and so the one taken back.
const ImageChange* CharacterDocument::Undo() {
    StoreEdit();
    const HistoryStep* step = history_.Undo();
    if (!step) return nullptr;
    ApplyChange(image_, step->change, false);
    return &step->change;
}

const ImageChange* CharacterDocument::Redo() {
    StoreEdit();
    const HistoryStep* step = history_.Redo();
    if (!step) return nullptr;
    ApplyChange(image_, step->change, true);
    return &step->change;
}

SaveOutcome CharacterDocument::Save(bool keepBackup) {
    StoreEdit(); // a save writes what the editor holds
    // From here to the replacement no other writer gets in.
    FileChangeLock lock;
    // The pending edit has been stored by now and stays a step even if the lock is not obtained.
    if (!lock.Acquire(fileName_)) return {SaveOutcome::Result::Locked, {}, {}, false};
    // The first save over a file in this document's life keeps it, by its real name: a file
    // reached through a link, or by two names, is kept once.
    std::error_code ec;
    // Fails for a file that does not exist yet; ec then rules out a backup, as there is nothing to
    // keep.
    const fs::path real = fs::canonical(fileName_, ec);
    const bool backup = keepBackup && !ec && fs::is_regular_file(real, ec) && !backedUp_.contains(real);
    SaveOutcome outcome = WriteCharacterFile(fileName_, image_, backup);
    if (!outcome) return outcome;
    // Noted only after a successful save, so a failed one does not use up the single backup.
    if (backup) backedUp_.insert(real);
    history_.SetClean(); // the history stays: a save is a point in it, not its end
    saveTargetChosen_ = true;
    // Taken after the write, so the document's own save is not later reported as another program's
    // change.
    NoteDisk();
    if (watch_) watch_->Watch(fileName_);
    return outcome;
}

SaveOutcome CharacterDocument::SaveAs(const fs::path& file, bool keepBackup) {
    const fs::path previous = fileName_;
    const bool previousChosen = saveTargetChosen_;
    fileName_ = Absolute(file);
    // Cleared before Save, because StoreEdit does nothing while the document is read-only; a
    // failed save puts it back.
    const fs::path readOnlySource = std::exchange(readOnlySource_, {});
    SaveOutcome outcome = Save(keepBackup);
    if (!outcome) {
        readOnlySource_ = readOnlySource;
        // A name that cannot be written must not make every later save fail the same way.
        fileName_ = previous;
        saveTargetChosen_ = previousChosen;
    }
    return outcome;
}

void CharacterDocument::NoteDisk() {
    noted_ = DiskStateOf(fileName_);
    asked_.reset();
}

// A removal is noted at once, so it is reported a single time and the next look gives Same. A
// changed version goes only into asked_: looking again gives ChangedSeen, and ChangedOnDisk stays
// true until a load, a save or AcceptDiskVersion.
CharacterDocument::DiskNews CharacterDocument::LookAtDisk() {
    DiskState now = DiskStateOf(fileName_);
    if (now == noted_) return DiskNews::Same;
    if (!now.exists) {
        noted_ = std::move(now);
        return DiskNews::Removed;
    }
    if (asked_ == now) return DiskNews::ChangedSeen;
    asked_ = std::move(now);
    return DiskNews::Changed;
}

// A removed file does not count as changed, since a save would overwrite nothing.
bool CharacterDocument::ChangedOnDisk() const {
    const DiskState now = DiskStateOf(fileName_);
    return now.exists && now != noted_;
}

} // namespace qm
