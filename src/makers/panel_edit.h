// What a maker does to the item panel: the values it puts into named controls. The window applies
// them through the controls, so every value passes through its field's bounds and the name rules.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

struct PanelEdit {
    // Bounded fields by object name, set in this order.
    std::vector<std::pair<std::string_view, std::int64_t>> values;
    std::optional<std::string> originalItemName; // Windows-1252 bytes
    std::optional<int> graphicEntry;             // position in the Graphic list
    std::optional<int> format;                   // 0 Normal, 1 Magic, 2 Unique
    std::optional<bool> identified;
    std::vector<int> uncheckedAbilities; // entries of the ability check list, 1..40

    std::optional<std::int64_t> ValueOf(std::string_view name) const {
        std::optional<std::int64_t> found;
        for (const auto& [n, v] : values)
            if (n == name) found = v;
        return found;
    }
};

// A whole number drawn from the program's random generator, 0 <= result < bound.
using RandomDraw = std::function<std::uint32_t(std::uint32_t bound)>;

} // namespace qm
