// The 55 item slots by the names the menus give them: helm, left-ring, right-ring, amulet,
// weapon, shield, armor, inv1..inv40, belt1..belt8. One table, in file order.
#pragma once

#include "model/message.h"

#include "model/character_image.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct SlotRef {
    SlotKind kind;
    int number; // body: BodySlot + 1; inventory 1..40; belt 1..8
    std::size_t offset;
    friend bool operator==(const SlotRef&, const SlotRef&) = default;
};

inline constexpr int kSlotCount = kBodySlots + kInventorySlots + kBeltSlots;

// Every slot, in file order: the body slots, the inventory, the belt.
const std::array<SlotRef, kSlotCount>& AllSlots();
std::string SlotName(const SlotRef& slot);
// As a player reads it: "Helm", "Left Ring", "Inventory 7", "Belt 3".
Message SlotTitle(const SlotRef& slot);
// An inventory slot whose record is past the character's count but still named: an old ghost.
bool IsOldGhostSlot(const CharacterImage& image, const SlotRef& slot);
// The slot of an item record's offset, if it is one.
std::optional<SlotRef> SlotAt(std::size_t offset);
std::optional<SlotRef> FindSlot(std::string_view name);

} // namespace qm
