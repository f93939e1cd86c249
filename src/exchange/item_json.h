// Item records and character images as JSON: meaningful fields by their record names (numbers as
// numbers, names as text), the bytes no rule names as hex, so that every byte survives a round
// trip. Reading JSON back checks every value against its field and reports the first misfit.
#pragma once

#include "model/character_image.h"
#include "model/item_record.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <span>
#include <string>

namespace qm {

using Json = nlohmann::ordered_json;

// The range a numeric field holds, by its size and kind.
struct FieldRange {
    std::int64_t min;
    std::int64_t max;
};
FieldRange RangeOf(const FieldDesc& field);
const FieldDesc* FindField(std::string_view name);

std::string ToHex(std::span<const std::uint8_t> bytes);

// One field's value as JSON: a number, {"text", "hex"} for a name, or a hex string.
Json FieldToJson(std::span<const std::uint8_t, kItemSize> record, const FieldDesc& field);
// Writes value into the field; an error message naming the field when the value does not fit.
// A name given as {"text", "hex"}: while its text is the field's own, the hex is stored as given
// (an edit of the bytes alone); a changed text is stored by the name rule, unless the hex holds
// that very text.
std::optional<std::string>
FieldFromJson(std::span<std::uint8_t, kItemSize> record, const FieldDesc& field, const Json& value);
// The same from command-line text: a number, a name, or hex for opaque bytes.
std::optional<std::string>
FieldFromText(std::span<std::uint8_t, kItemSize> record, const FieldDesc& field, const std::string& text);
// Where a field changed between before and after to a value outside what the panel keeps for it
// (the window would change it again): the message; nothing otherwise.
std::optional<std::string> OutsidePanelBounds(
    std::span<const std::uint8_t, kItemSize> before, std::span<const std::uint8_t, kItemSize> after,
    const FieldDesc& field
);
// How `show` prints a field's value.
std::string FieldToText(std::span<const std::uint8_t, kItemSize> record, const FieldDesc& field);

Json RecordToJson(std::span<const std::uint8_t, kItemSize> record);
// The item set: inventory count, grid and the 55 records by slot name.
Json ImageToJson(const CharacterImage& image);
// Applies an item set to image; only what the JSON names changes. An error names slot and field,
// or the key that an item set does not have. Unless raw, a changed value must lie within what the
// panel keeps for its field.
std::optional<std::string> ImageFromJson(CharacterImage& image, const Json& json, bool raw = false);

} // namespace qm
