// JSON of records and item sets.
#include "cli/item_json.h"

#include "cli/utf8.h"
#include "model/slot_names.h"

#include <charconv>

namespace qm::cli {

// Limits come from the field's width in bytes: a signed field of 1 byte gives -128 to 127, and an
// unsigned one of 2 bytes gives 0 to 65535. The shifts are done in 64 bits so that a 4-byte
// unsigned field reaches 4294967295 without overflow. The result means nothing for Text and Opaque
// fields, whose width is not that of a number.
FieldRange RangeOf(const FieldDesc& field) {
    const int bits = static_cast<int>(field.size) * 8;
    if (field.kind == FieldKind::Signed)
        return {-(std::int64_t{1} << (bits - 1)), (std::int64_t{1} << (bits - 1)) - 1};
    return {0, (std::int64_t{1} << bits) - 1};
}

// The match is exact, case included. The pointer leads into the kItemFields table, so callers must
// not free it, and it is null for an unknown name.
const FieldDesc* FindField(std::string_view name) {
    for (const FieldDesc& f : kItemFields)
        if (f.name == name) return &f;
    return nullptr;
}

// The high half of each byte comes first, so 0x4f becomes "4f". Two digits a byte, without
// separators, is the form FromHex reads back.
std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

namespace {

// Accepts exactly two digits for each byte of out, in either case. Bytes are stored as they are
// parsed, so when a later pair is bad the earlier ones are already in out; a caller writing
// straight into a record must not save it after false.
bool FromHex(std::string_view text, std::span<std::uint8_t> out) {
    if (text.size() != out.size() * 2) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned v = 0;
        const auto [end, ec] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, v, 16);
        // Checking the end as well as the error catches a pair such as "4g", where from_chars
        // reads the 4 without complaint and stops early.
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

// Builds the message for a value that is refused. Opaque and Text return before RangeOf is called,
// because only the number kinds have a range to quote.
std::string Misfit(const FieldDesc& f, const std::string& what) {
    if (f.kind == FieldKind::Opaque)
        return std::string(f.name) + " holds " + std::to_string(f.size) + " bytes, written as " +
               std::to_string(f.size * 2) + " hex digits: " + what + " is not";
    if (f.kind == FieldKind::Text) return std::string(f.name) + " is a name: " + what + " is not text";
    const FieldRange r = RangeOf(f);
    return std::string(f.name) + " is " + std::to_string(f.size) + (f.size == 1 ? " byte" : " bytes") +
           ", from " + std::to_string(r.min) + " to " + std::to_string(r.max) + ": " + what + " does not fit";
}

// JSON and command-line numbers both end here, so the two ways in share one range check. An empty
// result means the value was stored; on an error the record is unchanged.
std::optional<std::string>
WriteNumber(std::span<std::uint8_t, kItemSize> record, const FieldDesc& f, std::int64_t v) {
    const FieldRange r = RangeOf(f);
    if (v < r.min || v > r.max) return Misfit(f, std::to_string(v));
    WriteField(record, f.field, v);
    return std::nullopt;
}

void WriteName(std::span<std::uint8_t, kItemSize> record, const FieldDesc& f, const std::string& utf8) {
    StoreItemName(NameBytes(record, f.field), Cp1252FromUtf8(utf8));
}

} // namespace

// Numbers become JSON numbers and opaque bytes a hex string. A name is given twice, as readable
// text and as the hex of its whole field, so that FieldFromJson can restore the bytes that the
// text alone would not show.
Json FieldToJson(std::span<const std::uint8_t, kItemSize> record, const FieldDesc& f) {
    switch (f.kind) {
    case FieldKind::Unsigned:
    case FieldKind::Signed:
    case FieldKind::Bits:
        return ReadField(record, f.field);
    case FieldKind::Text:
        return Json{{"text", Utf8FromCp1252(NameText(record, f))}, {"hex", ToHex(Bytes(record, f))}};
    case FieldKind::Opaque:
        return ToHex(Bytes(record, f));
    }
    return nullptr;
}

// Reads back what FieldToJson writes and returns an error text, or nothing on success. Names may
// also be plain strings, which is easier to write by hand.
std::optional<std::string>
FieldFromJson(std::span<std::uint8_t, kItemSize> record, const FieldDesc& f, const Json& value) {
    const auto bytes = record.subspan(f.offset, f.size);
    switch (f.kind) {
    case FieldKind::Unsigned:
    case FieldKind::Signed:
    case FieldKind::Bits:
        // A fraction is refused even when it is whole in value: 5.0 is a floating-point number in
        // JSON and does not count as an integer.
        if (!value.is_number_integer()) return Misfit(f, value.dump());
        // Without this test a number above INT64_MAX would wrap on the conversion to a signed
        // type: 18446744073709551615 would turn into -1 and fit a signed field.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t{INT64_MAX})
            return Misfit(f, value.dump());
        return WriteNumber(record, f, value.get<std::int64_t>());
    case FieldKind::Text: {
        if (value.is_string()) {
            WriteName(record, f, value.get<std::string>());
            return std::nullopt;
        }
        if (!value.is_object() || !value.contains("text") || !value["text"].is_string())
            return Misfit(f, value.dump());
        const std::string text = value["text"].get<std::string>();
        // The hex counts only while the text still agrees with it. If someone changes the text
        // from "Axe" to "Mace" and leaves the old hex in place, the two differ and the new text is
        // stored. Malformed hex is an error either way, even when the text alone would do.
        if (value.contains("hex")) {
            std::array<std::uint8_t, kNameSize> raw{};
            if (!value["hex"].is_string() || !FromHex(value["hex"].get<std::string>(), raw))
                return std::string(f.name) + ": its hex must be " + std::to_string(kNameSize * 2) +
                       " hex digits";
            if (Utf8FromCp1252(PanelNameText(raw)) == text) { // the text is as read: keep every byte
                std::copy(raw.begin(), raw.end(), bytes.begin());
                return std::nullopt;
            }
        }
        WriteName(record, f, text);
        return std::nullopt;
    }
    case FieldKind::Opaque:
        if (!value.is_string() || !FromHex(value.get<std::string>(), bytes)) return Misfit(f, value.dump());
        return std::nullopt;
    }
    return std::nullopt;
}

// The command-line counterpart of FieldFromJson: numbers may be decimal or hex with 0x, so 0x1F
// stores 31, while opaque bytes take hex digits without a prefix.
std::optional<std::string>
FieldFromText(std::span<std::uint8_t, kItemSize> record, const FieldDesc& f, const std::string& text) {
    switch (f.kind) {
    case FieldKind::Unsigned:
    case FieldKind::Signed:
    case FieldKind::Bits: {
        std::int64_t v = 0;
        // At least one digit must follow the prefix. A bare "0x" is therefore read as decimal,
        // stops at the x and is refused by the end check below.
        const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
        const char* first = text.data() + (hex ? 2 : 0);
        // from_chars takes no leading space or plus sign and stops at the first character that is
        // no digit. "12abc" thus fails because the end is not reached, and a number too large for
        // 64 bits fails through ec.
        const auto [end, ec] = std::from_chars(first, text.data() + text.size(), v, hex ? 16 : 10);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size())
            return Misfit(f, "\"" + text + "\"");
        return WriteNumber(record, f, v);
    }
    case FieldKind::Text:
        WriteName(record, f, text);
        return std::nullopt;
    case FieldKind::Opaque:
        if (!FromHex(text, record.subspan(f.offset, f.size))) return Misfit(f, "\"" + text + "\"");
        return std::nullopt;
    }
    return std::nullopt;
}

