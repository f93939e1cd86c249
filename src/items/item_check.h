// Whether the game could have made an item: one table of rules, each with a severity, checked
// against what the record is (its identity) and what its base item, affixes or unique allow.
#pragma once

#include "items/item_identity.h"
#include "model/character_image.h"
#include "model/slot_names.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

enum class Severity : std::uint8_t {
    Error,   // the game would crash or refuse the item
    Warning, // outside what the base item and its affixes or unique allow
    Note,    // unusual but possible
};
std::string_view SeverityName(Severity s); // "error", "warning", "note"

struct Finding {
    Severity severity = Severity::Note;
    std::string_view rule;    // the rule's short name, "damage-range"
    std::string field;        // the record field at fault, by its name; empty for the item as a whole
    std::string value;        // the value found
    std::string allowed;      // what the game allows
    std::string why;          // which table row says so
    std::string Text() const; // one line: "MaxDamage 40: the game allows 8..16 (base item ...)"
};

struct RuleDesc {
    std::string_view rule;
    Severity severity;
    std::string_view what;
};
// Every rule of the check, in the order findings are listed.
std::span<const RuleDesc> CheckRules();

std::vector<Finding> CheckItem(std::span<const std::uint8_t, kItemSize> record);

struct SlotFindings {
    SlotRef slot;
    std::vector<Finding> findings;
};
// The findings of every record that has any, in file order.
std::vector<SlotFindings> CheckCharacter(const CharacterImage& image);

// The worst severity among findings, if there are any.
std::optional<Severity> WorstSeverity(const std::vector<Finding>& findings);

} // namespace qm
