// The item library as the window lists it: every item of the character and item files under one
// folder, held with what a list shows, sorts and filters on. Read again, it works out again only
// the files whose bytes changed since, and keeps the rest: a file system's times are too coarse
// to tell (two seconds on a FAT stick), so the bytes are what is compared.
#pragma once

#include "items/game_items.h"
#include "items/item_check.h"
#include "items/item_identity.h"
#include "library/item_index.h"
#include "model/item_record.h"
#include "model/slot_names.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One item of the library.
struct LibraryEntry {
    std::optional<SlotRef> slot;        // where in a character; nothing for an item file
    bool oldGhost = false;              // an inventory record past the count, which the game ignores
    std::optional<StashLocation> stash; // where in the game's stash
    ItemBytes record{};
    RecordKind kind = RecordKind::Empty;
    int qualityCode = 0; // Format as stored: 0 normal, 1 magic, 2 unique
    int level = 0;       // the item level of a game item, else 0
    std::optional<Severity> worst;
    std::string name;   // what the list shows first: the record's own name, else the game's (UTF-8)
    std::string search; // lower-case words the filter looks through (UTF-8)
};

struct LibraryFile {
    std::filesystem::path path;
    std::string shown; // the path below the library's folder, '/' between folders (UTF-8)
    bool character = false;
    bool stash = false; // the game's stash.sv, which takes items dropped on it
    std::uintmax_t size = 0;
    std::uint64_t digest = 0;              // of its bytes, to tell a change
    std::optional<LibraryFailure> failure; // why it was not read
    std::vector<LibraryEntry> items;
};

struct ItemLibrary {
    std::filesystem::path folder;
    std::vector<LibraryFile> files; // in name order
    // The folder and every folder below it, to watch for files that come, go or change.
    std::vector<std::filesystem::path> folders;
    std::size_t ItemCount() const;
};

// How far a reading is: files read of all found. Returns false to stop; the reading then returns
// nothing.
using LibraryProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Reads the library under folder. Files of `previous` (the same folder read before) whose bytes
// are as they were keep their items without being checked again; a file that changes while it is
// read is read as it was at that moment, whole or named as failed.
std::optional<ItemLibrary> ReadItemLibrary(
    const std::filesystem::path& folder, const ItemLibrary* previous = nullptr,
    const LibraryProgress& progress = {}
);

// What the filter line asks: every word must be found in an item's words or its file's name.
// "of haste" in double quotes is one phrase; case does not matter (A to Z). A word may have other
// spellings that count as well (`also`, by the word's position): the window's words for a quality,
// a severity or a slot in the user's language stand for the English ones the items are found by.
struct LibraryFilter {
    std::vector<std::string> words;
    std::vector<std::vector<std::string>> also;
    bool Empty() const { return words.empty(); }
};

LibraryFilter ParseLibraryFilter(std::string_view utf8);
bool Passes(const LibraryFile& file, const LibraryEntry& entry, const LibraryFilter& filter);
// For a file that was not read (it has a failure and no items): its name, or "error".
bool PassesUnread(const LibraryFile& file, const LibraryFilter& filter);

// The search word of an old ghost, in the user's language too.
inline constexpr std::string_view kOldGhostWord = "ghost";

// The words the filter finds an item by: its names (own, game's, base, affixes as "of haste",
// unique), its quality and kind as the command line names them, its slot, the severities and
// rule names of its findings, "ghost" for an old ghost.
std::string SearchWords(
    std::span<const std::uint8_t, kItemSize> record, const ItemIdentity& identity,
    const std::optional<SlotRef>& slot, bool oldGhost, const std::vector<Finding>& findings,
    const std::optional<StashLocation>& stash = std::nullopt
);

} // namespace qm
