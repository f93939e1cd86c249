// The 368-byte item record of a Diablo character, described once as a field table.
// Records are views over bytes that live elsewhere (the character image, an item file buffer);
// numbers are assembled little-endian byte by byte so the code is right on any host.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qm {

inline constexpr std::size_t kItemSize = 368;
inline constexpr std::size_t kNameSize = 64;

// Keep in order with kItemFields.
enum class Field : std::uint8_t {
    ItemGeneratorSeed,
    ControlCode,
    Some21,
    Some22,
    ItemUseClass,
    Some24,
    Some3,
    Some4,
    Identified,
    Format,
    OriginalItemName,
    FinalItemName,
    Placement,
    ShowStats,
    Nothing1,
    Graphic,
    OriginalItemGold,
    FinalItemGold,
    MinDamage,
    MaxDamage,
    ArmorClass,
    ExtraAbilities,
    MagicalItem,
    Spell,
    CurrentCharges,
    MaxCharges,
    CurrentDurability,
    MaxDurability,
    IncDamage,
    IncToHit,
    IncArmor,
    PlusStrength,
    PlusMagic,
    PlusDexterity,
    PlusVitality,
    PlusFireResistance,
    PlusLightningResistance,
    PlusMagicResistance,
    AddToMana,
    AddToHP,
    AddDamage,
    DeflectionAbsorption,
    LightRadius,
    AddToSpellLevel,
    UniqueItemWindow,
    MinFireDamage,
    MaxFireDamage,
    MinLightningDamage,
    MaxLightningDamage,
    Unknown2,
    Prefix,
    Sufix,
    Unknown3,
    ReqStrength,
    ReqMagic,
    ReqDexterity,
    Reserved355,
    Usable,
    Unknown4,
    ClassCode,
    Hueco,
    Count
};

enum class FieldKind : std::uint8_t {
    Unsigned, // little-endian, zero-extended
    Signed,   // little-endian, two's complement
    Bits,     // a bit set, read like Unsigned
    Text,     // a 64-byte name field
    Opaque,   // bytes the editor never interprets
};

struct FieldDesc {
    Field field;
    std::string_view name;
    std::uint16_t offset;
    std::uint16_t size;
    FieldKind kind;
};

inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::Count);

inline constexpr std::array<FieldDesc, kFieldCount> kItemFields{{
    {Field::ItemGeneratorSeed, "ItemGeneratorSeed", 0, 4, FieldKind::Unsigned},
    {Field::ControlCode, "ControlCode", 4, 2, FieldKind::Unsigned},
    {Field::Some21, "Some21", 6, 1, FieldKind::Opaque},
    {Field::Some22, "Some22", 7, 1, FieldKind::Opaque},
    {Field::ItemUseClass, "ItemUseClass", 8, 1, FieldKind::Bits},
    {Field::Some24, "Some24", 9, 1, FieldKind::Opaque},
    {Field::Some3, "Some3", 10, 44, FieldKind::Opaque},
    {Field::Some4, "Some4", 54, 2, FieldKind::Opaque},
    {Field::Identified, "Identified", 56, 4, FieldKind::Signed},
    {Field::Format, "Format", 60, 1, FieldKind::Unsigned},
    {Field::OriginalItemName, "OriginalItemName", 61, 64, FieldKind::Text},
    {Field::FinalItemName, "FinalItemName", 125, 64, FieldKind::Text},
    {Field::Placement, "Placement", 189, 1, FieldKind::Unsigned},
    {Field::ShowStats, "ShowStats", 190, 1, FieldKind::Unsigned},
    {Field::Nothing1, "Nothing1", 191, 1, FieldKind::Opaque},
    {Field::Graphic, "Graphic", 192, 4, FieldKind::Signed},
    {Field::OriginalItemGold, "OriginalItemGold", 196, 4, FieldKind::Signed},
    {Field::FinalItemGold, "FinalItemGold", 200, 4, FieldKind::Signed},
    {Field::MinDamage, "MinDamage", 204, 4, FieldKind::Signed},
    {Field::MaxDamage, "MaxDamage", 208, 4, FieldKind::Signed},
    {Field::ArmorClass, "ArmorClass", 212, 4, FieldKind::Signed},
    {Field::ExtraAbilities, "ExtraAbilities", 216, 4, FieldKind::Bits},
    {Field::MagicalItem, "MagicalItem", 220, 4, FieldKind::Signed},
    {Field::Spell, "Spell", 224, 4, FieldKind::Signed},
    {Field::CurrentCharges, "CurrentCharges", 228, 4, FieldKind::Signed},
    {Field::MaxCharges, "MaxCharges", 232, 4, FieldKind::Signed},
    {Field::CurrentDurability, "CurrentDurability", 236, 4, FieldKind::Signed},
    {Field::MaxDurability, "MaxDurability", 240, 4, FieldKind::Signed},
    {Field::IncDamage, "IncDamage", 244, 4, FieldKind::Signed},
    {Field::IncToHit, "IncToHit", 248, 4, FieldKind::Signed},
    {Field::IncArmor, "IncArmor", 252, 4, FieldKind::Signed},
    {Field::PlusStrength, "PlusStrength", 256, 4, FieldKind::Signed},
    {Field::PlusMagic, "PlusMagic", 260, 4, FieldKind::Signed},
    {Field::PlusDexterity, "PlusDexterity", 264, 4, FieldKind::Signed},
    {Field::PlusVitality, "PlusVitality", 268, 4, FieldKind::Signed},
    {Field::PlusFireResistance, "PlusFireResistance", 272, 4, FieldKind::Signed},
    {Field::PlusLightningResistance, "PlusLightningResistance", 276, 4, FieldKind::Signed},
    {Field::PlusMagicResistance, "PlusMagicResistance", 280, 4, FieldKind::Signed},
    {Field::AddToMana, "AddToMana", 284, 4, FieldKind::Signed},
    {Field::AddToHP, "AddToHP", 288, 4, FieldKind::Signed},
    {Field::AddDamage, "AddDamage", 292, 4, FieldKind::Signed},
    {Field::DeflectionAbsorption, "DeflectionAbsorption", 296, 4, FieldKind::Signed},
    {Field::LightRadius, "LightRadius", 300, 4, FieldKind::Signed},
    {Field::AddToSpellLevel, "AddToSpellLevel", 304, 4, FieldKind::Signed},
    {Field::UniqueItemWindow, "UniqueItemWindow", 308, 4, FieldKind::Signed},
    {Field::MinFireDamage, "MinFireDamage", 312, 4, FieldKind::Signed},
    {Field::MaxFireDamage, "MaxFireDamage", 316, 4, FieldKind::Signed},
    {Field::MinLightningDamage, "MinLightningDamage", 320, 4, FieldKind::Signed},
    {Field::MaxLightningDamage, "MaxLightningDamage", 324, 4, FieldKind::Signed},
    {Field::Unknown2, "Unknown2", 328, 2, FieldKind::Opaque},
    {Field::Prefix, "Prefix", 330, 1, FieldKind::Unsigned},
    {Field::Sufix, "Sufix", 331, 1, FieldKind::Unsigned},
    {Field::Unknown3, "Unknown3", 332, 20, FieldKind::Opaque},
    {Field::ReqStrength, "ReqStrength", 352, 1, FieldKind::Unsigned},
    {Field::ReqMagic, "ReqMagic", 353, 1, FieldKind::Unsigned},
    {Field::ReqDexterity, "ReqDexterity", 354, 1, FieldKind::Unsigned},
    {Field::Reserved355, "(reserved)", 355, 1, FieldKind::Opaque},
    {Field::Usable, "Usable", 356, 2, FieldKind::Unsigned},
    {Field::Unknown4, "Unknown4", 358, 2, FieldKind::Opaque},
    {Field::ClassCode, "ClassCode", 360, 2, FieldKind::Unsigned},
    {Field::Hueco, "Hueco", 362, 6, FieldKind::Opaque},
}};

