// Replication over the belt or the inventory.
#include "exchange/replicate.h"

#include <algorithm>

namespace qm {

// Gathers the change that lays copies of one record over count consecutive places, leaving the
// image itself as it is. UniqueItemWindow grows by increment from copy to copy, and a run over the
// whole inventory also sets its count and grid.
ImageChange ReplicationChange(
    const CharacterImage& image, std::size_t source, std::size_t firstDestination, int count, int increment
) {
    ItemBytes copy{};
    const auto from = image.Record(source);
    std::copy(from.begin(), from.end(), copy.begin());
    ItemView view(copy);
    ImageChangeBuilder change(image);
    for (int k = 0; k < count; ++k) {
        // The record is stored before the number moves on, so the first copy keeps the source's:
        // from 10 with increment 2 come 10, 12 and 14.
        change.SetRecord(firstDestination + kItemSize * static_cast<std::size_t>(k), copy);
        if (increment != 0) {
            // Unsigned addition wraps where a signed one would be undefined: 2147483647 plus 1
            // becomes -2147483648.
            const auto next = static_cast<std::uint32_t>(view.Get(Field::UniqueItemWindow)) +
                              static_cast<std::uint32_t>(increment);
            view.Set(Field::UniqueItemWindow, static_cast<std::int32_t>(next));
        }
    }
    // Only a run that fills every inventory slot gets here; each grid cell k then holds k. A
    // shorter run adds no count or grid to the change.
    if (firstDestination == InventoryOffset(1) && count == kInventorySlots) {
        change.SetInventoryCount(kInventorySlots);
        for (int k = 1; k <= kGridCells; ++k) change.SetGridCell(k, static_cast<std::uint8_t>(k));
    }
    return change.Take();
}

} // namespace qm
