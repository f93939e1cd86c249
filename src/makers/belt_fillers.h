// Belts full of one consumable: eight fixed rows, each slot with its own generator seed.
#pragma once

#include "makers/record_edit.h"
#include "model/character_image.h"
#include "model/image_change.h"
#include "model/translation_mark.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace qm {

struct BeltFillerRow {
    std::string_view menuName; // the menu entry's object name
    std::string_view caption;
    std::string_view itemName;
    std::int32_t gold;
    std::uint8_t showStats; // 3 "Displays Nothing", 4 "Displays Gold"
    std::int32_t graphic;
    std::uint16_t classCode;
    std::int32_t magicalItem;
    std::uint16_t controlCode;
};

// In menu order.
inline constexpr std::array<BeltFillerRow, 8> kBeltFillers{{
    {"StrengthElixirs1", QT_TRANSLATE_NOOP("Menu", "&Strength Elixirs"), "Elixir of Strength", 5000, 3, 38,
     83, 10, 0x2010},
    {"DexterityElixirs1", QT_TRANSLATE_NOOP("Menu", "&Dexterity Elixirs"), "Elixir of Dexterity", 5000, 3, 36,
     85, 12, 0x2010},
    {"MagicElixirs1", QT_TRANSLATE_NOOP("Menu", "&Magic Elixirs"), "Elixir of Magic", 5000, 3, 34, 84, 11,
     0x2010},
    {"VitalityElixirs1", QT_TRANSLATE_NOOP("Menu", "&Vitality Elixirs"), "Elixir of Vitality", 5000, 3, 31,
     86, 13, 0x0113},
    {"FullRejuvenations1", QT_TRANSLATE_NOOP("Menu", "Full &Rejuvenation Potions"),
     "Potion of Full Rejuvenation", 600, 3, 33, 82, 19, 0x0101},
    {"FullHealthPotions1", QT_TRANSLATE_NOOP("Menu", "Full &Healing Potions"), "Potion of Full Healing", 150,
     3, 35, 29, 2, 0x000D},
    {"FullManaPotions1", QT_TRANSLATE_NOOP("Menu", "&Full Mana Potions"), "Potion of Full Mana", 150, 3, 0,
     30, 7, 0x000C},
    {"Gold5000coins1", QT_TRANSLATE_NOOP("Menu", "&Gold (5000 coins)"), "Gold", 5000, 4, 6, 0, 0, 0x0101},
}};

// The record a row describes, every other byte zero and the names without the marker.
ItemBytes BeltFillerRecord(const BeltFillerRow& row);
// The row's record in all eight belt slots, slot 8 first, each with a fresh seed from 0 to
// 2147483646; no two slots share a seed.
ImageChange BeltFillChange(const CharacterImage& image, const BeltFillerRow& row, const RandomDraw& random);

} // namespace qm
