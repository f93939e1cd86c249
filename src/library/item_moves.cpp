// Items moved and copied between characters.
#include "library/item_moves.h"

#include "items/item_identity.h"
#include "saves/game_save.h"

#include "items/game_items.h"
#include "model/inventory_layout.h"
#include "model/item_record.h"
#include "platform/file_io.h"

#include <algorithm>
#include <string>

namespace qm {

// The image is read but not altered: edits gather in a builder and leave through Take(), so a
// refusal at any step changes nothing and the caller decides when to apply the result.
std::variant<Arrival, Message> Arrive(
    const CharacterImage& image, std::span<const std::uint8_t, kItemSize> record,
    const std::optional<SlotRef>& slot, bool replace
) {
    ImageChangeBuilder change(image);
    const BaseItem* base = FindBase(ReadField(record, Field::ClassCode));
    if (slot) {
        if (slot->kind == SlotKind::Inventory) return Say(MessageId::InventoryTakesNoSlot);
        // An item whose class code finds no base item, or one that does not exist, skips the slot
        // check and is stored as it is.
        if (base && base->Exists())
            if (const auto problem = SlotProblem(*slot, *base)) return *problem;
        // With replace set, the old record is simply overwritten; it is not handed back, so a
        // caller who needs it must read it first.
        if (!replace && !IsEmptyItem(image.Record(slot->offset)))
            return Say(MessageId::SlotHolds, {SlotTitle(*slot)});
        change.SetRecord(slot->offset, record);
        return Arrival{change.Take(), *slot};
    }
    // Live records are numbered from 1 without gaps, so the next free one is the count plus one:
    // with 3 live records the item becomes number 4.
    const int number = image.LiveInventoryRecords() + 1;
    if (number < 1 || number > kInventorySlots) return Say(MessageId::InventoryFull);
    // Without a base item the size is unknown, and the item is placed as a single cell.
    const int columns = base ? base->inventoryWidth : 1, rows = base ? base->inventoryHeight : 1;
    const InventoryLayout layout = LayOutInventory(image, nullptr);
    // Coverage is stored row by row from 0, and a value of 0 means that no item lies on the cell.
    const auto free = [&](int column, int row) {
        return layout.coveredBy[static_cast<std::size_t>(row * kGridColumns + column)] == 0;
    };
    // The first place, row by row from the top, where all the item's cells are free.
    for (int top = 0; top + rows <= kGridRows; ++top)
        for (int left = 0; left + columns <= kGridColumns; ++left) {
            bool fits = true;
            for (int r = top; r < top + rows && fits; ++r)
                for (int c = left; c < left + columns && fits; ++c) fits = free(c, r);
            if (!fits) continue;
            // GridCellsOf takes the bottom row, not the top: an item 2 cells high found at top 0
            // passes row 1.
            for (const GridCellValue& g : GridCellsOf(number, left, top + rows - 1, {columns, rows}))
                change.SetGridCell(g.cell, g.value);
            change.SetRecord(InventoryOffset(number), record);
            change.SetInventoryCount(number);
            // The dereference relies on number having been checked against 1..kInventorySlots
            // above.
            return Arrival{change.Take(), *SlotAt(InventoryOffset(number))};
        }
    // Reached even when enough single cells are free, since the item needs one unbroken rectangle
    // and no other item is moved to make it.
    return Say(MessageId::NoRoomInInventory, {Value(std::to_string(columns)), Value(std::to_string(rows))});
}

// Like Arrive, this reads the unchanged image and returns the edits. The last live record fills
// the gap, so the records stay numbered from 1 without holes, which Arrive depends on for its next
// number.
ImageChange Depart(const CharacterImage& image, const SlotRef& slot) {
    ImageChangeBuilder change(image);
    const ItemBytes empty = EmptyItemRecord();
    const int count = image.LiveInventoryRecords();
    // Body and belt slots, and inventory records past the live count, have no part in the grid or
    // the count, so clearing the record is enough.
    if (slot.kind != SlotKind::Inventory || slot.number > count) {
        change.SetRecord(slot.offset, empty);
        return change.Take();
    }
    // With 5 live records and number 2 leaving, the cells of 2 become 0, the cells of 5 are
    // renumbered to 2, record 5 is copied over record 2, record 5 is emptied and the count becomes
    // 4. If number 5 itself leaves, there is nothing to renumber or copy.
    const int gone = slot.number, last = count;
    for (int k = 1; k <= kGridCells; ++k) {
        // A cell of an item holds either its number or GridRestOf of it; both marks must be
        // cleared or renumbered, or the grid would point at the wrong record.
        const std::uint8_t cell = image.GridCell(k);
        if (cell == gone || cell == GridRestOf(gone))
            change.SetGridCell(k, 0);
        else if (gone != last && cell == last)
            change.SetGridCell(k, static_cast<std::uint8_t>(gone));
        else if (gone != last && cell == GridRestOf(last))
            change.SetGridCell(k, GridRestOf(gone));
    }
    if (gone != last) change.SetRecord(slot.offset, image.Record(InventoryOffset(last)));
    change.SetRecord(InventoryOffset(last), empty);
    change.SetInventoryCount(count - 1);
    return change.Take();
}

namespace {

// A character file (its image) or the game's stash.sv read for a move, or why not.
struct Loaded {
    CharacterImage image;
    // Whether this holds a value decides the kind of file: Write produces a stash archive if it
    // does and a character file from image if it does not.
    std::optional<GameSave> save;
    // Set when an item enters or leaves that side, and passed to StashSaveBytes on writing.
    bool singleChanged = false, multiChanged = false;
    std::uintmax_t size = 0;

