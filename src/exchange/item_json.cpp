// JSON of records and item sets.
#include "exchange/item_json.h"

#include "exchange/utf8_text.h"
#include "model/panel_fields.h"
#include "model/slot_names.h"

#include <charconv>

namespace qm {

// Converts item records and whole character images to JSON or text and back, led by the field
// table: a field's kind decides whether it is a number, a name or hex. Reading runs from
// ImageFromJson through FieldFromJson to the small writers, and then, unless raw, to
// OutsidePanelBounds. Failures travel back as message text and an empty optional means success.
// Values are written as they are read, so an error leaves the earlier ones in place; a caller that
// needs all or nothing must work on a copy.
FieldRange RangeOf(const FieldDesc& field) {
    const int bits = static_cast<int>(field.size) * 8;
    if (field.kind == FieldKind::Signed)
        return {-(std::int64_t{1} << (bits - 1)), (std::int64_t{1} << (bits - 1)) - 1};
    return {0, (std::int64_t{1} << bits) - 1};
}

// Names must match exactly, case included. The result points into the constant field table, or is
// null for an unknown name.
const FieldDesc* FindField(std::string_view name) {
    for (const FieldDesc& f : kItemFields)
        if (f.name == name) return &f;
    return nullptr;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // The high half of the byte comes first, the order FromHex expects: 0x3f gives "3f".
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

namespace {

bool FromHex(std::string_view text, std::span<std::uint8_t> out) {
    // The text must fill out exactly; a shorter or longer one is refused before anything is
    // written.
    if (text.size() != out.size() * 2) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned v = 0;
        const auto [end, ec] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, v, 16);
        // from_chars stops at the first character that is no hex digit and still reports success,
        // so the end must be checked too: "4g" yields 4 but ends one character early.
        if (ec != std::errc() || end != text.data() + 2 * i + 2) return false;
        out[i] = static_cast<std::uint8_t>(v);
    }
    return true;
}

std::span<const std::uint8_t> Bytes(std::span<const std::uint8_t, kItemSize> record, const FieldDesc& f) {
    return record.subspan(f.offset, f.size);
}

std::string NameText(std::span<const std::uint8_t, kItemSize> record, const FieldDesc& f) {
    return PanelNameText(NameBytes(record, f.field));
}

// Builds the refusal for a value that a field cannot hold, where what is that value as text. Names
// and opaque bytes are answered first because a numeric range means nothing for them. An unsigned
// one-byte field given 300 reads "is 1 byte, from 0 to 255: 300 does not fit".
std::string Misfit(const FieldDesc& f, const std::string& what) {
    if (f.kind == FieldKind::Opaque)
        return std::string(f.name) + " holds " + std::to_string(f.size) + " bytes, written as " +
               std::to_string(f.size * 2) + " hex digits: " + what + " is not";
    if (f.kind == FieldKind::Text) return std::string(f.name) + " is a name: " + what + " is not text";
    const FieldRange r = RangeOf(f);
    return std::string(f.name) + " is " + std::to_string(f.size) + (f.size == 1 ? " byte" : " bytes") +
           ", from " + std::to_string(r.min) + " to " + std::to_string(r.max) + ": " + what + " does not fit";
}

std::optional<std::string>
WriteNumber(std::span<std::uint8_t, kItemSize> record, const FieldDesc& f, std::int64_t v) {
    // The range is checked on the full 64-bit value, before WriteField puts it into a field that
    // may be narrower.
    const FieldRange r = RangeOf(f);
    if (v < r.min || v > r.max) return Misfit(f, std::to_string(v));
    WriteField(record, f.field, v);
    return std::nullopt;
}

std::optional<std::string>
WriteName(std::span<std::uint8_t, kItemSize> record, const FieldDesc& f, const std::string& utf8) {
    const Cp1252Conversion converted = Cp1252FromUtf8Exactly(utf8);
    // A conversion problem ends the call before StoreItemName, so the old name stays in the
    // record.
    if (!converted.problem.empty()) return std::string(f.name) + ": " + converted.problem;
    StoreItemName(NameBytes(record, f.field), converted.bytes);
    return std::nullopt;
}

// A JSON number that is whole and fits 64 bits; nothing for anything else (the library would
// wrap 18446744073709551615 to -1).
std::optional<std::int64_t> WholeNumber(const Json& value) {
    // This test must come first: the library's is_number_integer is true for unsigned numbers as
    // well, and a large one would slip through to the signed read.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(v);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    // A number written as 5.0 is a float to the library and ends here, as do strings and booleans.
    return std::nullopt;
}

} // namespace