consteval bool FieldsTileTheRecord() {
    std::size_t next = 0;
    for (std::size_t i = 0; i < kItemFields.size(); ++i) {
        const auto& f = kItemFields[i];
        if (static_cast<std::size_t>(f.field) != i || f.offset != next || f.size == 0) return false;
        if (f.kind == FieldKind::Text && f.size != kNameSize) return false;
        if ((f.kind == FieldKind::Unsigned || f.kind == FieldKind::Signed || f.kind == FieldKind::Bits) &&
            f.size != 1 && f.size != 2 && f.size != 4)
            return false;
        next += f.size;
    }
    return next == kItemSize;
}
static_assert(
    FieldsTileTheRecord(), "item fields must be in enum order, contiguous, and add up to 368 bytes"
);

constexpr const FieldDesc& Describe(Field f) {
    return kItemFields[static_cast<std::size_t>(f)];
}

using ItemBytes = std::array<std::uint8_t, kItemSize>;
using NameSpan = std::span<std::uint8_t, kNameSize>;
using ConstNameSpan = std::span<const std::uint8_t, kNameSize>;

// The 64 bytes of a name field of a record.
inline ConstNameSpan NameBytes(std::span<const std::uint8_t, kItemSize> record, Field f) {
    return record.subspan(Describe(f).offset).first<kNameSize>();
}
inline NameSpan NameBytes(std::span<std::uint8_t, kItemSize> record, Field f) {
    return record.subspan(Describe(f).offset).first<kNameSize>();
}

// Reads a numeric field: unsigned kinds zero-extend, signed ones sign-extend.
std::int64_t ReadField(std::span<const std::uint8_t, kItemSize> record, Field f);
// Writes the low bytes of v into a numeric field.
void WriteField(std::span<std::uint8_t, kItemSize> record, Field f, std::int64_t v);

// A read-write view of one record.
class ItemView {
public:
    explicit ItemView(std::span<std::uint8_t, kItemSize> bytes) : bytes_(bytes) {}
    explicit ItemView(ItemBytes& bytes) : bytes_(bytes) {}

    std::int64_t Get(Field f) const { return ReadField(bytes_, f); }
    void Set(Field f, std::int64_t v) { WriteField(bytes_, f, v); }
    NameSpan Name(Field f) const;
    std::span<std::uint8_t, kItemSize> Bytes() const { return bytes_; }

private:
    std::span<std::uint8_t, kItemSize> bytes_;
};

// Name fields. Texts are Windows-1252 bytes.
inline constexpr std::string_view kNameMarker = "Edited with Quillmarrow";
static_assert(kNameMarker.size() == 23);

// Writes all 64 bytes: the text cut before its first control character, a NUL, padding, and as much
// of the marker as fits after byte 40; a text of 64 or more bytes fills the field with no NUL.
void StoreItemName(NameSpan field, std::string_view text);
// The text up to the first byte below 32, at most 64 bytes (the inventory menu's reading).
std::string ItemNameText(ConstNameSpan field);
// The text up to the first NUL, at most 64 bytes (the panel's reading).
std::string PanelNameText(ConstNameSpan field);
// A record whose FinalItemName starts below 32 holds no item.
bool IsEmptyItem(std::span<const std::uint8_t, kItemSize> record);
// A slot as the game leaves it empty: no name, item type -1 (its four bytes 0xFF), the rest 0.
ItemBytes EmptyItemRecord();

} // namespace qm
