// Items moved and copied between characters: what taking an item out of a slot and putting one in
// change, each an image change, so that the document and the command line apply them as any other.
#pragma once

#include "model/character_image.h"
#include "model/image_change.h"
#include "model/message.h"
#include "model/slot_names.h"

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

} // namespace qm
