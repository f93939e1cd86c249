// The item library's index: every item of the character files and item files under a set of paths
// (folders searched through), each with what it is and what the check says of it, read file by
// file so that one file at a time is in memory; and the queries that pick items out of it.
#pragma once

#include "items/item_check.h"
#include "items/item_identity.h"
#include "model/message.h"
#include "model/slot_names.h"
#include "platform/file_io.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qm {

// One item as the library sees it, valid for the call it is handed to.
// Where an item lies in the game's stash.sv: which stash, its number there (from 0) and its page
// (from 0).
struct StashLocation {
    bool multiplayer = false;
    std::size_t item = 0;
    int page = 0;
    friend bool operator==(const StashLocation&, const StashLocation&) = default;
};

struct LibraryItem {
    const std::filesystem::path& file;
    std::optional<SlotRef> slot; // where in a character (or a hero's save); nothing for an item file
    bool oldGhost;               // an inventory record past the count, which the game ignores
    std::span<const std::uint8_t, kItemSize> record;
    const ItemIdentity& identity;
    const std::vector<Finding>& findings; // the record's own and, in a character, its place's
    std::optional<StashLocation> stash = {}; // where in the game's stash
};

// Whether the library reads a file: a character file (.CHA), an item file (.ITM, .DIE, .MIF,
// .DID), by its extension in any case, or a save of the game by its name (single_0.sv, stash.sv).
bool IsLibraryFile(const std::filesystem::path& file);

// Why a file was not read: a failed read, or what it holds.
struct LibraryFailure {
    IoError error; // None when the file was read
    Message why;   // what is wrong with what it holds
};
struct LibraryReading {
    std::function<void(const LibraryItem&)> item; // each named item
    std::function<void(const std::filesystem::path&, const LibraryFailure&)> failed;
    std::function<bool()> stop; // asked before each file: true ends the reading there
};
// The files a path names: itself, or the library files in a folder and all its subfolders, in
// name order. A path that is neither a file nor a folder, or a folder that cannot be searched
// through, is told to reading.failed.
std::vector<std::filesystem::path>
LibraryFilesOf(const std::filesystem::path& path, const LibraryReading& reading);
// Reads one file, a character file by its extension, else an item file: each named item goes to
// reading.item; false, told to reading.failed, when it could not be read.
bool ReadLibraryFile(const std::filesystem::path& file, const LibraryReading& reading);
// Reads the files the paths name and the library files in the folders they name and all their
// subfolders, in name order, until reading.stop says so; returns how many files were read.
std::size_t ReadLibrary(const std::vector<std::filesystem::path>& paths, const LibraryReading& reading);

// What to look for; every part given must hold. Names match without regard to case: the item's
// name contains `name`; base, affix ("haste" or "of haste") and unique are whole names.
struct ItemQuery {
    std::string name;
    std::string base;
    std::string affix;
    std::string unique;
    std::optional<ItemQuality> quality;
    std::optional<ItemKind> kind;
    std::optional<Severity> finding; // an item with a finding of this severity
};
bool Matches(const LibraryItem& item, const ItemQuery& query);

// A query that names a base item, an affix or a unique the game's tables do not hold, which no
// item can match: which part, and the names the tables hold for it.
struct UnknownName {
    enum class Part : std::uint8_t { Base, Affix, Unique };
    Part part;
    std::vector<std::string> known;
};
std::optional<UnknownName> UnknownNameIn(const ItemQuery& query);

} // namespace qm
