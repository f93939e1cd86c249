// Items moved and copied between characters.
#include "library/item_moves.h"

#include "items/game_items.h"
#include "model/inventory_layout.h"
#include "model/item_record.h"
#include "platform/file_io.h"

#include <algorithm>
#include <string>

namespace qm {

std::variant<Arrival, Message> Arrive(
    const CharacterImage& image, std::span<const std::uint8_t, kItemSize> record,
    const std::optional<SlotRef>& slot, bool replace
) {
    ImageChangeBuilder change(image);
    const BaseItem* base = FindBase(ReadField(record, Field::ClassCode));
    if (slot) {
        if (slot->kind == SlotKind::Inventory) return Say(MessageId::InventoryTakesNoSlot);
        if (base && base->Exists())
            if (const auto problem = SlotProblem(*slot, *base)) return *problem;
        if (!replace && !IsEmptyItem(image.Record(slot->offset)))
            return Say(MessageId::SlotHolds, {SlotTitle(*slot)});
        change.SetRecord(slot->offset, record);
        return Arrival{change.Take(), *slot};
    }
    const int number = image.InventoryCount() + 1;
    if (number < 1 || number > kInventorySlots) return Say(MessageId::InventoryFull);
    const int columns = base ? base->inventoryWidth : 1, rows = base ? base->inventoryHeight : 1;
    const InventoryLayout layout = LayOutInventory(image, nullptr);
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
            for (const GridCellValue& g : GridCellsOf(number, left, top + rows - 1, {columns, rows}))
                change.SetGridCell(g.cell, g.value);
            change.SetRecord(InventoryOffset(number), record);
            change.SetInventoryCount(number);
            return Arrival{change.Take(), *SlotAt(InventoryOffset(number))};
        }
    return Say(MessageId::NoRoomInInventory, {Value(std::to_string(columns)), Value(std::to_string(rows))});
}

ImageChange Depart(const CharacterImage& image, const SlotRef& slot) {
    ImageChangeBuilder change(image);
    const ItemBytes empty = EmptyItemRecord();
    const int count = image.InventoryCount();
    if (slot.kind != SlotKind::Inventory || slot.number > count) {
        change.SetRecord(slot.offset, empty);
        return change.Take();
    }
    const int gone = slot.number, last = count;
    for (int k = 1; k <= kGridCells; ++k) {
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

FileArrival PutIntoCharacterFile(
    const std::filesystem::path& file, std::span<const std::uint8_t, kItemSize> record, bool keepBackup
) {
    FileArrival out;
    FileChangeLock lock;
    if (!lock.Acquire(file)) {
        out.saved.result = SaveOutcome::Result::Locked;
        return out;
    }
    std::vector<std::uint8_t> bytes;
    if (const IoError error = ReadWholeFile(file, kImageSize + 1, bytes)) {
        out.saved = {SaveOutcome::Result::WriteFailed, error, {}, false};
        return out;
    }
    if (bytes.size() != kImageSize) {
        out.refused = Say(MessageId::NotACharacterFile, {Value(std::to_string(bytes.size()))});
        return out;
    }
    CharacterImage image;
    std::copy(bytes.begin(), bytes.end(), image.AllBytes().begin());
    auto arrival = Arrive(image, record, std::nullopt, false);
    if (Message* why = std::get_if<Message>(&arrival)) {
        out.refused = std::move(*why);
        return out;
    }
    ApplyChange(image, std::get<Arrival>(arrival).change, true);
    out.saved = WriteCharacterFile(file, image, keepBackup);
    if (out.saved) out.slot = std::get<Arrival>(arrival).slot;
    return out;
}

} // namespace qm
