// The engine's shared stash.
#include "saves/stash.h"

#include "items/game_tables.h"
#include "items/item_identity.h"
#include "model/little_endian.h"

#include <string>

namespace qm {

namespace {

// Turns a deciphered stash into pages of cells and a list of item records, and back, and moves
// items in and out. A cell that is not 0 holds an item's list index plus one, so grids and list
// have to change together: PutIntoStash appends a record and marks its cells, TakeFromStash clears
// them and renumbers the item that fills the gap. SerializeStash writes the parts in the order
// ParseStash reads them. PlaceOf and PlacesOf search the grids and do not use the position kept in
// a record.
constexpr std::size_t kPageBytes = 4 + 2 * kStashColumns * kStashRows;
constexpr std::size_t kPositionX = 12, kPositionY = 16; // the record's place, its lower-left cell

// Reads little-endian values forward from one position and checks no bounds itself; ParseStash
// compares Left() with the bytes needed before it reads each stretch.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t Left() const { return bytes_.size() - at_; }
    std::uint32_t U8() { return bytes_[at_++]; }
    std::uint32_t U16() {
        const std::uint32_t v = ReadU16Le(bytes_, at_);
        at_ += 2;
        return v;
    }
    std::uint32_t U32() {
        // The low half is read in its own statement because the operands of | have no fixed order
        // and each U16 moves the position.
        const std::uint32_t v = U16();
        return v | U16() << 16;
    }
    void Take(std::span<std::uint8_t> out) {
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), out.size(), out.begin());
        at_ += out.size();
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

bool PageHoldsAnItem(const StashGrid& grid) {
    for (const auto& column : grid)
        for (const std::uint16_t cell : column)
            if (cell != 0) return true;
    return false;
}

} // namespace

StashRead ParseStash(std::span<const std::uint8_t> bytes, std::string_view file) {
    StashRead read;
    const auto bad = [&](std::string_view what, std::uint64_t value) {
        read.problem =
            Say(MessageId::SaveFileValue,
                {Value(std::string(file)), Value(std::string(what)), Value(std::to_string(value))});
        return read;
    };
    Reader in(bytes);
    if (in.Left() < 1 + 4 + 4) return bad("its length", bytes.size());
    if (const std::uint32_t version = in.U8(); version != 0) {
        read.problem = Say(MessageId::StashNewerVersion, {Value(std::to_string(version))});
        return read;
    }
    Stash stash;
    stash.gold = in.U32();
    const std::uint32_t pages = in.U32();
    // Checked before the loop so that no page read runs past the end: 3 pages need 3 * 204 = 612
    // bytes left.
    if (pages > kStashPages || std::uint64_t{pages} * kPageBytes > in.Left())
        return bad("the number of pages", pages);
    for (std::uint32_t p = 0; p < pages; ++p) {
        const std::uint32_t number = in.U32();
        // A number seen before is refused, as its cells would overwrite the page already read.
        if (number >= kStashPages || stash.pages.contains(static_cast<int>(number)))
            return bad("a page's number", number);
        StashGrid& grid = stash.pages[static_cast<int>(number)];
        for (auto& column : grid)
            for (std::uint16_t& cell : column) cell = static_cast<std::uint16_t>(in.U16());
    }
    if (in.Left() < 4) return bad("its length", bytes.size());
    const std::uint32_t items = in.U32();
    // The records and the 4 bytes of the shown page must fill the rest exactly, so surplus bytes
    // are refused too. The 64-bit product cannot wrap for a huge count, and the test comes before
    // the list is sized by it.
    if (std::uint64_t{items} * kItemSize + 4 != in.Left()) return bad("the number of items", items);
    stash.items.resize(items);
    for (ItemBytes& record : stash.items) in.Take(record);
    stash.shownPage = in.U32();
    // Cells can only be checked here, since the pages come before the item count. Numbers start at
    // 1, so a cell equal to the count is still valid.
    for (const auto& [number, grid] : stash.pages)
        for (const auto& column : grid)
            for (const std::uint16_t cell : column)
                if (cell > items) return bad("a cell", cell);
    read.stash = std::move(stash);
    return read;
}

std::vector<std::uint8_t> SerializeStash(const Stash& stash) {
    std::vector<std::uint8_t> out;
    out.reserve(1 + 8 + stash.pages.size() * kPageBytes + 8 + stash.items.size() * kItemSize);
    out.push_back(0);
    AppendU32Le(out, stash.gold);
    std::uint32_t written = 0;
    // The count must match the pages the loop below writes, so both use the same test; a page of
    // zeros, which ParseStash accepts, is left out.
    for (const auto& [number, grid] : stash.pages) written += PageHoldsAnItem(grid);
    AppendU32Le(out, written);
    for (const auto& [number, grid] : stash.pages) {
        if (!PageHoldsAnItem(grid)) continue;
        AppendU32Le(out, static_cast<std::uint32_t>(number));
        for (const auto& column : grid)
            for (const std::uint16_t cell : column) AppendU16Le(out, cell);
    }
    AppendU32Le(out, static_cast<std::uint32_t>(stash.items.size()));
    for (const ItemBytes& record : stash.items) out.insert(out.end(), record.begin(), record.end());
    AppendU32Le(out, stash.shownPage);
    return out;
}

