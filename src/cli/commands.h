// The command-line program's commands over the Qt-free core. Each writes what it shows to out,
// what went wrong to err, and returns the exit status: 0 done, 1 a file could not be read or
// written (standard output included), 2 the request itself was wrong (a slot, field or value that
// does not exist or fit), 3 the files differ (diff) or the check found errors or warnings.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace qm::cli {

enum ExitStatus { kDone = 0, kFileFailed = 1, kUsageError = 2, kDiffers = 3, kFindings = 3, kNotFound = 3 };

struct Output {
    std::ostream& out;
    std::ostream& err;
    std::istream& in; // what "-" reads
};

struct Options {
    bool all = false;       // list: empty slots too
    bool json = false;      // one JSON array of objects, each with its "file"
    bool jsonl = false;     // one JSON object a line, written as each file is read
    bool force = false;     // write into a file that is not a character file, or over an item file
    bool raw = false;       // any value the field's bytes hold, not only the panel's
    bool gameUnits = false; // show: life, mana and light radius as the game shows them
    bool backup = false;    // keep the file as it was as NAME.bak before writing into it
    std::string format;     // item files: ITM, DID, MIF or DIE; empty for the file name's extension
};

// "-" as a file name is standard input, or standard output where a file is written.
inline constexpr const char* kStandardStream = "-";

// A file name from the command line as the system takes it.
std::filesystem::path PathOf(const std::string& name);

int ListSlots(Output io, const std::vector<std::string>& files, const Options& options);
int ShowSlot(
    Output io, const std::vector<std::string>& files, const std::string& slot, const Options& options
);
int ExportItem(
    Output io, const std::string& file, const std::string& slot, const std::string& itemFile,
    const Options& options
);
int ImportItem(
    Output io, const std::string& file, const std::string& slot, const std::string& itemFile,
    const Options& options
);
int SetFields(
    Output io, const std::string& file, const std::string& slot, const std::vector<std::string>& assignments,
    const Options& options
);
int DumpItems(Output io, const std::vector<std::string>& files, const Options& options);
int ApplyItems(Output io, const std::string& jsonFile, const std::string& file, const Options& options);
// The check's findings for every record; kFindings when any is an error or a warning.
int CheckItems(Output io, const std::vector<std::string>& files, const Options& options);

// An item made from the game's tables into one slot.
struct NewItemRequest {
    std::string base;   // a name or a class code
    std::string prefix; // names; empty for none
    std::string suffix;
    std::string unique;       // a name or a unique code
    std::string spell;        // a staff's or a book's spell: a name or a number
    std::string roll = "max"; // max, min, mid, random
    int level = 0;            // 0: the lowest the choices need
    bool unidentified = false;
    // The item the game makes from a seed, its creation info and its base item's index (class
    // code), instead of the choices above.
    std::string seed;
    std::string createInfo;
    std::string index;
    bool multiplayer = false;
    // A search through the seeds for an item with the choices above, from a source at a level.
    bool findSeed = false;
    std::string source;                // monster, unique-monster, smith, premium, wirt, adria, pepin
    std::vector<std::string> atLeast;  // FIELD=N
    std::uint64_t maxSeeds = 0;        // 0: every seed
    double timeLimit = 0;              // seconds; 0: none
};
int NewItem(
    Output io, const std::string& file, const std::string& slot, const NewItemRequest& request,
    const Options& options
);

int DiffItems(Output io, const std::string& first, const std::string& second, const Options& options);

// What find looks for; empty parts ask for nothing.
struct FindRequest {
    std::string name;    // a part of the item's name
    std::string base;    // a base item's name
    std::string quality; // normal, magic or unique
    std::string affix;   // a prefix or suffix ("haste" or "of haste")
    std::string unique;  // a unique item's name
    std::string kind;    // sword, helm, ring, potion, ... (the base items' kinds)
    std::string finding; // error, warning or note
};
// Every item of the character and item files under the paths (folders searched through) that
// matches: 0 when some matched, 3 when none did, 1 when no file could be read.
struct MoveRequest {
    bool copy = false;    // the item stays where it was as well
    bool replace = false; // over an item in the slot it goes to
};
// Moves (or copies) the item in FROM's slot into TO: into a body or belt slot given, or the first
// free place of TO's inventory; the file it goes into is written first.
int MoveItem(
    Output io, const std::string& from, const std::string& slot, const std::string& to,
    const std::string& toSlot, const MoveRequest& request, const Options& options
);

int FindItems(
    Output io, const std::vector<std::string>& paths, const FindRequest& request, const Options& options
);

// After a command: standard output flushed, and a failed write (a full disk, a closed pipe, a
// file-size limit) reported with exit 1 even where the command itself succeeded.
int FinishOutput(Output io, int status);

} // namespace qm::cli
