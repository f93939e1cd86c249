// Conversions between stored record values and the numbers the panel shows.
#include "model/panel_fields.h"

#include "model/code_tables.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace qm {

// Moves numbers between an item record and the panel, guided by the rows of kBoundedFields.
// Reading converts the stored value and then clamps it; writing clamps first, converts, and merges
// a single byte into the rest of its field where needed. PanelStoredBounds expresses the panel's
// limits in stored units, while the Entry functions turn record contents into list positions. No
// state is kept between calls.
const BoundedFieldDesc* FindBoundedField(std::string_view name) {
    for (const auto& d : kBoundedFields)
        if (d.name == name) return &d;
    return nullptr;
}

namespace {
// Byte0 and the conversions that are not bytes share the default 0, so callers test IsByte first.
int ByteShift(Conversion c) {
    switch (c) {
    case Conversion::Byte3:
        return 24;
    case Conversion::Byte2:
        return 16;
    case Conversion::Byte1:
        return 8;
    default:
        return 0;
    }
}
bool IsByte(Conversion c) {
    return c == Conversion::Byte3 || c == Conversion::Byte2 || c == Conversion::Byte1 ||
           c == Conversion::Byte0;
}
} // namespace

std::optional<StoredBounds> PanelStoredBounds(Field field) {
    // The upper ends for Placement, ShowStats and Spell are the last indexes of their name arrays,
    // so a longer list needs a new number here.
    switch (field) {
    case Field::Format:
        return StoredBounds{0, 2}; // "Normal", "Magic", "Unique"
    case Field::Placement:
        return StoredBounds{0, 6};
    case Field::ShowStats:
        return StoredBounds{0, 4};
    case Field::Spell:
        return StoredBounds{0, 36};
    case Field::Identified:
        return StoredBounds{0, 1};
    case Field::Graphic:
        return StoredBounds{0, kGraphicCount - 1};
    case Field::Usable:
        return StoredBounds{1, 1};
    // Answered before the loop, which would skip these two because their rows have min == max.
    case Field::AddToMana:
    case Field::AddToHP:
        return StoredBounds{
            std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), 64};
    default:
        break;
    }
    for (const BoundedFieldDesc& d : kBoundedFields) {
        // Several byte rows share one field, so no single row can bound the whole value.
        if (d.field != field || d.min == d.max || IsByte(d.conversion)) continue;
        // Bounds are in shown units and round inward: -255..255 percent becomes -25..25 stored
        // steps.
        if (d.conversion == Conversion::Times10) return StoredBounds{-(-d.min / 10), d.max / 10};
        if (d.conversion == Conversion::AsStored) return StoredBounds{d.min, d.max};
    }
    return std::nullopt;
}

std::int64_t ShownValue(Conversion conversion, std::int64_t stored) {
    // Shifting as unsigned keeps the bit pattern of a negative value: -1 read as Byte3 gives 255.
    if (IsByte(conversion)) return (static_cast<std::uint64_t>(stored) >> ByteShift(conversion)) & 0xFF;
    switch (conversion) {
    case Conversion::Times10:
        return stored * 10;
    case Conversion::Div64:
        return stored / 64; // truncates toward zero
    default:
        return stored;
    }
}

std::uint32_t StoredBits(Conversion conversion, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    if (IsByte(conversion)) return bits << ByteShift(conversion);
    switch (conversion) {
    case Conversion::Times10:
        // The remainder is lost: 37 is stored as 3 and shows again as 30.
        return static_cast<std::uint32_t>(value / 10);
    case Conversion::Div64:
        return bits << 6;
    default:
        return bits;
    }
}

std::int32_t ClampToBounds(std::int64_t value, std::int32_t min, std::int32_t max) {
    if (min == max) return static_cast<std::int32_t>(value);
    // Clamping in 64 bits before narrowing matters: 5000000000 within 0..255 gives 255, not a
    // wrapped number.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, min, max));
}

std::int32_t PanelValue(std::span<const std::uint8_t, kItemSize> record, PanelBox box) {
    const BoundedFieldDesc& d = BoundedField(box);
    // The bounds apply to the shown number, so a stored light radius of 30 becomes 300 and shows
    // as 255.
    return ClampToBounds(ShownValue(d.conversion, ReadField(record, d.field)), d.min, d.max);
}

void SetPanelValue(std::span<std::uint8_t, kItemSize> record, PanelBox box, std::int64_t value) {
    const BoundedFieldDesc& d = BoundedField(box);
    const std::uint32_t bits = StoredBits(d.conversion, ClampToBounds(value, d.min, d.max));
    if (IsByte(d.conversion)) {
        const std::uint32_t mask = 0xFFu << ByteShift(d.conversion);
        const auto stored = static_cast<std::uint32_t>(ReadField(record, d.field));
        // Keeps the neighbouring bytes: writing 0xAA as Byte2 into 0x11223344 gives 0x11AA3344.
        WriteField(record, d.field, static_cast<std::int32_t>((stored & ~mask) | (bits & mask)));
    } else {
        WriteField(record, d.field, static_cast<std::int32_t>(bits));
    }
}

int GraphicEntry(std::span<const std::uint8_t, kItemSize> record) {
    const std::int64_t graphic = ReadField(record, Field::Graphic);
    return graphic >= 0 && graphic < kGraphicCount ? static_cast<int>(graphic) + 1 : 0;
}

int UniqueItemEntry(std::span<const std::uint8_t, kItemSize> record) {
    const auto seed = static_cast<std::uint32_t>(ReadField(record, Field::ItemGeneratorSeed));
    const auto low = static_cast<int>(seed & 0xFF);
    // Seed 5 gives entry 6 if the table reaches that far, but 0x105 gives 0 because a higher byte
    // is set.
    return (seed >> 8) == 0 && low < kUniqueItemCount ? low + 1 : 0;
}

int ClassCodeEntry(std::span<const std::uint8_t, kItemSize> record) {
    // Unlike the unique item test, higher bytes are ignored here.
    const auto low = static_cast<int>(ReadField(record, Field::ClassCode) & 0xFF);
    return low < kClassCodeCount ? low + 1 : 0;
}

bool NeedsStaffCode(std::int64_t placement, std::int64_t spell, std::int64_t magicalItem) {
    return (placement == 1 || placement == 2) && spell != 0 && magicalItem == 0;
}

int InventoryPositionEntry(const CharacterImage& image, SlotKind kind, int number) {
    if (kind != SlotKind::Inventory) return kNotInInventoryEntry;
    const int cell = GridCellOfInventoryRecord(image, number);
    return cell != 0 ? cell : kOldGhostEntry;
}

std::array<Message, 42> InventoryPositionEntries() {
    std::array<Message, 42> out;
    out[0] = Say(MessageId::NotInInventory);
    // Ten cells to a row: k = 10 is row 1, object 10, and k = 11 is row 2, object 1.
    for (int k = 1; k <= kGridCells; ++k) {
        char object[8];
        std::snprintf(object, sizeof object, "%3d", (k - 1) % 10 + 1); // the numbers line up
        out[static_cast<std::size_t>(k)] =
            Say(MessageId::GridPlace, {Value(std::to_string((k - 1) / 10 + 1)), Value(object)});
    }
    out[41] = Say(MessageId::OldGhostItem);
    return out;
}

} // namespace qm
