// Where the inventory's records stand in the game's grid of 10 by 4 cells. A cell holding record
// n's number is where n's picture has its bottom-left corner; a cell holding 256 - n (n's number
// negated, as a signed byte) is covered by the rest of n. Grids are drawn as found: overlapping or
// inconsistent bytes never fail, they only place what they say.
#pragma once

#include "model/message.h"

#include "model/character_image.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

inline constexpr int kGridColumns = 10;
inline constexpr int kGridRows = 4;

struct Footprint {
    int columns = 1;
    int rows = 1;
};

struct GridPlacement {
    int record;          // 1..40
    int column;          // of the bottom-left corner, 0..9
    int row;             // of the bottom-left corner, 0..3 from the top
    Footprint footprint; // as the grid bytes give it
    // Where the grid and the item disagree (its picture takes other cells, the grid names it in
    // several cells, cells away from its corner say they hold it): what is wrong; else None.
    Message conflict;
};

struct InventoryLayout {
    std::vector<GridPlacement> placed;
    // Per cell (row * 10 + column): the record covering it, or 0. A cell covered by a picture or
    // named by a "rest of" byte counts as covered.
    std::array<int, kGridCells> coveredBy{};
    // Named records that stand in no cell, or past the character's count, in record order.
    std::vector<int> unplaced;
    // Cells whose byte says they hold the rest of a record that does not reach them.
    std::array<bool, kGridCells> strayCell{};
};

// The byte of a cell the rest of record n covers: n negated, as a signed byte.
constexpr std::uint8_t GridRestOf(int record) {
    return static_cast<std::uint8_t>(256 - record);
}
struct GridCellValue {
    int cell; // 1..40
    std::uint8_t value;
};
// The cells record n takes with its bottom-left corner at (column, bottomRow) and the byte the game
// writes in each: n in the corner, GridRestOf(n) in the others.
std::vector<GridCellValue> GridCellsOf(int record, int column, int bottomRow, Footprint footprint);

// The grid bytes decide each record's cells: its corner and the extent of its "rest of" bytes
// above and to the right of it. pictureFootprint: the cells a record's picture takes, where known,
// only to tell where grid and picture disagree.
InventoryLayout LayOutInventory(
    const CharacterImage& image, const std::function<std::optional<Footprint>(int record)>& pictureFootprint
);

} // namespace qm
