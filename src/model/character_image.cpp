// Slot addressing and bookkeeping fields of the character image.
#include "model/character_image.h"

#include <algorithm>
#include <cassert>

namespace qm {

// Maps the character file image as one flat byte array: it tells which offsets start an item
// record, hands out views of those records, and reads and writes the fields beside them. Body and
// inventory records form one run of 47 up to the count field, and the belt records form a second
// run after the grid, so slot checks treat the two apart. The inventory count decides which
// records are live, and the ghost test and the live limit both start from it. The grid search goes
// the other way, from a record number to the cell that holds it.
bool IsSlotOffset(std::size_t offset) {
    // This range covers the 7 body and the 40 inventory records, which lie back to back with no
    // gap. With records of 368 bytes, 720 and 1088 pass, while 721 leaves a remainder of 1 and
    // fails.
    if (offset >= kFirstBodyOffset && offset < kInventoryCountOffset)
        return (offset - kFirstBodyOffset) % kItemSize == 0;
    // The belt needs its own base: the count and grid bytes between the two runs take 44 bytes,
    // which is no multiple of the record size. 18060 and 18428 pass, and the upper bound keeps the
    // 60 tail bytes out.
    if (offset >= kFirstBeltOffset && offset < kTailOffset)
        return (offset - kFirstBeltOffset) % kItemSize == 0;
    // Reached for the header area, the count and grid bytes, and the tail.
    return false;
}

// The returned span points into this image's bytes, so writes through it change the image at once
// and it must not outlive the image. The offset has to be a slot start, as BodySlotOffset,
// InventoryOffset and BeltOffset give for their documented ranges.
std::span<std::uint8_t, kItemSize> CharacterImage::Record(std::size_t offset) {
    // Checked only in builds without NDEBUG, so callers have to pass a valid offset themselves.
    assert(IsSlotOffset(offset));
    // The array is first viewed as a fixed-size span; subspan with a run-time offset loses the
    // fixed length, and first<kItemSize>() restores it to match the return type.
    return std::span<std::uint8_t, kImageSize>(bytes_).subspan(offset).first<kItemSize>();
}

// Read-only twin for const images, used by IsOldGhost; the same offset and lifetime rules apply.
std::span<const std::uint8_t, kItemSize> CharacterImage::Record(std::size_t offset) const {
    assert(IsSlotOffset(offset));
    return std::span<const std::uint8_t, kImageSize>(bytes_).subspan(offset).first<kItemSize>();
}

// Returns the stored number unclamped, so it may be negative or above 40; use
// LiveInventoryRecords() for loop limits and indexes.
std::int32_t CharacterImage::InventoryCount() const {
    std::uint32_t v = 0;
    // The bytes are joined lowest first, which gives the same result on any host byte order. The
    // unsigned type keeps a top byte of 0x80 or more from shifting into a sign bit. Bytes 28 00 00
    // 00 in hex give 40.
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{bytes_[kInventoryCountOffset + i]} << (8 * i);
    // Turns the bit pattern back into a signed value: four bytes of 0xFF read as -1.
    return static_cast<std::int32_t>(v);
}

int CharacterImage::LiveInventoryRecords() const {
    // A stored -1 gives 0, 12 stays 12, and 41 gives 40. The cast gives both bounds and the value
    // one type, which std::clamp needs to deduce its template argument.
    return std::clamp(InventoryCount(), 0, static_cast<std::int32_t>(kInventorySlots));
}

// Stores the number as given, without clamping, and leaves the item records and grid cells alone;
// a caller that adds or removes an item has to update those itself. Lowering the count turns named
// records beyond it into old ghosts.
void CharacterImage::SetInventoryCount(std::int32_t count) {
    const auto v = static_cast<std::uint32_t>(count);
    // Mirrors the byte order of InventoryCount(), so a value written here reads back unchanged,
    // negative ones included.
    for (int i = 0; i < 4; ++i) bytes_[kInventoryCountOffset + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Replaces the first 20 bytes and leaves the rest of the image as it is. A newly made image is all
// zeros until this runs, and bytes copied in through AllBytes() bring their own header.
void CharacterImage::WriteHeader() {
    std::copy(kHeader.begin(), kHeader.end(), bytes_.begin());
}

bool IsOldGhost(const CharacterImage& image, int record) {
    // Records are numbered from 1, so the one equal to the count is still live: with a count of 3,
    // record 3 is no ghost and record 4 is one if it is not empty. The unclamped count suits this
    // test, since a negative count puts records 1 to 40 all past it and a count of 40 or more puts
    // none. The record number must be within 1..40, as InventoryOffset(0) is the armour slot and
    // InventoryOffset(41) is the count field.
    return record > image.InventoryCount() && !IsEmptyItem(image.Record(InventoryOffset(record)));
}

// Searches the cells in ascending order and returns the first match, so if several cells hold the
// same record number, the lowest cell wins.
int GridCellOfInventoryRecord(const CharacterImage& image, int record) {
    // Cells count from 1, which leaves 0 free as the result for no match. Asking for record 0
    // would match the first cell whose byte is zero, so pass a record number from 1 to 40.
    for (int k = 1; k <= kGridCells; ++k)
        if (image.GridCell(k) == record) return k;
    return 0;
}

} // namespace qm
