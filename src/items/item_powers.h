// What each power of an affix or a unique item does to a record, as the game applies it, and the
// record fields the game reads differently from the editor's layout.
#pragma once

#include "model/item_record.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qm {

// The game keeps the prefix's and the suffix's effect codes at bytes 332 and 333 (one signed byte
// each, -1 for none), inside the editor's Unknown3; 328..331 (the editor's Unknown2, Prefix and
// Sufix) are one 32-bit number: how much a hit lowers the target's armour.
inline constexpr std::size_t kPrefixEffectOffset = 332;
inline constexpr std::size_t kSuffixEffectOffset = 333;
inline constexpr std::size_t kTargetArmorOffset = 328;
// The game reads the spell-level bonus as one signed byte at 304 and the strength and dexterity
// requirements as signed bytes.
inline constexpr std::size_t kSpellLevelOffset = 304;

int StoredPrefixEffect(std::span<const std::uint8_t, kItemSize> record);
int StoredSuffixEffect(std::span<const std::uint8_t, kItemSize> record);
int TargetArmorReduction(std::span<const std::uint8_t, kItemSize> record);
int SpellLevelBonus(std::span<const std::uint8_t, kItemSize> record);

// Whether the power draws a value from its range when the item is made (the others use their
// numbers as they stand).
bool PowerIsRolled(std::string_view effect);
// Whether the program knows how to apply the power.
bool KnownPower(std::string_view effect);
// The value a power left in the field it moves first, made positive (life and mana in points), or
// nothing for a power that moves no one field.
std::optional<std::int64_t>
MainPowerValue(std::span<const std::uint8_t, kItemSize> record, std::string_view effect);

// Applies one power with its drawn value v (ignored for powers that are not rolled) and, for
// the combined damage and to-hit prefixes, the to-hit value w.
void ApplyPower(ItemView item, std::string_view effect, int min, int max, int v, int w = 0);

} // namespace qm
