// Items moved and copied between characters: what taking an item out of a slot and putting one in
// change, each an image change, so that the document and the command line apply them as any other.
#pragma once

#include "document/character_document.h"
#include "model/character_image.h"
#include "model/image_change.h"
#include "model/message.h"
#include "model/slot_names.h"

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

// An item put into a character file that no window holds: under the folder's lock the file is
// read, the item put into its inventory's first free place (Arrive) and the file written through
// the one save routine, backup first when keepBackup. The slot it went to; or why not, the file
// as it was.
struct FileArrival {
    std::optional<SlotRef> slot;    // where it went, when it was written
    std::optional<Message> refused; // the file is no character file, or has no room
    SaveOutcome saved;              // the lock, the read, the backup and the write
};
FileArrival PutIntoCharacterFile(
    const std::filesystem::path& file, std::span<const std::uint8_t, kItemSize> record, bool keepBackup
);

} // namespace qm