// Made for display. The quotes around a name are not taken off again by FieldFromText, so this
// output must not be passed back to it as it stands.
std::string FieldToText(std::span<const std::uint8_t, kItemSize> record, const FieldDesc& f) {
    switch (f.kind) {
    case FieldKind::Unsigned:
    case FieldKind::Signed:
    case FieldKind::Bits:
        return std::to_string(ReadField(record, f.field));
    case FieldKind::Text:
        return "\"" + Utf8FromCp1252(NameText(record, f)) + "\"";
    case FieldKind::Opaque:
        return ToHex(Bytes(record, f));
    }
    return {};
}

// Walks the same table that FindField searches, so every name written here is found again on the
// way in.
Json RecordToJson(std::span<const std::uint8_t, kItemSize> record) {
    Json out = Json::object();
    for (const FieldDesc& f : kItemFields) out[std::string(f.name)] = FieldToJson(record, f);
    return out;
}

// The counterpart of ImageFromJson: slots are keyed by SlotName, which FindSlot resolves on
// reading. AllSlots includes empty slots too, so applying the result to another character also
// overwrites the slots that were empty here.
Json ImageToJson(const CharacterImage& image) {
    Json out = Json::object();
    out["inventoryCount"] = image.InventoryCount();
    Json grid = Json::array();
    for (int k = 1; k <= kGridCells; ++k) grid.push_back(image.GridCell(k));
    out["grid"] = grid;
    Json slots = Json::object();
    for (const SlotRef& slot : AllSlots()) slots[SlotName(slot)] = RecordToJson(image.Record(slot.offset));
    out["slots"] = slots;
    return out;
}

