// Belt fillers.
#include "makers/belt_fillers.h"

#include <algorithm>
#include <set>

namespace qm {

// Every byte the row does not set stays zero, and BeltFillChange relies on the finished record
// being the same for all slots.
ItemBytes BeltFillerRecord(const BeltFillerRow& row) {
    ItemBytes bytes{};
    ItemView item(bytes);
    // The copy does not check for room, so a row's item name must fit the name field.
    for (Field f : {Field::OriginalItemName, Field::FinalItemName})
        std::copy(row.itemName.begin(), row.itemName.end(), item.Name(f).begin());
    item.Set(Field::OriginalItemGold, row.gold);
    // Only items that show nothing carry their value once identified; gold shows its pile instead.
    item.Set(Field::FinalItemGold, row.showStats == 3 ? row.gold : 0);
    item.Set(Field::Graphic, row.graphic);
    item.Set(Field::ControlCode, row.controlCode);
    item.Set(Field::MagicalItem, row.magicalItem);
    item.Set(Field::ClassCode, row.classCode);
    item.Set(Field::ShowStats, row.showStats);
    return bytes;
}

ImageChange BeltFillChange(const CharacterImage& image, const BeltFillerRow& row, const RandomDraw& random) {
    ItemBytes record = BeltFillerRecord(row);
    ImageChangeBuilder change(image);
    std::set<std::uint32_t> used;
    for (int n = kBeltSlots; n >= 1; --n) {
        std::uint32_t seed = 0;
        // The insert reports false for a seed already drawn, which repeats the draw. The bound is
        // exclusive, so 2147483646 is the highest seed.
        do seed = random(2147483647u);
        while (!used.insert(seed).second);
        // One record serves all slots; only its seed is overwritten before each SetRecord.
        WriteField(record, Field::ItemGeneratorSeed, seed);
        change.SetRecord(BeltOffset(n), record);
    }
    return change.Take();
}

} // namespace qm
