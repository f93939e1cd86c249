// The inventory grid's layout.
#include "model/inventory_layout.h"

#include <algorithm>

namespace qm {

namespace {

// Counts from 0, row by row from the top, while the image's grid cells count from 1; hence the + 1
// wherever the result names a grid cell. Column 2, row 3 gives 32, which is grid cell 33.
int Cell(int column, int row) {
    return row * kGridColumns + column;
}

// The extent of record n's "rest of" bytes from its corner: up and to the right, as the game
// fills a picture's cells.
Footprint FootprintFromGrid(const CharacterImage& image, int record, int column, int row) {
    // Starting from one cell, only the corner's own row and column are followed. With record 5 in
    // the corner at column 2, row 3, and 251 to its right and above it, the extent is 2 by 2,
    // whatever the diagonal cell holds.
    const std::uint8_t rest = GridRestOf(record);
    Footprint f;
    // The limits are tested before the cell is read. c only grows and r only falls, so one limit
    // for each is enough.
    const auto holds = [&](int c, int r) {
        return c < kGridColumns && r >= 0 && image.GridCell(Cell(c, r) + 1) == rest;
    };
    while (holds(column + f.columns, row)) ++f.columns;
    while (holds(column, row - f.rows)) ++f.rows;
    return f;
}

} // namespace

std::vector<GridCellValue> GridCellsOf(int record, int column, int bottomRow, Footprint footprint) {
    std::vector<GridCellValue> cells;
    // Record 5, 2 by 2, with its corner at column 2, row 3, gives cells 23, 24 and 34 the value
    // 251 and cell 33 the value 5. Nothing is cut off at the grid's edge, so the footprint must
    // fit there.
    for (int r = bottomRow - footprint.rows + 1; r <= bottomRow; ++r)
        for (int c = column; c < column + footprint.columns; ++c)
            cells.push_back(
                {Cell(c, r) + 1,
                 r == bottomRow && c == column ? static_cast<std::uint8_t>(record) : GridRestOf(record)}
            );
    return cells;
}

InventoryLayout LayOutInventory(
    const CharacterImage& image, const std::function<std::optional<Footprint>(int record)>& pictureFootprint
) {
    InventoryLayout layout;
    const int count = image.InventoryCount();
    for (int record = 1; record <= kInventorySlots; ++record) {
        const bool named = !IsEmptyItem(image.Record(InventoryOffset(record)));
        const int corner = GridCellOfInventoryRecord(image, record);
        // A record with neither a name nor a corner is an unused slot. One with a corner but no
        // name goes on, and is placed if it is within the count.
        if (!named && corner == 0) continue;
        if (corner == 0 || record > count) {
            if (named) layout.unplaced.push_back(record);
            continue;
        }
        // Undoes Cell(column, row) + 1: corner 33 gives column 2, row 3.
        const int column = (corner - 1) % kGridColumns, row = (corner - 1) / kGridColumns;
        Footprint f = FootprintFromGrid(image, record, column, row);
        f.columns = std::clamp(f.columns, 1, kGridColumns);
        f.rows = std::clamp(f.rows, 1, kGridRows);
        GridPlacement placement{record, column, row, f, {}};
        int corners = 0;
        for (int k = 1; k <= kGridCells; ++k) corners += image.GridCell(k) == record;
        if (corners > 1)
            placement.conflict = Say(MessageId::CornerOfSeveralCells, {Value(std::to_string(corners))});
        // Tested after the corner count, so where both disagree this message replaces that one.
        if (const auto picture = pictureFootprint ? pictureFootprint(record) : std::nullopt;
            picture && (picture->columns != f.columns || picture->rows != f.rows))
            placement.conflict =
                Say(MessageId::PictureTakesOtherCells,
                    {Value(std::to_string(picture->columns)), Value(std::to_string(picture->rows)),
                     Value(std::to_string(f.columns)), Value(std::to_string(f.rows))});
        layout.placed.push_back(placement);
        // Records are laid in ascending order and overwrite each other: where two extents overlap,
        // the cell goes to the higher record number.
        for (int r = std::max(0, row - f.rows + 1); r <= row; ++r)
            for (int c = column; c < std::min(kGridColumns, column + f.columns); ++c)
                layout.coveredBy[static_cast<std::size_t>(Cell(c, r))] = record;
    }
    // Cells that say they hold the rest of a record its extent does not reach: covered all the
    // same, and marked, with the record they name.
    for (int k = 1; k <= kGridCells; ++k) {
        const std::uint8_t byte = image.GridCell(k);
        // Only 216..255 pass, the negated numbers of records 40 down to 1; 251 names record 5.
        if (byte <= 128 || 256 - byte > kInventorySlots) continue;
        const int record = 256 - byte;
        auto& covered = layout.coveredBy[static_cast<std::size_t>(k - 1)];
        if (covered == record) continue;
        // A cell already covered by another record keeps that record, but is marked as stray all
        // the same.
        if (covered == 0) covered = record;
        layout.strayCell[static_cast<std::size_t>(k - 1)] = true;
        // An earlier conflict is kept, so this message appears only where the corner and picture
        // checks found nothing. A record that was not placed has no entry to mark.
        for (GridPlacement& g : layout.placed)
            if (g.record == record && g.conflict.Empty()) g.conflict = Say(MessageId::CellsAwaySayTheyHoldIt);
    }
    return layout;
}

} // namespace qm
