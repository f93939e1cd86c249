// What a maker changes in an item record: values of the panel's bounded fields, the original
// name, the picture, the format, the identified mark and abilities to clear. Applied to a record
// by ApplyRecordEdit, every value passes through its field's bounds and the name rules, as it
// would through the panel's controls.
#pragma once

#include "model/item_record.h"
#include "model/panel_fields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace qm {

struct RecordEdit {
    // Bounded fields, set in this order.
    std::vector<std::pair<PanelBox, std::int64_t>> values;
    std::optional<std::string> originalItemName; // Windows-1252 bytes
    std::optional<int> graphicEntry;             // position in the Graphic list; 0 keeps the picture
    std::optional<int> format;                   // 0 Normal, 1 Magic, 2 Unique
    std::optional<bool> identified;
    std::vector<int> uncheckedAbilities; // entries of the ability check list, 1..40

    std::optional<std::int64_t> ValueOf(PanelBox box) const {
        std::optional<std::int64_t> found;
        for (const auto& [b, v] : values)
            if (b == box) found = v;
        return found;
    }
};

void ApplyRecordEdit(std::span<std::uint8_t, kItemSize> record, const RecordEdit& edit);
// The record with the edit applied.
ItemBytes EditedRecord(std::span<const std::uint8_t, kItemSize> record, const RecordEdit& edit);

// A whole number drawn from the program's random generator, 0 <= result < bound.
using RandomDraw = std::function<std::uint32_t(std::uint32_t bound)>;

} // namespace qm
