// Copies of one item over a run of consecutive slots.
#pragma once

#include "model/character_image.h"

#include <cstddef>

namespace qm {

// Copies the record at source over count records from firstDestination on, taking a snapshot
// first so that the source may be one of the destinations. With an increment, copy k carries the
// source's UniqueItemWindow + k * increment (32-bit, unbounded) and is otherwise identical.
void Replicate(
    CharacterImage& image, std::size_t source, std::size_t firstDestination, int count, int increment
);

} // namespace qm