Json FieldToJson(std::span<const std::uint8_t, kItemSize> record, const FieldDesc& f) {
    switch (f.kind) {
    case FieldKind::Unsigned:
    case FieldKind::Signed:
    case FieldKind::Bits:
        return ReadField(record, f.field);
    case FieldKind::Text:
        // The text is there to be read and edited, while the hex carries the name field's bytes in
        // full. FieldFromJson uses the pair to tell which of the two was edited.
        return Json{{"text", Utf8FromCp1252(NameText(record, f))}, {"hex", ToHex(Bytes(record, f))}};
    case FieldKind::Opaque:
        return ToHex(Bytes(record, f));
    }
    return nullptr;
}

std::optional<std::string>
FieldFromJson(std::span<std::uint8_t, kItemSize> record, const FieldDesc& f, const Json& value) {
    // This is a view into the record, so copying into it changes the record itself.
    const auto bytes = record.subspan(f.offset, f.size);
    switch (f.kind) {
    case FieldKind::Unsigned:
    case FieldKind::Signed:
    case FieldKind::Bits:
        if (const auto v = WholeNumber(value)) return WriteNumber(record, f, *v);
        // The replace handler swaps invalid UTF-8 for a replacement character; the default one
        // would throw in place of giving a message.
        return Misfit(f, value.dump(-1, ' ', false, Json::error_handler_t::replace));
    case FieldKind::Text: {
        if (value.is_string()) return WriteName(record, f, value.get<std::string>());
        if (!value.is_object() || !value.contains("text") || !value["text"].is_string())
            return Misfit(f, value.dump());
        // A misspelt key is reported here; otherwise its value would be dropped without a word.
        for (const auto& [key, part] : value.items())
            if (key != "text" && key != "hex")
                return std::string(f.name) + ": a name has \"text\" and \"hex\", not \"" + ValidUtf8(key) +
                       "\"";
        const std::string text = value["text"].get<std::string>();
        if (value.contains("hex")) {
            // raw is copied whole into the field below, so a Text field must be kNameSize bytes
            // long.
            std::array<std::uint8_t, kNameSize> raw{};
            if (!value["hex"].is_string() || !FromHex(value["hex"].get<std::string>(), raw))
                return std::string(f.name) + ": its hex must be " + std::to_string(kNameSize * 2) +
                       " hex digits";
            // Both comparisons are made against the record as it stands, so they must come before
            // any write to it.
            const bool textAsItWas = Utf8FromCp1252(NameText(record, f)) == text;
            const bool hexAsItWas = std::equal(raw.begin(), raw.end(), bytes.begin());
            // Say the field holds "Axe". With the text still "Axe", the given hex is stored,
            // whatever it holds. With the text changed to "Bow", the hex is stored only if it
            // spells "Bow" too. If it is still the old hex, the name is written from the text
            // below, and if it is a third thing the input is refused.
            if (textAsItWas || Utf8FromCp1252(PanelNameText(raw)) == text) {
                std::copy(raw.begin(), raw.end(), bytes.begin());
                return std::nullopt;
            }
            if (!hexAsItWas)
                return std::string(f.name) + ": its text and its hex were both changed and say different "
                                             "things: change one of them";
        }
        // Reached when no hex was given, or when the hex is the field's old one and only the text
        // changed.
        return WriteName(record, f, text);
    }
    case FieldKind::Opaque:
        if (!value.is_string() || !FromHex(value.get<std::string>(), bytes)) return Misfit(f, value.dump());
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string>
FieldFromText(std::span<std::uint8_t, kItemSize> record, const FieldDesc& f, const std::string& text) {
    switch (f.kind) {
    case FieldKind::Unsigned:
    case FieldKind::Signed:
    case FieldKind::Bits: {
        std::int64_t v = 0;
        // "0x1F" is read as 31. A bare "0x" is too short to count as hex, so it is read as
        // decimal, stops at the "x" and is reported as not a number.
        const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
        const char* first = text.data() + (hex ? 2 : 0);
        const auto [end, ec] = std::from_chars(first, text.data() + text.size(), v, hex ? 16 : 10);
        // All digits but too many for 64 bits, such as 99999999999999999999: this is a number, so
        // the answer is that it does not fit, not that it is no number.
        if (ec == std::errc::result_out_of_range && end == text.data() + text.size())
            return Misfit(f, "\"" + text + "\"");
        if (text.empty() || ec != std::errc() || end != text.data() + text.size())
            return std::string(f.name) + ": \"" + text + "\" is not a number";
        return WriteNumber(record, f, v);
    }
    case FieldKind::Text:
        return WriteName(record, f, text);
    case FieldKind::Opaque:
        if (!FromHex(text, record.subspan(f.offset, f.size))) return Misfit(f, "\"" + text + "\"");
        return std::nullopt;
    }
    return std::nullopt;
}

std::string FieldToText(std::span<const std::uint8_t, kItemSize> record, const FieldDesc& f) {
    switch (f.kind) {
    case FieldKind::Unsigned:
    case FieldKind::Signed:
    case FieldKind::Bits:
        return std::to_string(ReadField(record, f.field));
    case FieldKind::Text:
        // The quotes are for display only. FieldFromText takes a name without them and would treat
        // them as part of it.
        return "\"" + Utf8FromCp1252(NameText(record, f)) + "\"";
    case FieldKind::Opaque:
        return ToHex(Bytes(record, f));
    }
    return {};
}

Json RecordToJson(std::span<const std::uint8_t, kItemSize> record) {
    Json out = Json::object();
    // The ordered JSON type keeps keys as they are inserted, so the fields come out in the order
    // of the table.
    for (const FieldDesc& f : kItemFields) out[std::string(f.name)] = FieldToJson(record, f);
    return out;
}

Json ImageToJson(const CharacterImage& image) {
    Json out = Json::object();
    out["inventoryCount"] = image.InventoryCount();
    Json grid = Json::array();
    // Cells are numbered from 1 and the JSON array from 0, so cell k lands at index k - 1;
    // ImageFromJson undoes the same shift.
    for (int k = 1; k <= kGridCells; ++k) grid.push_back(image.GridCell(k));
    out["grid"] = grid;
    Json slots = Json::object();
    for (const SlotRef& slot : AllSlots()) slots[SlotName(slot)] = RecordToJson(image.Record(slot.offset));
    out["slots"] = slots;
    return out;
}

std::optional<std::string> ImageFromJson(CharacterImage& image, const Json& json, bool raw) {
    if (!json.is_object()) return std::string("the item set must be a JSON object");
    // All top-level keys are checked before the first write, so an unknown one leaves the image
    // untouched. "file" is accepted but its value is not read.
    for (const auto& [key, value] : json.items())
        if (key != "file" && key != "inventoryCount" && key != "grid" && key != "slots")
            return "an item set has no key \"" + ValidUtf8(key) +
                   "\" (it has inventoryCount, grid and slots)";
    if (json.contains("inventoryCount")) {
        const auto count = WholeNumber(json["inventoryCount"]);
        // This limit holds for raw input as well, because the count is cast to 32 bits below.
        if (!count || *count < INT32_MIN || *count > INT32_MAX)
            return std::string("inventoryCount must be a 32-bit whole number");
        // The game keeps 0 to 40; a count outside is a damaged character, written only on request
        // (a count kept as it was is no request to change it).
        if (!raw && *count != image.InventoryCount() && (*count < 0 || *count > kInventorySlots))
            return "inventoryCount must be from 0 to " + std::to_string(kInventorySlots) + ": " +
                   std::to_string(*count) + " is outside (--raw writes it all the same)";
        image.SetInventoryCount(static_cast<std::int32_t>(*count));
    }
    if (json.contains("grid")) {
        const Json& grid = json["grid"];
        // The grid is given whole or not at all; slots and fields, by contrast, may be named one
        // by one.
        if (!grid.is_array() || grid.size() != kGridCells) return std::string("grid must list 40 cells");
        for (int k = 1; k <= kGridCells; ++k) {
            const auto cell = WholeNumber(grid[static_cast<std::size_t>(k - 1)]);
            if (!cell || *cell < 0 || *cell > 255)
                return "grid cell " + std::to_string(k) + " must be a byte, from 0 to 255";
            image.SetGridCell(k, static_cast<std::uint8_t>(*cell));
        }
    }
    if (!json.contains("slots")) return std::nullopt;
    if (!json["slots"].is_object()) return std::string("slots must be a JSON object");
    for (const auto& [name, record] : json["slots"].items()) {
        const auto slot = FindSlot(name);
        if (!slot) return "no slot is called \"" + ValidUtf8(name) + "\"";
        if (!record.is_object()) return name + " must be a JSON object of fields";
        // A view into the image: each field written through it changes the image at once.
        const auto bytes = image.Record(slot->offset);
        for (const auto& [fieldName, value] : record.items()) {
            const FieldDesc* f = FindField(fieldName);
            if (!f) return name + ": the record has no field \"" + ValidUtf8(fieldName) + "\"";
            // The old bytes must be saved before FieldFromJson overwrites them, since
            // OutsidePanelBounds compares the two to see whether the field changed at all.
            ItemBytes before{};
            std::copy(bytes.begin(), bytes.end(), before.begin());
            if (auto error = FieldFromJson(bytes, *f, value)) return name + ": " + *error;
            // The check comes after the write because it reads the value back from the stored
            // bytes.
            if (!raw)
                if (auto outside = OutsidePanelBounds(before, bytes, *f)) return name + ": " + *outside;
        }
    }
    return std::nullopt;
}

std::optional<std::string> OutsidePanelBounds(
    std::span<const std::uint8_t, kItemSize> before, std::span<const std::uint8_t, kItemSize> after,
    const FieldDesc& f
) {
    // A field the panel sets no bounds for may take whatever fits it.
    const auto bounds = PanelStoredBounds(f.field);
    if (!bounds) return std::nullopt;
    // Only this field's bytes are compared, so differences elsewhere in the two records do not
    // matter.
    if (std::equal(after.begin() + f.offset, after.begin() + f.offset + f.size, before.begin() + f.offset))
        return std::nullopt; // a value kept as it was is no request to change it
    const std::int64_t v = ReadField(after, f.field);
    // A stepped field is judged by its step alone. With a step of 64, 128 passes, while 130 leaves
    // a remainder of 2 and is refused.
    if (bounds->step > 1) {
        if (v % bounds->step == 0) return std::nullopt;
        return std::string(f.name) + " is kept by the editor in steps of " + std::to_string(bounds->step) +
               " (64 times the points): " + std::to_string(v) + " is not one (--raw writes it all the same)";
    }
    if (v >= bounds->min && v <= bounds->max) return std::nullopt;
    // Equal bounds allow a single value, which gets a wording of its own in place of a range from
    // a number to itself.
    if (bounds->min == bounds->max)
        return std::string(f.name) + " is kept by the editor as " + std::to_string(bounds->min) + ": " +
               std::to_string(v) + " is not (--raw writes it all the same)";
    return std::string(f.name) + " is kept by the editor from " + std::to_string(bounds->min) + " to " +
           std::to_string(bounds->max) + ": " + std::to_string(v) +
           " is outside (--raw writes it all the same)";
}

} // namespace qm
