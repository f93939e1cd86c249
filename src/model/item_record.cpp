// Field access and the name rules of the item record.
#include "model/item_record.h"

#include <algorithm>
#include <cassert>

namespace qm {

// Moves numbers and names in and out of one raw item record, taking each offset, size and kind
// from the field table. ReadField gathers the bytes low first, and WriteField reverses it,
// dropping what does not fit the field. Both take numeric and bit fields only, which an assert
// checks. StoreItemName rewrites a whole name field, and the two text readers differ only in the
// bytes that stop them.
std::int64_t ReadField(std::span<const std::uint8_t, kItemSize> record, Field f) {
    const FieldDesc& d = Describe(f);
    assert(d.kind != FieldKind::Text && d.kind != FieldKind::Opaque);
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < d.size; ++i) v |= std::uint32_t{record[d.offset + i]} << (8 * i);
    if (d.kind == FieldKind::Signed) {
        const unsigned bits = 8u * d.size;
        // Shifting by 32 would be undefined, so four-byte values skip this and get their sign from
        // the cast below; a two-byte 0xFFFE would become 0xFFFFFFFE, or -2.
        if (bits < 32 && (v & (1u << (bits - 1)))) v |= ~((1u << bits) - 1u);
        return static_cast<std::int32_t>(v);
    }
    return v;
}

void WriteField(std::span<std::uint8_t, kItemSize> record, Field f, std::int64_t v) {
    const FieldDesc& d = Describe(f);
    assert(d.kind != FieldKind::Text && d.kind != FieldKind::Opaque);
    const auto u = static_cast<std::uint64_t>(v);
    for (std::size_t i = 0; i < d.size; ++i) record[d.offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

NameSpan ItemView::Name(Field f) const {
    assert(Describe(f).kind == FieldKind::Text);
    return NameBytes(bytes_, f);
}

void StoreItemName(NameSpan field, std::string_view text) {
    // The cast keeps bytes from 128 up, negative where char is signed, from counting as control
    // characters.
    const auto stop =
        std::find_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
    text = text.substr(0, static_cast<std::size_t>(stop - text.begin()));
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    const std::size_t n = std::min(text.size(), kNameSize);
    std::copy_n(text.begin(), n, field.begin());
    if (n >= kNameSize) return;
    // The marker sits after the terminating NUL, never before byte 41.
    const std::size_t markerStart = std::max<std::size_t>(n + 1, 41);
    // A 50-byte name starts the marker at 51 and leaves room for 13 of its bytes; a 63-byte name
    // leaves 0. The return above keeps this subtraction from wrapping.
    const std::size_t room = kNameSize - markerStart;
    std::copy_n(kNameMarker.begin(), std::min(room, kNameMarker.size()), field.begin() + markerStart);
}

namespace {
template <typename Stop> std::string NameUpTo(ConstNameSpan field, Stop stop) {
    const auto end = std::find_if(field.begin(), field.end(), stop);
    return std::string(field.begin(), end);
}
} // namespace

std::string ItemNameText(ConstNameSpan field) {
    return NameUpTo(field, [](std::uint8_t b) { return b < 32; });
}

std::string PanelNameText(ConstNameSpan field) {
    return NameUpTo(field, [](std::uint8_t b) { return b == 0; });
}

bool IsEmptyItem(std::span<const std::uint8_t, kItemSize> record) {
    return record[Describe(Field::FinalItemName).offset] < 32;
}

ItemBytes EmptyItemRecord() {
    ItemBytes empty{};
    const auto type = empty.begin() + Describe(Field::ItemUseClass).offset;
    // Four bytes are filled although the table gives this field one, so the fill runs on into the
    // opaque fields behind it.
    std::fill(type, type + 4, std::uint8_t{0xFF});
    return empty;
}

} // namespace qm
