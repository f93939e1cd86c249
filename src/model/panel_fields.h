// How the item panel's 44 bounded fields map onto the record: one row per field with its bounds and
// the conversion between the stored number and the number the user sees. The panel binds its
// controls from this table; the conversions are plain functions so they can be checked without a window.
#pragma once

#include "model/character_image.h"
#include "model/item_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

enum class Conversion : std::uint8_t {
    AsStored,
    Times10, // light radius: stored in steps of 10 %, shown in percent
    Div64,   // mana and life: stored as 64 times the points
    Byte3,   // bits 24..31 of a field edited byte by byte, most significant first
    Byte2,
    Byte1,
    Byte0,
};

struct BoundedFieldDesc {
    std::string_view name; // the control's object name
    Field field;
    std::int32_t min;
    std::int32_t max; // min == max: unbounded
    Conversion conversion;
};

// In the order the panel fills them.
inline constexpr std::array<BoundedFieldDesc, 44> kBoundedFields{{
    {"Special1", Field::ControlCode, 0, 255, Conversion::Byte1},
    {"Special2", Field::ControlCode, 0, 255, Conversion::Byte0},
    {"UniqueItemCode1", Field::ItemGeneratorSeed, 0, 255, Conversion::Byte3},
    {"UniqueItemCode2", Field::ItemGeneratorSeed, 0, 255, Conversion::Byte2},
    {"UniqueItemCode3", Field::ItemGeneratorSeed, 0, 255, Conversion::Byte1},
    {"UniqueItemCode4", Field::ItemGeneratorSeed, 0, 255, Conversion::Byte0},
    {"Transfer1", Field::ClassCode, 0, 255, Conversion::Byte1},
    {"Transfer2", Field::ClassCode, 0, 255, Conversion::Byte0},
    {"FinalItemGold", Field::FinalItemGold, 0, 10000000, Conversion::AsStored},
    {"OriginalItemGold", Field::OriginalItemGold, 0, 10000000, Conversion::AsStored},
    {"MinDamage", Field::MinDamage, 0, 1000000, Conversion::AsStored},
    {"MaxDamage", Field::MaxDamage, 0, 1000000, Conversion::AsStored},
    {"ArmorClass", Field::ArmorClass, -1000000, 1000000, Conversion::AsStored},
    {"IncArmor", Field::IncArmor, -100000, 1000000, Conversion::AsStored},
    {"IncDamage", Field::IncDamage, -255, 1000000, Conversion::AsStored},
    {"AddDamage", Field::AddDamage, -255, 1000000, Conversion::AsStored},
    {"IncToHit", Field::IncToHit, -10000, 1000000, Conversion::AsStored},
    {"MinFireDamage", Field::MinFireDamage, 0, 1000000, Conversion::AsStored},
    {"MaxFireDamage", Field::MaxFireDamage, 0, 1000000, Conversion::AsStored},
    {"MinLightningDamage", Field::MinLightningDamage, 0, 1000000, Conversion::AsStored},
    {"MaxLightningDamage", Field::MaxLightningDamage, 0, 1000000, Conversion::AsStored},
    {"CurrentDurability", Field::CurrentDurability, 0, 65535, Conversion::AsStored},
    {"MaxDurability", Field::MaxDurability, 0, 65535, Conversion::AsStored},
    {"CurrentCharges", Field::CurrentCharges, 0, 65535, Conversion::AsStored},
    {"MaxCharges", Field::MaxCharges, 0, 65535, Conversion::AsStored},
    {"PlusStrength", Field::PlusStrength, -255, 255, Conversion::AsStored},
    {"PlusMagic", Field::PlusMagic, -255, 255, Conversion::AsStored},
    {"PlusDexterity", Field::PlusDexterity, -255, 255, Conversion::AsStored},
    {"PlusVitality", Field::PlusVitality, -255, 255, Conversion::AsStored},
    {"PlusFireResistance", Field::PlusFireResistance, -255, 255, Conversion::AsStored},
    {"PlusLightningResistance", Field::PlusLightningResistance, -255, 255, Conversion::AsStored},
    {"PlusMagicResistance", Field::PlusMagicResistance, -255, 255, Conversion::AsStored},
    {"ReqStrength", Field::ReqStrength, 0, 255, Conversion::AsStored},
    {"ReqMagic", Field::ReqMagic, 0, 255, Conversion::AsStored},
    {"ReqDexterity", Field::ReqDexterity, 0, 255, Conversion::AsStored},
    {"LightRadius", Field::LightRadius, -255, 255, Conversion::Times10},
    {"Prefix", Field::Prefix, 0, 100000000, Conversion::AsStored},
    {"Sufix", Field::Sufix, 0, 100000000, Conversion::AsStored},
    {"DeflectionAbsorption", Field::DeflectionAbsorption, -1000000, 1000000, Conversion::AsStored},
    {"AddToSpellLevel", Field::AddToSpellLevel, -1000000, 1000000, Conversion::AsStored},
    {"AddToMana", Field::AddToMana, 0, 0, Conversion::Div64},
    {"AddToHP", Field::AddToHP, 0, 0, Conversion::Div64},
    {"MagicalItem", Field::MagicalItem, 0, 255, Conversion::AsStored},
    {"Desconocido1", Field::UniqueItemWindow, 0, 89, Conversion::AsStored},
}};

const BoundedFieldDesc* FindBoundedField(std::string_view name);

// The number a field shows for a stored value, before the field's own bounds apply.
std::int64_t ShownValue(Conversion conversion, std::int64_t stored);
// The bits one control contributes to its field; a field edited in several controls is their OR,
// in 32-bit arithmetic, so an unclamped byte box spills into its neighbours as the game's tools did.
std::uint32_t StoredBits(Conversion conversion, std::int32_t value);
// A bounded field's clamp: unbounded when min == max.
std::int32_t ClampToBounds(std::int64_t value, std::int32_t min, std::int32_t max);

// The stored values the panel offers for a field, where it bounds them: its bounded fields (a
// light radius in its stored steps), its lists (Format, Placement, ShowStats, Spell) and the
// identified box, the picture list (0..167), the Usable byte (always 1) and the mana and life fields (in
// steps of 64). Fields edited byte by byte, unbounded fields and names have none. A value
// outside these is one the window would change, or could not show, at its next store.
struct StoredBounds {
    std::int64_t min;
    std::int64_t max;
    std::int64_t step = 1; // the stored values lie on multiples of it (mana and life: 64)
};
std::optional<StoredBounds> PanelStoredBounds(Field field);

// Placement 1 and 2 are the one- and two-handed weapons; a weapon with a spell only casts it
// when its magical code marks a staff.
bool NeedsStaffCode(std::int64_t placement, std::int64_t spell, std::int64_t magicalItem);

// The entry of the panel's "Position in Inventory:" list for a slot: 0 "Not in Inventory",
// 1..40 the grid cell, 41 "OLD GHOST item".
inline constexpr int kNotInInventoryEntry = 0;
inline constexpr int kOldGhostEntry = 41;
int InventoryPositionEntry(const CharacterImage& image, SlotKind kind, int number);
// "Row 1, Object   1" .. "Row 4, Object 10", with the two ends.
std::array<std::string, 42> InventoryPositionEntries();

} // namespace qm
