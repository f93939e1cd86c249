// Items moved and copied between characters: what taking an item out of a slot and putting one in
// change, each an image change, so that the document and the command line apply them as any other.
#pragma once

#include "document/character_document.h"
#include "model/character_image.h"
#include "model/image_change.h"
#include "model/message.h"
#include "model/slot_names.h"
#include "saves/stash.h"

#include <filesystem>
#include <optional>
#include <span>
#include <variant>

namespace qm {

// An item put into a character, and the slot it went to.
struct Arrival {
    ImageChange change;
    SlotRef slot;
};
// Puts the item into a body or belt slot, which must hold such an item and be free (unless
// replacing); or, without a slot, into the inventory's first free place: the record after the
// count, its cells on the grid as the game marks them (the item's size from its base item), the
// count one more. Why it cannot, otherwise.
std::variant<Arrival, Message> Arrive(
    const CharacterImage& image, std::span<const std::uint8_t, kItemSize> record,
    const std::optional<SlotRef>& slot, bool replace
);

// Takes the item out of its slot: a body or belt slot is left empty; a live inventory record leaves
// the grid, the last live record takes its number (and its cells their new number) and the count
// is one less, as the game keeps its inventory.
ImageChange Depart(const CharacterImage& image, const SlotRef& slot);

// One of the two stashes of the game's stash.sv, and an item of it (from 0) where the item leaves it.
struct StashSide {
    bool multiplayer = false;
    std::size_t item = 0;
};

// An item moved or copied into a character file that no window holds, or into the game's stash:
// out of a slot of another character file (or another slot of the same), out of a stash, or an
// item in hand (dragged from the window, read from an item file).
struct FileMove {
    std::filesystem::path from;           // the character file it leaves; empty: the item is `item`
    SlotRef slot{};                       // the slot of `from` it leaves
    ItemBytes item{};                     // the item, where there is no `from`
    std::filesystem::path to;             // empty: the item only leaves `from`, into the caller's hands
    std::optional<SlotRef> toSlot;        // a body or belt slot; none: the inventory's first free place
    bool copy = false;                    // `from` stays as it was
    bool replace = false;                 // over an item in toSlot
    bool keepBackup = false;              // each file written is kept as its backup first
    std::optional<bool> keepSourceBackup; // `from`'s own choice, where it differs from keepBackup
    bool anySize = false;                 // write into a file of another size too: its first 21064 bytes
    std::optional<StashSide> fromStash;   // `from` is a stash.sv: the item leaves this stash
    std::optional<StashSide>
        toStash;        // `to` is a stash.sv: the item goes into this stash as the engine puts it
    bool force = false; // into the multiplayer stash all the same where the check finds fault
};

// What a move did, or where it stopped and why.
struct FileMoveOutcome {
    enum class Result : std::uint8_t {
        Moved,
        Unreadable,       // `file` could not be read: `error`; nothing was written
        NotACharacter,    // `file` is `size` bytes, not a character file; nothing was written
        EmptySlot,        // the slot of `from` holds no item; nothing was written
        Refused,          // `why`: the target has no room, or its slot takes no such item
        NotWritten,       // `saved` says why `file` was not written (lock, backup, write); nothing was
        SourceNotWritten, // the item arrived, but `from` was left as it was: it is in both files
    };
    Result result = Result::Moved;
    std::filesystem::path file; // the file a failure concerns
    IoError error;
    std::uintmax_t size = 0;
    std::optional<Message> why;
    SaveOutcome saved;       // Moved: the receiving file's write (its backup); else the failed one
    SaveOutcome sourceSaved; // Moved: the source's write, when it had one of its own
    SlotRef arrived{};       // Moved, SourceNotWritten: where the item went
    ItemBytes moved{};       // the item that moved, as its source held it
    std::optional<StashPlace> stashPlace; // into a stash: where it went (none for gold)
    std::uintmax_t cutBytes = 0;          // anySize: the bytes past 21064 the receiving file lost

    explicit operator bool() const { return result == Result::Moved; }
};

// The one way an item moves between files, for the command line and the library: both files'
// locks are taken at once (MoveFileLocks), both read, and what can be known before the first write
// refuses before it (an empty slot, no room, a slot that takes no such item, a file that cannot be
// written); then the receiving file is written first through the one save routine, so that a
// failure after it leaves the item in both files, never in neither. One file as source and target
// is written once. Without a `to`, the item only leaves `from` (taken into a window that applies
// it itself, before anything was written, as a step of its own).
FileMoveOutcome MoveBetweenFiles(const FileMove& move);

} // namespace qm
