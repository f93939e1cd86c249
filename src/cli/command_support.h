// What the command line's commands share: reading and writing files with their messages, slot
// names, JSON output, and a stash's slots.
#pragma once

#include "cli/commands.h"
#include "document/character_document.h"
#include "exchange/item_files.h"
#include "exchange/item_json.h"
#include "exchange/strict_json.h"
#include "exchange/utf8_text.h"
#include "items/game_items.h"
#include "items/item_check.h"
#include "items/item_description.h"
#include "items/name_matching.h"
#include "library/item_index.h"
#include "library/item_moves.h"
#include "model/panel_fields.h"
#include "model/slot_names.h"
#include "platform/file_io.h"
#include "platform/process.h"
#include "saves/game_save.h"
#include "words/message_words.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iomanip>
#include <istream>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <sstream>

namespace qm::cli {

namespace fs = std::filesystem;

// What "-" and item files may hold at most: a character file, an item file, or an item set.
inline constexpr std::size_t kMaxItemFile = 1u << 20;

// A dump of one character is about 110 KB, and under 300 KB with every name at its longest and
// escaped: an item set larger than this is no item set of one character.
inline constexpr std::size_t kMaxItemSet = 1u << 20;

// A path as the command line prints it.
std::string PathText(const fs::path& path);

bool IsStandardStream(const std::string& name);

std::string FileLabel(const std::string& name);

void Report(Output io, const std::string& file, const std::string& message);

// A whole input: "-" is standard input; any other name a regular file, never waited on.
bool ReadInput(Output io, const std::string& name, std::size_t maxSize, std::vector<std::uint8_t>& out);

std::string ShortFileMessage(std::size_t size);

// Why a character file could not be read, in words that say what the name stands for.
std::string ReadProblem(const std::string& file, const IoError& error);

// A save of the game by its name ("single_0.sv", "stash.sv"), read whole; said and nothing where
// it cannot be read.
std::optional<GameSave> LoadGameSave(Output io, const std::string& file);

bool IsGameSave(const std::string& file);

// Loads as the window does: all 21064 bytes or nothing; a longer file is read up to its image.
// A hero's save of the game loads as the character its records make.
std::unique_ptr<CharacterImage> Load(Output io, const std::string& file);

std::string WrongSizeMessage(std::uintmax_t size);

std::string CutMessage(std::uintmax_t size);

// A character file to write into: one of exactly 21064 bytes, unless --force. A longer file
// loads (its first 21064 bytes), but writing would cut it and put the header over its start.
// The lock is taken before the read and held through the write, so that runs at once on one file
// each see the others' changes.
std::unique_ptr<CharacterImage>
LoadForWriting(Output io, const std::string& file, const Options& options, FileChangeLock& lock);

// Why a write did not happen, said of the file it is about.
void ReportProblem(Output io, const SaveProblem& problem);
// Why a save did not write the file; nothing for a save that happened.
void ReportSaveProblem(Output io, const std::string& file, const SaveOutcome& saved);

// Saves through the document's one save routine: with --backup the file as it was is kept as
// NAME.bak first, then the header and a replacing write.
bool Save(Output io, const std::string& file, CharacterImage& image, const Options& options);

std::optional<SlotRef> Slot(Output io, const std::string& name);

const ItemFileFormat* FormatFor(Output io, const std::string& itemFile, const Options& options);

std::string Name(std::span<const std::uint8_t, kItemSize> record);

// Text in UTF-8 padded with spaces to a width in characters, and one space at least.
std::string Padded(std::string text, std::size_t width);

Json SummaryJson(std::span<const std::uint8_t, kItemSize> record);

std::string Dumped(const Json& json, int indent);

// JSON results: one array of objects, each with its "file", whatever the number of files; or
// with --jsonl one object a line. Each object is written as soon as it is made.
class JsonResults {
public:
    JsonResults(std::ostream& out, bool lines) : out_(out), lines_(lines) {}
    void Add(const Json& object) {
        if (lines_) {
            out_ << Dumped(object, -1) << '\n';
        } else {
            out_ << (first_ ? "[\n" : ",\n") << Dumped(object, 2);
            first_ = false;
        }
    }
    void Finish() {
        if (!lines_) out_ << (first_ ? "[]\n" : "\n]\n");
    }

private:
    std::ostream& out_;
    bool lines_;
    bool first_ = true;
};

// The fields the panel shows scaled, as the game shows them.
struct GameUnit {
    Field field;
    Conversion conversion;
    const char* unit;
};

inline constexpr GameUnit kGameUnits[] = {
    {Field::AddToMana, Conversion::Div64, "points"},
    {Field::AddToHP, Conversion::Div64, "points"},
    {Field::LightRadius, Conversion::Times10, "percent"},
};

const GameUnit* GameUnitOf(Field field);

// Loads each file in turn and hands it to visit. A file that does not load is reported by Load and
// makes the result kFileFailed; once the output has failed, reading more would be for nothing.
template <typename Visit>
int ForEachCharacter(Output io, const std::vector<std::string>& files, Visit visit) {
    int status = kDone;
    for (const std::string& file : files) {
        if (!io.out) break;
        const auto image = Load(io, file);
        if (!image) {
            status = kFileFailed;
            continue;
        }
        visit(file, *image);
    }
    return status;
}

// A stash's items by their slot names: sp1.. for the single-player stash, mp1.. for the
// multiplayer one, in list order.
struct StashSlot {
    bool multiplayer = false;
    std::size_t item = 0; // from 0
};

std::optional<StashSlot> StashSlotNamed(std::string_view name);

std::string StashSlotName(bool multiplayer, std::size_t item);

const std::optional<Stash>& StashOf(const StashSave& save, bool multiplayer);

// name: the item's name as the game makes it; empty for the base item's.
std::string PackedLine(const PackedItem& p, const std::string& name = {});

// A slot's place among a save's 55: body, inventory, belt, as a character file orders them.
int SlotIndex(const SlotRef& slot);

// A packed item as JSON: null for an empty slot.
Json PackedJson(const PackedItem& p);

inline constexpr const char* kPackedNote =
    "This save of 1.09 keeps packed items: the game makes their other values from their seeds when it loads "
    "the hero. Items dropped in the dungeon are named as it makes them; the others are shown packed.";

// A wrong request that names what would have fitted: those given, or those that contain the name.
void ReportCandidates(
    Output io, const std::string& what, const std::string& given, const NameCandidates& near
);
void Candidates(
    Output io, const std::string& what, const std::string& given, const std::vector<std::string>& names
);

} // namespace qm::cli
