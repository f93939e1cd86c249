// Whether the game could have made an item: one table of rules, each with a severity, checked
// against what the record is (its identity) and what its base item, affixes or unique allow.
#pragma once

#include "items/item_identity.h"
#include "model/character_image.h"
#include "model/message.h"
#include "model/slot_names.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm {

enum class Severity : std::uint8_t {
    Error,   // the game would crash or refuse the item
    Warning, // outside what the base item and its affixes or unique allow
    Note,    // unusual but possible
};
std::string_view SeverityName(Severity s); // "error", "warning", "note"

// The check's rules, in the order their findings are listed; the check's table of rules keeps
// this order, and a rule is named by its value, never by a string.
enum class CheckRule : std::uint8_t {
    ClassCode,
    WideField,
    Picture,
    QualityCode,
    UniqueCode,
    UniqueBase,
    CombinationSeed,
    SpellCode,
    DurabilityOrder,
    DamageOrder,
    RequirementByte,
    ValueRange,
    Abilities,
    Codes,
    ItemName,
    SpellLevelByte,
    Placement,
    Price,
    ItemLevel,
    AffixLevel,
    AffixKind,
    AffixCombination,
    AffixUnknown,
    ChargesOrder,
    SpellKind,
    PlainJewelry,
    GoldAmount,
    EarPicture,
    CombinationControl,
    WirtOnly,
    NeverDropped,
    SeedValues,
    Count,
};
// The rule's short name, as the command line prints it: "damage-order".
std::string_view RuleName(CheckRule rule);

// One line, once worded: "MaxDamage 40: the game allows 8..16 (base item ...)".
struct Finding {
    Severity severity = Severity::Note;
    CheckRule rule = CheckRule::ValueRange;
    std::string field; // the record field at fault, by its name
    Message value;     // the value found
    Message allowed;   // what the game allows
    Message why;       // which table rows say so; None when the rule says it all
    friend bool operator==(const Finding&, const Finding&) = default;
};

// A finding as one line: "MaxDamage 40: the game allows 8..16 (base item Long Sword ...)".
Message FindingMessage(const Finding& finding);
// The same with the field named as the reader sees it (the window's label for it), with or
// without the table rows behind it.
Message FindingMessage(const Finding& finding, Message field, bool withWhy = true);

struct RuleDesc {
    CheckRule id;
    std::string_view rule; // its short name
    Severity severity;
    std::string_view what;
};
// Every rule of the check, in the order findings are listed.
std::span<const RuleDesc> CheckRules();

std::vector<Finding> CheckItem(std::span<const std::uint8_t, kItemSize> record);

// The findings of records checked before, by their bytes: a version of a record is checked once,
// however often a window shows it again. Holds the findings of at most kKept versions.
class CheckMemo {
public:
    const std::vector<Finding>& Findings(std::span<const std::uint8_t, kItemSize> record);

private:
    static constexpr std::size_t kKept = 512;
    std::unordered_map<std::string, std::vector<Finding>> known_;
};

struct SlotFindings;
// Whether the game could have put the item where it stands: a body slot that holds its kind, a
// belt slot for what the belt takes, inventory cells of the item's size, a two-handed weapon with
// the other hand empty. record: the item judged in the slot (the rest of the character as image
// holds it).
std::vector<Finding> CheckPlacement(
    const CharacterImage& image, const SlotRef& slot, std::span<const std::uint8_t, kItemSize> record
);
// The same for every slot, the inventory's layout worked out once.
std::vector<SlotFindings> CheckPlacements(const CharacterImage& image);
// A record's own findings with its place's, in the rules' order.
std::vector<Finding> WithPlacement(std::vector<Finding> own, std::span<const Finding> placement);
// The record's own findings (through the memo, where given) and its place's, in the rules' order.
std::vector<Finding> CheckSlot(
    const CharacterImage& image, const SlotRef& slot, std::span<const std::uint8_t, kItemSize> record,
    CheckMemo* memo = nullptr
);

struct SlotFindings {
    SlotRef slot;
    std::vector<Finding> findings;
};
// The findings of every record that has any, in file order.
std::vector<SlotFindings> CheckCharacter(const CharacterImage& image);

// The worst severity among findings, if there are any.
std::optional<Severity> WorstSeverity(const std::vector<Finding>& findings);

} // namespace qm
