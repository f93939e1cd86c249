// The 21064-byte character file image and the addresses of its 55 item slots.
#pragma once

#include "model/item_record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace qm {

inline constexpr std::size_t kImageSize = 21064;
inline constexpr std::size_t kHeaderSize = 20;
inline constexpr std::size_t kFirstBodyOffset = 720;
inline constexpr std::size_t kInventoryCountOffset = 18016;
inline constexpr std::size_t kGridOffset = 18020;
inline constexpr std::size_t kFirstBeltOffset = 18060;
inline constexpr std::size_t kTailOffset = 21004;
inline constexpr int kBodySlots = 7;
inline constexpr int kInventorySlots = 40;
inline constexpr int kBeltSlots = 8;
inline constexpr int kGridCells = 40;

static_assert(kFirstBodyOffset + 47 * kItemSize == kInventoryCountOffset);
static_assert(kGridOffset + kGridCells == kFirstBeltOffset);
static_assert(kFirstBeltOffset + kBeltSlots * kItemSize == kTailOffset);
static_assert(kTailOffset + 60 == kImageSize);

// "DIABLO CHAR FILE", CR, LF, "1", 0x1A: written over the first 20 bytes by every save.
inline constexpr std::array<std::uint8_t, kHeaderSize> kHeader = {
    'D', 'I', 'A', 'B', 'L', 'O', ' ', 'C', 'H', 'A', 'R', ' ', 'F', 'I', 'L', 'E', 0x0D, 0x0A, '1', 0x1A};

// Keep in file order: the body slots are consecutive records from offset 720.
enum class BodySlot : std::uint8_t { Helm, LeftRing, RightRing, Amulet, Weapon, Shield, Armor };

static_assert(static_cast<int>(BodySlot::Armor) + 1 == kBodySlots);

enum class SlotKind : std::uint8_t { Body = 0, Inventory = 1, Belt = 2 };

constexpr std::size_t BodySlotOffset(BodySlot s) {
    return kFirstBodyOffset + kItemSize * static_cast<std::size_t>(s);
}
// Inventory record i (1..40); number 0 would be the armour record and is never used.
constexpr std::size_t InventoryOffset(int i) {
    return BodySlotOffset(BodySlot::Armor) + kItemSize * i;
}
// Belt record n (1..8).
constexpr std::size_t BeltOffset(int n) {
    return kFirstBeltOffset + kItemSize * (n - 1);
}
// Grid cell k (1..40).
constexpr std::size_t GridCellOffset(int k) {
    return kGridOffset + (k - 1);
}
// Whether offset is the start of one of the 55 item records.
bool IsSlotOffset(std::size_t offset);

class CharacterImage {
public:
    using Bytes = std::array<std::uint8_t, kImageSize>;

    const Bytes& AllBytes() const { return bytes_; }
    Bytes& AllBytes() { return bytes_; }

    std::span<std::uint8_t, kItemSize> Record(std::size_t offset);
    std::span<const std::uint8_t, kItemSize> Record(std::size_t offset) const;
    ItemView Item(std::size_t offset) { return ItemView(Record(offset)); }

    std::int32_t InventoryCount() const;
    // How many inventory records are live: the count as the game reads it, where a count of 40 or
    // more makes every record live and one below 0 none. Every use of the count as an index goes
    // through this.
    int LiveInventoryRecords() const;
    void SetInventoryCount(std::int32_t count);
    std::uint8_t GridCell(int k) const { return bytes_[GridCellOffset(k)]; }
    void SetGridCell(int k, std::uint8_t v) { bytes_[GridCellOffset(k)] = v; }

    void WriteHeader();

private:
    Bytes bytes_{};
};

// An inventory record past the character's count that still holds a name: the Inventory menu
// lists it with "(old ghost)" after its name.
bool IsOldGhost(const CharacterImage& image, int record);

// The slot number an inventory record is shown in: grid cell 1..40, or 0 when no cell names it.
int GridCellOfInventoryRecord(const CharacterImage& image, int record);

} // namespace qm
