// How the item panel's 44 bounded fields map onto the record: one row per field with its bounds and
// the conversion between the stored number and the number the user sees. The panel binds its
// controls from this table; the conversions are plain functions so they can be checked without a window.
#pragma once

#include "model/character_image.h"
#include "model/item_record.h"
#include "model/message.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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

// The panel's bounded fields, in the order the panel fills them: a field is named by its value,
// never by a string, and kBoundedFields holds its row at the same position.
enum class PanelBox : std::uint8_t {
    Special1,
    Special2,
    UniqueItemCode1,
    UniqueItemCode2,
    UniqueItemCode3,
    UniqueItemCode4,
    Transfer1,
    Transfer2,
    FinalItemGold,
    OriginalItemGold,
    MinDamage,
    MaxDamage,
    ArmorClass,
    IncArmor,
    IncDamage,
    AddDamage,
    IncToHit,
    MinFireDamage,
    MaxFireDamage,
    MinLightningDamage,
    MaxLightningDamage,
    CurrentDurability,
    MaxDurability,
    CurrentCharges,
    MaxCharges,
    PlusStrength,
    PlusMagic,
    PlusDexterity,
    PlusVitality,
    PlusFireResistance,
    PlusLightningResistance,
    PlusMagicResistance,
    ReqStrength,
    ReqMagic,
    ReqDexterity,
    LightRadius,
    Prefix,
    Sufix,
    DeflectionAbsorption,
    AddToSpellLevel,
    AddToMana,
    AddToHP,
    MagicalItem,
    Desconocido1,
};

struct BoundedFieldDesc {
    PanelBox box;
    std::string_view name; // the control's object name
    Field field;
    std::int32_t min;
    std::int32_t max; // min == max: unbounded
    Conversion conversion;
};

