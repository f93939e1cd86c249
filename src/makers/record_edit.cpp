// A maker's edit applied to a record.
#include "makers/record_edit.h"

#include "model/value_tables.h"

#include <algorithm>

namespace qm {

// Changes the record in place. Values go in list order, so when a box appears twice the later one
// stands, as ValueOf also reports.
void ApplyRecordEdit(std::span<std::uint8_t, kItemSize> record, const RecordEdit& edit) {
    for (const auto& [box, value] : edit.values) SetPanelValue(record, box, value);
    if (edit.originalItemName)
        StoreItemName(ItemView(record).Name(Field::OriginalItemName), *edit.originalItemName);
    // List entries start at 1 and pictures at 0, hence the subtraction.
    if (edit.graphicEntry && *edit.graphicEntry > 0)
        WriteField(record, Field::Graphic, *edit.graphicEntry - 1);
    if (edit.format) WriteField(record, Field::Format, std::clamp(*edit.format, 0, 2));
    if (edit.identified) WriteField(record, Field::Identified, *edit.identified ? 1 : 0);
    for (int entry : edit.uncheckedAbilities) {
        // The ability list spans two fields. Entry 1 is bit 0 of ExtraAbilities, and the first
        // entry past kExtraAbilityBits is bit 0 of ItemUseClass.
        const bool useClass = entry > kExtraAbilityBits;
        const Field field = useClass ? Field::ItemUseClass : Field::ExtraAbilities;
        const int bit = useClass ? entry - kExtraAbilityBits - 1 : entry - 1;
        // Only the named bit is cleared; the others are written back unchanged.
        const auto bits = static_cast<std::uint32_t>(ReadField(record, field)) & ~(1u << bit);
        WriteField(record, field, static_cast<std::int32_t>(bits));
    }
}

// Works on a copy, so the caller's record stays as it was.
ItemBytes EditedRecord(std::span<const std::uint8_t, kItemSize> record, const RecordEdit& edit) {
    ItemBytes edited{};
    std::copy(record.begin(), record.end(), edited.begin());
    ApplyRecordEdit(edited, edit);
    return edited;
}

} // namespace qm
