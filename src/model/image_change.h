// A change to a character image as a value: the parts it touched (item records, the inventory
// count, the grid, or any other region), each with its bytes before and after. Every command that
// changes the character is one such change, so it can be taken back and done again byte-exact,
// and it holds only what it touched, never a copy of the whole file.
#pragma once

#include "model/character_image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qm {

struct RegionChange {
    std::size_t offset = 0;
    std::vector<std::uint8_t> before;
    std::vector<std::uint8_t> after;
};

struct ImageChange {
    std::vector<RegionChange> regions; // in file order, none overlapping

    bool Empty() const { return regions.empty(); }
    // The first item record it touched, if any: the slot to show after taking it back.
    std::optional<std::size_t> FirstRecord() const;
};

// What turned before into after, region by region: each of the 55 records, the count and the grid
// as a whole; any other byte that differs as its own region.
ImageChange DiffImages(const CharacterImage::Bytes& before, const CharacterImage::Bytes& after);

// Writes the change's bytes after (forward) or before (back) into the image.
void ApplyChange(CharacterImage& image, const ImageChange& change, bool forward);

// A change made by the writes a command would make to the image, without making them: each part
// written holds the image's bytes before and the last bytes written. Parts written are records,
// the count, cells of the grid (one part, as DiffImages sees it).
class ImageChangeBuilder {
public:
    explicit ImageChangeBuilder(const CharacterImage& image) : image_(image) {}
    void SetRecord(std::size_t offset, std::span<const std::uint8_t, kItemSize> bytes);
    void SetInventoryCount(std::int32_t count);
    void SetGridCell(int k, std::uint8_t value);
    // The parts whose bytes change, in file order.
    ImageChange Take();

private:
    RegionChange& Part(std::size_t offset, std::size_t size);
    void Set(std::size_t offset, std::span<const std::uint8_t> bytes);
    const CharacterImage& image_;
    std::vector<RegionChange> regions_;
};

// One record replaced: the change of a command that writes one slot.
ImageChange
RecordChange(const CharacterImage& image, std::size_t offset, std::span<const std::uint8_t, kItemSize> after);

} // namespace qm
