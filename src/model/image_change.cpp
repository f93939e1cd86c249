// Changes of the character image, found region by region.
#include "model/image_change.h"

#include <algorithm>
#include <array>

namespace qm {

namespace {

// The image's parts as the editor changes them: every record, the count, the grid; the rest in
// between (header, character data, tail) as single bytes, which no command changes.
struct Part {
    std::size_t offset, size;
};

// Cuts the whole image into parts without a gap, so that DiffImages looks at every byte. The calls
// to add must come in ascending offset order: at only moves forward, and a part added behind it
// would overlap those already listed.
std::vector<Part> Parts() {
    std::vector<Part> parts;
    std::size_t at = 0;
    const auto add = [&](std::size_t offset, std::size_t size) {
        // Bytes between the last part and this one become parts of one byte each, so a difference
        // there is recorded without its neighbours.
        for (; at < offset; ++at) parts.push_back({at, 1});
        parts.push_back({offset, size});
        at = offset + size;
    };
    for (int s = 0; s < kBodySlots; ++s) add(BodySlotOffset(static_cast<BodySlot>(s)), kItemSize);
    for (int i = 1; i <= kInventorySlots; ++i) add(InventoryOffset(i), kItemSize);
    add(kInventoryCountOffset, 4);
    add(kGridOffset, kGridCells);
    for (int n = 1; n <= kBeltSlots; ++n) add(BeltOffset(n), kItemSize);
    for (; at < kImageSize; ++at) parts.push_back({at, 1});
    return parts;
}

} // namespace

std::optional<std::size_t> ImageChange::FirstRecord() const {
    // Regions are in file order, so the first match is the record with the lowest offset. A change
    // of only the count or the grid gives nullopt.
    for (const RegionChange& r : regions)
        if (IsSlotOffset(r.offset)) return r.offset;
    return std::nullopt;
}

ImageChange DiffImages(const CharacterImage::Bytes& before, const CharacterImage::Bytes& after) {
    // Built on the first call and kept, since the division depends only on constants and not on
    // the images compared.
    static const std::vector<Part> parts = Parts();
    ImageChange change;
    for (const Part& p : parts) {
        const auto b = before.begin() + static_cast<std::ptrdiff_t>(p.offset);
        const auto a = after.begin() + static_cast<std::ptrdiff_t>(p.offset);
        const auto size = static_cast<std::ptrdiff_t>(p.size);
        // One differing byte is enough to store the whole part, both sides at the same length.
        // Equal images leave the change empty.
        if (std::equal(b, b + size, a)) continue;
        change.regions.push_back({p.offset, {b, b + size}, {a, a + size}});
    }
    return change;
}

void ApplyChange(CharacterImage& image, const ImageChange& change, bool forward) {
    for (const RegionChange& r : change.regions) {
        // Regions do not overlap, so the same order serves both directions. The bytes being
        // overwritten are not compared with the other side: the image must be in the state the
        // change starts from.
        const auto& bytes = forward ? r.after : r.before;
        std::copy(
            bytes.begin(), bytes.end(), image.AllBytes().begin() + static_cast<std::ptrdiff_t>(r.offset)
        );
    }
}

// The first write to an offset copies the image's bytes into both before and after, so a write of
// one grid cell leaves the other cells as they were. Later calls find the same region by its
// offset alone and ignore size. The reference holds only until the next call, which may grow
// regions_ and move its elements.
RegionChange& ImageChangeBuilder::Part(std::size_t offset, std::size_t size) {
    for (RegionChange& r : regions_)
        if (r.offset == offset) return r;
    const auto at = image_.AllBytes().begin() + static_cast<std::ptrdiff_t>(offset);
    const auto end = at + static_cast<std::ptrdiff_t>(size);
    return regions_.emplace_back(RegionChange{offset, {at, end}, {at, end}});
}

void ImageChangeBuilder::Set(std::size_t offset, std::span<const std::uint8_t> bytes) {
    // A second write to the same offset replaces after only; before still holds what the image
    // had.
    Part(offset, bytes.size()).after.assign(bytes.begin(), bytes.end());
}

void ImageChangeBuilder::SetRecord(std::size_t offset, std::span<const std::uint8_t, kItemSize> bytes) {
    Set(offset, bytes);
}

void ImageChangeBuilder::SetInventoryCount(std::int32_t count) {
    std::array<std::uint8_t, 4> bytes{};
    // Lowest byte first: a count of 40 is stored as 28 00 00 00. The cast to unsigned makes the
    // shift well defined for a negative count too.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(count) >> (8 * i));
    Set(kInventoryCountOffset, bytes);
}

// k counts from 1, as in CharacterImage::GridCell, and must not pass kGridCells.
void ImageChangeBuilder::SetGridCell(int k, std::uint8_t value) {
    // The grid is one part, as a difference of two images finds it.
    Part(kGridOffset, kGridCells).after[static_cast<std::size_t>(k - 1)] = value;
}

ImageChange ImageChangeBuilder::Take() {
    ImageChange change;
    // A part written with the bytes it already had, or changed and then set back, drops out here.
    for (RegionChange& r : regions_)
        if (r.before != r.after) change.regions.push_back(std::move(r));
    // The regions moved from are empty shells now; clearing them lets the builder start another
    // change from the image's current bytes.
    regions_.clear();
    // Writes may come in any order, but ImageChange promises file order and FirstRecord relies on
    // it.
    std::sort(change.regions.begin(), change.regions.end(), [](const RegionChange& a, const RegionChange& b) {
        return a.offset < b.offset;
    });
    return change;
}

ImageChange RecordChange(
    const CharacterImage& image, std::size_t offset, std::span<const std::uint8_t, kItemSize> after
) {
    ImageChangeBuilder builder(image);
    builder.SetRecord(offset, after);
    return builder.Take();
}

} // namespace qm