// In the order the panel fills them.
inline constexpr std::array<BoundedFieldDesc, 44> kBoundedFields{{
    {PanelBox::Special1, "Special1", Field::ControlCode, 0, 255, Conversion::Byte1},
    {PanelBox::Special2, "Special2", Field::ControlCode, 0, 255, Conversion::Byte0},
    {PanelBox::UniqueItemCode1, "UniqueItemCode1", Field::ItemGeneratorSeed, 0, 255, Conversion::Byte3},
    {PanelBox::UniqueItemCode2, "UniqueItemCode2", Field::ItemGeneratorSeed, 0, 255, Conversion::Byte2},
    {PanelBox::UniqueItemCode3, "UniqueItemCode3", Field::ItemGeneratorSeed, 0, 255, Conversion::Byte1},
    {PanelBox::UniqueItemCode4, "UniqueItemCode4", Field::ItemGeneratorSeed, 0, 255, Conversion::Byte0},
    {PanelBox::Transfer1, "Transfer1", Field::ClassCode, 0, 255, Conversion::Byte1},
    {PanelBox::Transfer2, "Transfer2", Field::ClassCode, 0, 255, Conversion::Byte0},
    {PanelBox::FinalItemGold, "FinalItemGold", Field::FinalItemGold, 0, 10000000, Conversion::AsStored},
    {PanelBox::OriginalItemGold, "OriginalItemGold", Field::OriginalItemGold, 0, 10000000,
     Conversion::AsStored},
    {PanelBox::MinDamage, "MinDamage", Field::MinDamage, 0, 1000000, Conversion::AsStored},
    {PanelBox::MaxDamage, "MaxDamage", Field::MaxDamage, 0, 1000000, Conversion::AsStored},
    {PanelBox::ArmorClass, "ArmorClass", Field::ArmorClass, -1000000, 1000000, Conversion::AsStored},
    {PanelBox::IncArmor, "IncArmor", Field::IncArmor, -100000, 1000000, Conversion::AsStored},
    {PanelBox::IncDamage, "IncDamage", Field::IncDamage, -255, 1000000, Conversion::AsStored},
    {PanelBox::AddDamage, "AddDamage", Field::AddDamage, -255, 1000000, Conversion::AsStored},
    {PanelBox::IncToHit, "IncToHit", Field::IncToHit, -10000, 1000000, Conversion::AsStored},
    {PanelBox::MinFireDamage, "MinFireDamage", Field::MinFireDamage, 0, 1000000, Conversion::AsStored},
    {PanelBox::MaxFireDamage, "MaxFireDamage", Field::MaxFireDamage, 0, 1000000, Conversion::AsStored},
    {PanelBox::MinLightningDamage, "MinLightningDamage", Field::MinLightningDamage, 0, 1000000,
     Conversion::AsStored},
    {PanelBox::MaxLightningDamage, "MaxLightningDamage", Field::MaxLightningDamage, 0, 1000000,
     Conversion::AsStored},
    {PanelBox::CurrentDurability, "CurrentDurability", Field::CurrentDurability, 0, 65535,
     Conversion::AsStored},
    {PanelBox::MaxDurability, "MaxDurability", Field::MaxDurability, 0, 65535, Conversion::AsStored},
    {PanelBox::CurrentCharges, "CurrentCharges", Field::CurrentCharges, 0, 65535, Conversion::AsStored},
    {PanelBox::MaxCharges, "MaxCharges", Field::MaxCharges, 0, 65535, Conversion::AsStored},
    {PanelBox::PlusStrength, "PlusStrength", Field::PlusStrength, -255, 255, Conversion::AsStored},
    {PanelBox::PlusMagic, "PlusMagic", Field::PlusMagic, -255, 255, Conversion::AsStored},
    {PanelBox::PlusDexterity, "PlusDexterity", Field::PlusDexterity, -255, 255, Conversion::AsStored},
    {PanelBox::PlusVitality, "PlusVitality", Field::PlusVitality, -255, 255, Conversion::AsStored},
    {PanelBox::PlusFireResistance, "PlusFireResistance", Field::PlusFireResistance, -255, 255,
     Conversion::AsStored},
    {PanelBox::PlusLightningResistance, "PlusLightningResistance", Field::PlusLightningResistance, -255, 255,
     Conversion::AsStored},
    {PanelBox::PlusMagicResistance, "PlusMagicResistance", Field::PlusMagicResistance, -255, 255,
     Conversion::AsStored},
    {PanelBox::ReqStrength, "ReqStrength", Field::ReqStrength, 0, 255, Conversion::AsStored},
    {PanelBox::ReqMagic, "ReqMagic", Field::ReqMagic, 0, 255, Conversion::AsStored},
    {PanelBox::ReqDexterity, "ReqDexterity", Field::ReqDexterity, 0, 255, Conversion::AsStored},
    {PanelBox::LightRadius, "LightRadius", Field::LightRadius, -255, 255, Conversion::Times10},
    {PanelBox::Prefix, "Prefix", Field::Prefix, 0, 100000000, Conversion::AsStored},
    {PanelBox::Sufix, "Sufix", Field::Sufix, 0, 100000000, Conversion::AsStored},
    {PanelBox::DeflectionAbsorption, "DeflectionAbsorption", Field::DeflectionAbsorption, -1000000, 1000000,
     Conversion::AsStored},
    {PanelBox::AddToSpellLevel, "AddToSpellLevel", Field::AddToSpellLevel, -1000000, 1000000,
     Conversion::AsStored},
    {PanelBox::AddToMana, "AddToMana", Field::AddToMana, 0, 0, Conversion::Div64},
    {PanelBox::AddToHP, "AddToHP", Field::AddToHP, 0, 0, Conversion::Div64},
    {PanelBox::MagicalItem, "MagicalItem", Field::MagicalItem, 0, 255, Conversion::AsStored},
    {PanelBox::Desconocido1, "Desconocido1", Field::UniqueItemWindow, 0, 89, Conversion::AsStored},
}};

consteval bool BoundedFieldsInBoxOrder() {
    for (std::size_t i = 0; i < kBoundedFields.size(); ++i)
        if (static_cast<std::size_t>(kBoundedFields[i].box) != i) return false;
    return true;
}
static_assert(BoundedFieldsInBoxOrder());

// The row of a control's object name, or null.
const BoundedFieldDesc* FindBoundedField(std::string_view name);

constexpr const BoundedFieldDesc& BoundedField(PanelBox box) {
    return kBoundedFields[static_cast<std::size_t>(box)];
}

// The number a bounded field's control shows for a record: its conversion, then its bounds.
std::int32_t PanelValue(std::span<const std::uint8_t, kItemSize> record, PanelBox box);
// Writes a number into a record as the panel's control would store it: brought into the field's
// bounds, converted, and for a field edited byte by byte only its own byte.
void SetPanelValue(std::span<std::uint8_t, kItemSize> record, PanelBox box, std::int64_t value);
// The entries the panel's lists show for a record: the Graphic list (0 "UNKNOWN", else the picture
// code + 1), the UniqueItem list (0 unless the seed's top three bytes are clear and its low byte
// names a unique), the TransferCode list (0 unless the class code's low byte names a class).
int GraphicEntry(std::span<const std::uint8_t, kItemSize> record);
int UniqueItemEntry(std::span<const std::uint8_t, kItemSize> record);
int ClassCodeEntry(std::span<const std::uint8_t, kItemSize> record);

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
std::array<Message, 42> InventoryPositionEntries();

} // namespace qm