    // Needs a save with a stash, which ReadStash ensures on success. The side returned may itself
    // be empty.
    std::optional<Stash>& StashPart(bool multiplayer) {
        return multiplayer ? save->stash->multiplayer : save->stash->singlePlayer;
    }
};

FileMoveOutcome Refusal(const std::filesystem::path& file, Message why);

// Returns nothing on success and the finished failure otherwise. out.save is set last, so a
// refused file does not leave a save behind in out.
std::optional<FileMoveOutcome> ReadStash(const std::filesystem::path& file, Loaded& out) {
    using R = FileMoveOutcome::Result;
    FileMoveOutcome failed;
    failed.file = file;
    std::vector<std::uint8_t> bytes;
    if (const IoError error = ReadWholeFile(file, kMaxSaveSize, bytes)) {
        failed.result = R::Unreadable;
        failed.error = error;
        return failed;
    }
    GameSaveRead read = ReadGameSave(bytes, file.filename().string());
    if (!read.save) return Refusal(file, std::move(read.problem));
    if (!read.save->stash) return Refusal(file, Say(MessageId::HeroSaveReadOnly));
    out.save = std::move(read.save);
    out.size = bytes.size();
    return std::nullopt;
}

// Follows ReadStash's convention: no value means that out is ready to use.
std::optional<FileMoveOutcome> Read(const std::filesystem::path& file, bool anySize, Loaded& out) {
    using R = FileMoveOutcome::Result;
    FileMoveOutcome failed;
    failed.file = file;
    std::error_code ec;
    out.size = std::filesystem::file_size(file, ec);
    if (const IoError error = ReadFileAt(file, 0, out.image.AllBytes())) {
        // A file too short for an image fails by reading past its end; if its size is known, that
        // means the wrong kind of file rather than a read error.
        failed.result = error.kind == IoErrorKind::ReadBeyondEnd && !ec ? R::NotACharacter : R::Unreadable;
        failed.error = error;
        failed.size = out.size;
        return failed;
    }
    // Shorter files have already failed above, so this concerns longer ones. With anySize, a file
    // of 21100 bytes passes, and its last 36 bytes are not loaded.
    if (!ec && out.size != kImageSize && !anySize) {
        failed.result = R::NotACharacter;
        failed.size = out.size;
        return failed;
    }
    return std::nullopt;
}

FileMoveOutcome Refusal(const std::filesystem::path& file, Message why) {
    FileMoveOutcome out;
    out.result = FileMoveOutcome::Result::Refused;
    out.file = file;
    out.why = std::move(why);
    return out;
}

// A file of the move written through the one save routine: a stash as its save's archive anew.
SaveOutcome Write(const std::filesystem::path& file, Loaded& loaded, bool keepBackup) {
    if (!loaded.save) return WriteCharacterFile(file, loaded.image, keepBackup);
    const std::optional<std::vector<std::uint8_t>> bytes =
        StashSaveBytes(*loaded.save, loaded.singleChanged, loaded.multiChanged);
    // No archive could be built, so the file is left untouched and the caller sees an ordinary
    // failed write.
    if (!bytes) {
        SaveOutcome failed;
        failed.result = SaveOutcome::Result::WriteFailed;
        failed.error = IoError{IoErrorKind::Other, 0};
        return failed;
    }
    return WriteWholeFile(file, *bytes, keepBackup);
}

FileMoveOutcome NotWritten(const std::filesystem::path& file, SaveOutcome saved) {
    FileMoveOutcome out;
    out.result = FileMoveOutcome::Result::NotWritten;
    out.file = file;
    out.saved = saved;
    return out;
}

} // namespace

FileMoveOutcome MoveBetweenFiles(const FileMove& move) {
    using R = FileMoveOutcome::Result;
    const auto empty = [&] {
        FileMoveOutcome none;
        none.result = R::EmptySlot;
        none.file = move.from;
        return none;
    };
    const bool fromFile = !move.from.empty();
    std::error_code ec;
    // Compares the files on disk, so two spellings of one path count as the same file. Handled as
    // two, the second write would undo the first. An error, such as a missing target, gives false.
    const bool sameFile = fromFile && std::filesystem::equivalent(move.from, move.to, ec);

    const bool taken = move.to.empty(); // only out of `from`
    if (taken && !fromFile) return empty();

    FileChangeLock lock;
    const bool locked = taken      ? lock.Acquire({move.from})
                        : fromFile ? lock.Acquire({move.from, move.to})
                                   : lock.Acquire({move.to});
    if (!locked) {
        SaveOutcome saved;
        saved.result = SaveOutcome::Result::Locked;
        return NotWritten(taken ? move.from : move.to, saved);
    }

    Loaded source, target;
    ItemBytes item = move.item;
    if (fromFile) {
        if (move.fromStash) {
            if (auto failed = ReadStash(move.from, source)) return *failed;
            const std::optional<Stash>& stash = source.StashPart(move.fromStash->multiplayer);
            // Item numbers start at 0, so with 3 items number 3 is already past the end and
            // reported as an empty slot.
            if (!stash || move.fromStash->item >= stash->items.size()) return empty();
            item = stash->items[move.fromStash->item];
        } else {
            if (auto failed = Read(move.from, move.anySize, source)) return *failed;
            const auto record = source.image.Record(move.slot.offset);
            std::copy(record.begin(), record.end(), item.begin());
        }
        if (IsEmptyItem(item)) return empty();
    }
    // The item leaves its place in `loaded`.
    const auto depart = [&](Loaded& loaded) {
        // Also used for a target that is the same file, hence the parameter. The changed flag must
        // go with the removal, as Write reports it to StashSaveBytes.
        if (move.fromStash) {
            TakeFromStash(*loaded.StashPart(move.fromStash->multiplayer), move.fromStash->item);
            (move.fromStash->multiplayer ? loaded.multiChanged : loaded.singleChanged) = true;
        } else {
            ApplyChange(loaded.image, Depart(loaded.image, move.slot), true);
        }
    };
    if (taken) {
        FileMoveOutcome out;
        out.moved = item;
        if (const IoError error = CanReplace(move.from)) {
            SaveOutcome saved;
            saved.result = SaveOutcome::Result::WriteFailed;
            saved.error = error;
            return NotWritten(move.from, saved);
        }
        depart(source);
        out.sourceSaved = Write(move.from, source, move.keepSourceBackup.value_or(move.keepBackup));
        if (!out.sourceSaved) return NotWritten(move.from, out.sourceSaved);
        return out;
    }
    if (sameFile) {
        // One copy takes both steps, departure first, so the item may use the cells and the record
        // number it has just freed. A refusal later drops the copy with nothing written.
        target = source;
        if (!move.copy) depart(target);
    } else if (auto failed = move.toStash ? ReadStash(move.to, target) : Read(move.to, move.anySize, target)) {
        return *failed;
    }
    FileMoveOutcome out;
    out.moved = item;
    if (move.toStash) {
        // As the engine puts an item into its stash, after what it would do with it on loading.
        if (std::optional<Message> why = EngineRefusal(item, move.toStash->multiplayer, move.force))
            return Refusal(move.to, std::move(*why));
        std::optional<Stash>& stash = target.StashPart(move.toStash->multiplayer);
        // A side that does not exist yet starts as an empty stash.
        if (!stash) stash.emplace();
        const StashPut put = PutIntoStash(*stash, item);
        if (!put.put)
            return Refusal(move.to, Say(IdentifyItem(item).kind == RecordKind::Gold ? MessageId::StashGoldFull : MessageId::StashFull));
        (move.toStash->multiplayer ? target.multiChanged : target.singleChanged) = true;
        out.stashPlace = put.place;
    } else {
        auto arrival = Arrive(target.image, item, move.toSlot, move.replace);
        // The target has changed at most in memory by now, so returning here leaves both files as
        // they were.
        if (Message* why = std::get_if<Message>(&arrival)) return Refusal(move.to, std::move(*why));
        ApplyChange(target.image, std::get<Arrival>(arrival).change, true);
        out.arrived = std::get<Arrival>(arrival).slot;
    }

    // Before the first write, what would fail the second: a source that cannot be written.
    const bool writeSource = fromFile && !sameFile && !move.copy;
    for (const std::filesystem::path* file : {&move.to, writeSource ? &move.from : nullptr})
        if (file)
            if (const IoError error = CanReplace(*file)) {
                SaveOutcome saved;
                saved.result = SaveOutcome::Result::WriteFailed;
                saved.error = error;
                return NotWritten(*file, saved);
            }

    if (!move.toStash) out.cutBytes = target.size > kImageSize ? target.size - kImageSize : 0;
    out.saved = Write(move.to, target, move.keepBackup);
    if (!out.saved) return NotWritten(move.to, out.saved);
    if (writeSource) {
        // The source gives up the item only after the target is saved. If its own write then
        // fails, the outcome still carries the arrival and the first write, which is not undone.
        depart(source);
        out.sourceSaved = Write(move.from, source, move.keepSourceBackup.value_or(move.keepBackup));
        if (!out.sourceSaved) {
            out.result = R::SourceNotWritten;
            out.file = move.from;
        }
    }
    return out;
}

} // namespace qm
