// Changes of the character image, found region by region.
#include "model/image_change.h"

#include <algorithm>

namespace qm {

namespace {

// The image's parts as the editor changes them: every record, the count, the grid; the rest in
// between (header, character data, tail) as single bytes, which no command changes.
struct Part {
    std::size_t offset, size;
};

std::vector<Part> Parts() {
    std::vector<Part> parts;
    std::size_t at = 0;
    const auto add = [&](std::size_t offset, std::size_t size) {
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
    for (const RegionChange& r : regions)
        if (IsSlotOffset(r.offset)) return r.offset;
    return std::nullopt;
}

ImageChange DiffImages(const CharacterImage::Bytes& before, const CharacterImage::Bytes& after) {
    static const std::vector<Part> parts = Parts();
    ImageChange change;
    for (const Part& p : parts) {
        const auto b = before.begin() + static_cast<std::ptrdiff_t>(p.offset);
        const auto a = after.begin() + static_cast<std::ptrdiff_t>(p.offset);
        const auto size = static_cast<std::ptrdiff_t>(p.size);
        if (std::equal(b, b + size, a)) continue;
        change.regions.push_back({p.offset, {b, b + size}, {a, a + size}});
    }
    return change;
}

void ApplyChange(CharacterImage& image, const ImageChange& change, bool forward) {
    for (const RegionChange& r : change.regions) {
        const auto& bytes = forward ? r.after : r.before;
        std::copy(
            bytes.begin(), bytes.end(), image.AllBytes().begin() + static_cast<std::ptrdiff_t>(r.offset)
        );
    }
}

} // namespace qm