// Each part is optional, and slots or fields that are not named keep what the image holds, so a
// small hand-written set can change a single field. Changes are made as the JSON is walked: after
// an error the image may be partly changed and must not be saved.
std::optional<std::string> ImageFromJson(CharacterImage& image, const Json& json) {
    if (!json.is_object()) return std::string("the item set must be a JSON object");
    if (json.contains("inventoryCount")) {
        const Json& count = json["inventoryCount"];
        if (!count.is_number_integer() || count.get<std::int64_t>() < INT32_MIN ||
            count.get<std::int64_t>() > INT32_MAX)
            return std::string("inventoryCount must be a 32-bit whole number");
        image.SetInventoryCount(static_cast<std::int32_t>(count.get<std::int64_t>()));
    }
    if (json.contains("grid")) {
        const Json& grid = json["grid"];
        if (!grid.is_array() || grid.size() != kGridCells) return std::string("grid must list 40 cells");
        // Cells are numbered from 1 in the image but from 0 in the JSON array, so cell 1 is read
        // from element 0 and cell 40 from element 39.
        for (int k = 1; k <= kGridCells; ++k) {
            const Json& cell = grid[static_cast<std::size_t>(k - 1)];
            if (!cell.is_number_integer() || cell.get<std::int64_t>() < 0 || cell.get<std::int64_t>() > 255)
                return "grid cell " + std::to_string(k) + " must be a byte, from 0 to 255";
            image.SetGridCell(k, static_cast<std::uint8_t>(cell.get<int>()));
        }
    }
    if (!json.contains("slots")) return std::nullopt;
    if (!json["slots"].is_object()) return std::string("slots must be a JSON object");
    for (const auto& [name, record] : json["slots"].items()) {
        const auto slot = FindSlot(name);
        if (!slot) return "no slot is called \"" + name + "\"";
        if (!record.is_object()) return name + " must be a JSON object of fields";
        for (const auto& [fieldName, value] : record.items()) {
            const FieldDesc* f = FindField(fieldName);
            if (!f) return name + ": the record has no field \"" + fieldName + "\"";
            // The slot's name is put in front of the field's message, so that the user can find
            // the wrong value in a set of many slots.
            if (auto error = FieldFromJson(image.Record(slot->offset), *f, value))
                return name + ": " + *error;
        }
    }
    return std::nullopt;
}

} // namespace qm::cli