// Pages are searched by rising number and the first that holds the item wins. An item on columns 4
// to 5 and rows 0 to 2 is met first at x 4, y 2.
std::optional<StashPlace> PlaceOf(const Stash& stash, std::size_t item) {
    const auto number = static_cast<std::uint16_t>(item + 1);
    for (const auto& [page, grid] : stash.pages)
        // The lower-left cell: the leftmost column that holds it, its lowest row there.
        for (int x = 0; x < kStashColumns; ++x)
            for (int y = kStashRows - 1; y >= 0; --y)
                if (grid[x][y] == number) return StashPlace{page, x, y};
    return std::nullopt;
}

std::vector<std::optional<StashPlace>> PlacesOf(const Stash& stash) {
    std::vector<std::optional<StashPlace>> places(stash.items.size());
    for (const auto& [page, grid] : stash.pages)
        for (int x = kStashColumns - 1; x >= 0; --x)
            for (int y = 0; y < kStashRows; ++y)
                // Walked from the right and the top: the last cell seen is the lower-left one.
                if (const std::uint16_t cell = grid[x][y]; cell != 0 && cell <= places.size())
                    if (auto& place = places[cell - 1u]; !place || place->page == page)
                        place = StashPlace{page, x, y};
    return places;
}

StashSize StashSizeOf(std::span<const std::uint8_t, kItemSize> record) {
    const BaseItem* base = FindBase(ReadField(record, Field::ClassCode));
    if (!base || !base->Exists()) return {};
    return {base->inventoryWidth, base->inventoryHeight};
}

StashPut PutIntoStash(Stash& stash, const ItemBytes& record) {
    if (IdentifyItem(record).kind == RecordKind::Gold) {
        const std::int64_t amount = ReadField(record, Field::OriginalItemGold);
        // The sum is made in 64 bits, so it cannot wrap before it is compared with the limit.
        if (amount < 0 || stash.gold + amount > kMostStashGold) return {};
        stash.gold += static_cast<std::uint32_t>(amount);
        return {true, std::nullopt};
    }
    // Cells are 16 bits wide and 0 means empty, so 65535 is the highest number an item can have.
    if (stash.items.size() >= 0xFFFF) return {};
    const StashSize size = StashSizeOf(record);
    for (int counter = 0; counter < kStashPages; ++counter) {
        // With page 98 shown, the order is 98, 99, 0, 1 and on to 97.
        const int page =
            static_cast<int>((stash.shownPage + static_cast<std::uint32_t>(counter)) % kStashPages);
        // A page missing from the map is tried as an empty grid and added only once the item goes
        // there, so a failed search leaves the stash unchanged.
        const auto found = stash.pages.find(page);
        const StashGrid empty{};
        const StashGrid& grid = found != stash.pages.end() ? found->second : empty;
        for (int top = 0; top + size.height <= kStashRows; ++top)
            for (int left = 0; left + size.width <= kStashColumns; ++left) {
                bool free = true;
                for (int x = left; x < left + size.width && free; ++x)
                    for (int y = top; y < top + size.height && free; ++y) free = grid[x][y] == 0;
                if (!free) continue;
                stash.items.push_back(record);
                const auto number = static_cast<std::uint16_t>(stash.items.size());
                StashGrid& cells = stash.pages[page];
                for (int x = left; x < left + size.width; ++x)
                    for (int y = top; y < top + size.height; ++y) cells[x][y] = number;
                // Rows count from the top, so the lower cell has the highest y: height 3 at top 0
                // gives y 2.
                const StashPlace place{page, left, top + size.height - 1};
                WriteU32Le(stash.items.back(), kPositionX, static_cast<std::uint32_t>(place.x));
                WriteU32Le(stash.items.back(), kPositionY, static_cast<std::uint32_t>(place.y));
                return {true, place};
            }
    }
    return {};
}

// The index must be below the number of items. The record is copied out first, because the last
// one overwrites its entry.
ItemBytes TakeFromStash(Stash& stash, std::size_t item) {
    const ItemBytes taken = stash.items[item];
    const auto number = static_cast<std::uint16_t>(item + 1);
    const auto last = static_cast<std::uint16_t>(stash.items.size());
    for (auto& [page, grid] : stash.pages)
        for (auto& column : grid)
            for (std::uint16_t& cell : column) {
                // This test must come first: when the item taken is itself the last, both numbers
                // are equal and its cells have to become 0. With 5 items, taking index 1 turns
                // cells of 2 into 0 and cells of 5 into 2.
                if (cell == number)
                    cell = 0;
                else if (cell == last)
                    cell = number;
            }
    stash.items[item] = stash.items.back();
    stash.items.pop_back();
    // Pages left without an item are no longer written.
    std::erase_if(stash.pages, [](const auto& page) { return !PageHoldsAnItem(page.second); });
    return taken;
}

} // namespace qm
