// Copies of one item over a run of consecutive slots.
#pragma once

#include "model/character_image.h"
#include "model/image_change.h"

#include <cstddef>

namespace qm {

// Copies of the record at source over count records from firstDestination on; the source may be
// one of the destinations. With an increment, copy k carries the source's UniqueItemWindow +
// k * increment (32-bit, unbounded) and is otherwise identical. Copies over the whole inventory
// fill it: the count becomes 40 and grid cell k holds item k.
ImageChange ReplicationChange(
    const CharacterImage& image, std::size_t source, std::size_t firstDestination, int count, int increment
);

} // namespace qm
