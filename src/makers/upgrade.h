// The upgrade of a weapon's or armour's class code to the top base item of its kind.
#pragma once

#include "makers/record_edit.h"
#include "model/message.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qm {

// The class code an item upgrades to, or none for gold, rings, amulets, potions, scrolls,
// books, quest and unique items and codes no table names.
std::optional<int> UpgradedClassCode(int classCode);

// What the user is told before an upgrade: the game takes it more readily when the control
// code's high byte is 0 or odd.
Message UpgradeMessage(std::int64_t special1);

// What Maximize does to a record: nothing to a class code the panel's list does not name; a
// refusal (MessageId::NotUpgradable) for one that has no upgrade; else the class code of the top item (its
// high byte 0).
struct Maximizing {
    enum class Result : std::uint8_t { UnknownClass, NotUpgradable, Upgraded };
    Result result = Result::UnknownClass;
    RecordEdit edit;
};
Maximizing MaximizeRecipe(std::span<const std::uint8_t, kItemSize> record);

} // namespace qm
