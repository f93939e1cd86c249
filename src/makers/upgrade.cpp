// The upgrade table.
#include "makers/upgrade.h"

#include <array>

namespace qm {

namespace {
struct UpgradeRange {
    int first, last, to;
};
// Kinds of base items, each with the top item of the kind.
constexpr std::array<UpgradeRange, 14> kUpgrades{{
    {1, 1, 122},     // Short Sword
    {2, 2, 75},      // Buckler
    {3, 3, 133},     // Club
    {4, 4, 145},     // Short Bow
    {5, 5, 150},     // Staff of Healing
    {48, 53, 53},    // helms
    {54, 70, 70},    // body armour
    {71, 76, 75},    // shields: the Gothic Shield too goes to the Tower Shield
    {113, 121, 122}, // swords up to the Broad Sword
    {122, 124, 124}, // the great swords
    {125, 130, 130}, // axes
    {131, 137, 133}, // maces and clubs
    {138, 145, 145}, // bows
    {146, 150, 150}, // staves
}};
} // namespace

std::optional<int> UpgradedClassCode(int classCode) {
    for (const UpgradeRange& r : kUpgrades)
        if (classCode >= r.first && classCode <= r.last) return r.to;
    return std::nullopt;
}

Message UpgradeMessage(std::int64_t special1) {
    return Say(
        special1 == 0 || special1 % 2 != 0 ? MessageId::UpgradeProbablyWorks : MessageId::UpgradePerhapsNot
    );
}

Maximizing MaximizeRecipe(std::span<const std::uint8_t, kItemSize> record) {
    const int entry = ClassCodeEntry(record);
    if (entry <= 0) return {};
    const std::optional<int> top = UpgradedClassCode(entry - 1);
    if (!top) return {Maximizing::Result::NotUpgradable, {}};
    RecordEdit edit;
    edit.values = {{PanelBox::Transfer1, 0}, {PanelBox::Transfer2, *top}};
    return {Maximizing::Result::Upgraded, std::move(edit)};
}

} // namespace qm
