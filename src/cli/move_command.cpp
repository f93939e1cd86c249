// Items moved and copied between files: move.
#include "cli/command_support.h"

namespace qm::cli {

// Checks a request to move or copy one item between two files, hands it to MoveBetweenFiles as a
// FileMove, and turns the outcome into messages and an exit code. Each end is a character file or
// the game's stash, and the kind of end decides how its slot name is parsed. Bad arguments return
// kUsageError before MoveBetweenFiles is called. The strings the user typed are kept for the
// messages, while the FileMove carries paths.
int MoveItem(
    Output io, const std::string& from, const std::string& slotName, const std::string& to,
    const std::string& toSlotName, const MoveRequest& request, const Options& options
) {
    if (IsStandardStream(from) || IsStandardStream(to)) {
        io.err << "quillmarrow-cli: move writes into character files, not \"-\"\n";
        return kUsageError;
    }
    // The game's saves: the stash is written, a hero's save only read.
    for (const std::string* file : {&from, &to})
        if (IsGameSave(*file) && SaveNameOf(*file)->kind == SaveKind::Hero) {
            // A copy is refused too: request.copy is not consulted, so a hero's save cannot even
            // be the source.
            Report(io, *file, EnglishWords(Say(MessageId::HeroSaveReadOnly)) + ": nothing is written");
            return kUsageError;
        }
    // Heroes' saves were turned away above, so a game save at either end is treated as a stash
    // from here on.
    const bool fromStash = IsGameSave(from), toStash = IsGameSave(to);
    FileMove move;
    std::optional<SlotRef> slot;
    if (fromStash) {
        const std::optional<StashSlot> item = StashSlotNamed(slotName);
        if (!item) {
            io.err
                << "quillmarrow-cli: a stash's items are the slots sp1.. and mp1.. (list shows them), not \""
                << TerminalText(slotName) << "\"\n";
            return kUsageError;
        }
        // The name is only parsed here. Whether the stash holds such an item comes back later as
        // EmptySlot.
        move.fromStash = StashSide{item->multiplayer, item->item};
    } else {
        slot = Slot(io, slotName);
        if (!slot) return kUsageError;
        move.slot = *slot;
    }
    // Stays empty when no target slot is named; the slot that was used is then read from
    // moved.arrived.
    std::optional<SlotRef> target;
    if (toStash) {
        if (toSlotName != "sp" && toSlotName != "mp") {
            io.err << "quillmarrow-cli: into a stash, say which: sp (single player) or mp (multiplayer)\n";
            return kUsageError;
        }
        // Only the half of the stash is chosen, so the item number is a plain 0; the place found
        // comes back in stashPlace.
        move.toStash = StashSide{toSlotName == "mp", 0};
    } else if (!toSlotName.empty()) {
        target = Slot(io, toSlotName);
        if (!target) return kUsageError;
    }
    move.from = PathOf(from);
    move.to = PathOf(to);
    move.toSlot = target;
    move.force = options.force;
    move.copy = request.copy;
    move.replace = request.replace;
    move.keepBackup = options.backup;
    move.anySize = options.force;
    const FileMoveOutcome moved = MoveBetweenFiles(move);
    // Maps the path in the outcome back to the name the user typed.
    const std::string& concerned = moved.file == move.from ? from : to;
    using R = FileMoveOutcome::Result;
    switch (moved.result) {
    case R::Unreadable:
        Report(io, concerned, ReadProblem(concerned, moved.error));
        return kFileFailed;
    case R::NotACharacter:
        if (moved.size < kImageSize)
            Report(io, concerned, ShortFileMessage(static_cast<std::size_t>(moved.size)));
        else
            Report(io, concerned, WrongSizeMessage(moved.size));
        return kFileFailed;
    case R::EmptySlot:
        Report(
            io, from,
            (fromStash ? "has no item " + slotName : SlotName(*slot) + " is empty") + ": nothing is written"
        );
        return kUsageError;
    case R::Refused:
        Report(
            io, to,
            TerminalText(Utf8FromCp1252(EnglishWords(*moved.why))) +
                (moved.why->id == MessageId::SlotHolds ? " (--replace puts this one over it)" : "") +
                ": nothing is written"
        );
        return kUsageError;
    case R::NotWritten:
        ReportSaveProblem(io, concerned, moved.saved);
        return kFileFailed;
    // The target is already written when the source fails, so the item is doubled rather than
    // lost.
    case R::SourceNotWritten:
        ReportSaveProblem(io, from, moved.sourceSaved);
        Report(io, from, "was left as it was: the item is now in both files");
        return kFileFailed;
    case R::Moved:
        break;
    }
    if (moved.cutBytes > 0) Report(io, to, CutMessage(moved.cutBytes + kImageSize));
    for (const auto& [file, saved] : {std::pair{&to, &moved.saved}, std::pair{&from, &moved.sourceSaved}})
        if (saved->backupNameShortened) Report(io, *file, "its backup is kept as " + PathText(saved->backup));
    // Places count from 0 and are shown from 1: page 0, x 3, y 2 reads "page 1, column 4, row 3".
    // An arrival in the stash without a place is reported as gold.
    std::string where;
    if (!toStash)
        where = SlotName(moved.arrived);
    else if (moved.stashPlace)
        where = toSlotName + " (page " + std::to_string(moved.stashPlace->page + 1) + ", column " +
                std::to_string(moved.stashPlace->x + 1) + ", row " + std::to_string(moved.stashPlace->y + 1) +
                ")";
    else
        where = "the " + std::string(toSlotName == "mp" ? "multiplayer" : "single player") + " stash's gold";
    io.out << (request.copy ? "copied " : "moved ") << (fromStash ? slotName : SlotName(*slot)) << " of "
           << FileLabel(from) << " to " << where << " of " << FileLabel(to) << '\n';
    if (fromStash || toStash)
        io.out
            << "The game must not be running while its stash is written: it reads the stash when a hero is "
               "loaded and writes it when one is saved.\n";
    return kDone;
}

} // namespace qm::cli
