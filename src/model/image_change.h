// A change to a character image as a value: the parts it touched (item records, the inventory
// count, the grid, or any other region), each with its bytes before and after. Every command that
// changes the character is one such change, so it can be taken back and done again byte-exact,
// and it holds only what it touched, never a copy of the whole file.
#pragma once

#include "model/character_image.h"

#include <cstdint>
#include <optional>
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

} // namespace qm
