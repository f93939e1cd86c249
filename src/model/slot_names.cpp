// Slot names.
#include "model/slot_names.h"

namespace qm {

namespace {
// Keep in order with BodySlot.
constexpr std::array<std::string_view, kBodySlots> kBodySlotNames = {
    "helm", "left-ring", "right-ring", "amulet", "weapon", "shield", "armor"};
// Indexed by slot.number - 1 just like kBodySlotNames, so both arrays must change order together.
constexpr std::array<MessageId, kBodySlots> kBodySlotTitles = {
    MessageId::HelmTitle,   MessageId::LeftRingTitle, MessageId::RightRingTitle, MessageId::AmuletTitle,
    MessageId::WeaponTitle, MessageId::ShieldTitle,   MessageId::ArmorTitle};

// One running index fills the array across three loops, whose lengths add up to kSlotCount. This
// sequence is the file order that callers of AllSlots see.
std::array<SlotRef, kSlotCount> MakeSlots() {
    std::array<SlotRef, kSlotCount> out{};
    std::size_t i = 0;
    // BodySlot counts from 0 but slot numbers from 1, hence b + 1 beside the plain b for the
    // offset.
    for (int b = 0; b < kBodySlots; ++b)
        out[i++] = {SlotKind::Body, b + 1, BodySlotOffset(static_cast<BodySlot>(b))};
    for (int n = 1; n <= kInventorySlots; ++n) out[i++] = {SlotKind::Inventory, n, InventoryOffset(n)};
    for (int n = 1; n <= kBeltSlots; ++n) out[i++] = {SlotKind::Belt, n, BeltOffset(n)};
    return out;
}
} // namespace

const std::array<SlotRef, kSlotCount>& AllSlots() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<SlotRef, kSlotCount> slots = MakeSlots();
    return slots;
}

std::string SlotName(const SlotRef& slot) {
    switch (slot.kind) {
    case SlotKind::Body:
        // Needs a number from 1 to kBodySlots, as MakeSlots assigns.
        return std::string(kBodySlotNames[static_cast<std::size_t>(slot.number - 1)]);
    case SlotKind::Inventory:
        return "inv" + std::to_string(slot.number);
    case SlotKind::Belt:
        return "belt" + std::to_string(slot.number);
    }
    return {};
}

Message SlotTitle(const SlotRef& slot) {
    switch (slot.kind) {
    case SlotKind::Body:
        return Say(kBodySlotTitles[static_cast<std::size_t>(slot.number - 1)]);
    case SlotKind::Inventory:
        return Say(MessageId::InventoryTitle, {Value(std::to_string(slot.number))});
    case SlotKind::Belt:
        return Say(MessageId::BeltTitle, {Value(std::to_string(slot.number))});
    }
    return {};
}

// Matches only the exact start of a record; an offset inside one gives nullopt.
std::optional<SlotRef> SlotAt(std::size_t offset) {
    for (const SlotRef& slot : AllSlots())
        if (slot.offset == offset) return slot;
    return std::nullopt;
}

std::optional<SlotRef> FindSlot(std::string_view name) {
    for (const SlotRef& slot : AllSlots())
        if (SlotName(slot) == name) return slot;
    return std::nullopt;
}

bool IsOldGhostSlot(const CharacterImage& image, const SlotRef& slot) {
    // The kind is tested first because belt and body slots reuse the same small numbers.
    return slot.kind == SlotKind::Inventory && IsOldGhost(image, slot.number);
}

} // namespace qm
