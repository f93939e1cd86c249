// The commands.
#include "cli/commands.h"

#include "cli/item_json.h"
#include "cli/utf8.h"
#include "document/character_document.h"
#include "exchange/item_files.h"
#include "items/game_items.h"
#include "items/item_check.h"
#include "items/item_description.h"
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

// Names arrive as the system's bytes, which on Windows the program has made UTF-8.
fs::path PathOf(const std::string& name) {
    return PathFromArgument(name);
}

namespace {

// What "-" and item files may hold at most: a character file, an item file, or an item set.
constexpr std::size_t kMaxItemFile = 1u << 20;
// A dump of one character is about 110 KB, and under 300 KB with every name at its longest and
// escaped: an item set larger than this is no item set of one character.
constexpr std::size_t kMaxItemSet = 1u << 20;

// A path as the command line prints it.
std::string PathText(const fs::path& path) {
    return ArgumentFromPath(path);
}

// Only the exact text counts, so "./-" still names a file in the current folder. Callers ask this
// before they make a path of the name.
bool IsStandardStream(const std::string& name) {
    return name == kStandardStream;
}

// For messages and text output only. JSON results give the name through ValidUtf8 instead, and a
// stream keeps its own name there.
std::string FileLabel(const std::string& name) {
    return IsStandardStream(name) ? std::string("standard input") : TerminalText(name);
}

// One line on the error stream, so that the output stream holds results alone. The message starts
// with a verb, because the file's label stands in front of it. It is printed as it stands: text
// taken from the user or from a file has to go through TerminalText in the caller.
void Report(Output io, const std::string& file, const std::string& message) {
    io.err << "quillmarrow-cli: " << FileLabel(file) << ": " << message << '\n';
}

// A whole input: "-" is standard input; any other name a regular file, never waited on.
bool ReadInput(Output io, const std::string& name, std::size_t maxSize, std::vector<std::uint8_t>& out) {
    if (IsStandardStream(name)) {
        out.clear();
        char chunk[65536];
        // The last read usually comes up short and sets the stream's fail state, yet its bytes
        // count: gcount keeps them. An input of 70000 bytes gives 65536, then 4464 with the stream
        // failed, then 0, which ends the loop.
        while (io.in.read(chunk, sizeof chunk) || io.in.gcount() > 0) {
            out.insert(out.end(), chunk, chunk + io.in.gcount());
            // Checked after each chunk, so an endless input is given up once it holds at most one
            // chunk more than maxSize. An input of exactly maxSize bytes passes.
            if (out.size() > maxSize) {
                Report(io, name, "is larger than " + std::to_string(maxSize) + " bytes");
                return false;
            }
        }
        // The end of the input sets the eof and fail states, which is how the loop normally ends.
        // Only the bad state means that reading itself broke, and then the bytes so far are not a
        // whole input.
        if (io.in.bad()) {
            Report(io, name, "cannot be read");
            return false;
        }
        return true;
    }
    // ReadWholeFile has the same limit and tells of a larger file as EFBIG; that case gets the
    // same sentence as a stream, so both ways of input read alike in the messages.
    if (const IoError error = ReadWholeFile(PathOf(name), maxSize, out)) {
        Report(
            io, name,
            error.kind == IoErrorKind::Other && error.code == EFBIG
                ? "is larger than " + std::to_string(maxSize) + " bytes"
                : IoErrorText(error)
        );
        return false;
    }
    return true;
}

// Worded to follow the file's label in Report, with the singular kept right: 1 gives "is 1 byte; a
// character file has 21064".
std::string ShortFileMessage(std::size_t size) {
    return "is " + std::to_string(size) + (size == 1 ? " byte" : " bytes") + "; a character file has " +
           std::to_string(kImageSize);
}

// Why a character file could not be read, in words that say what the name stands for.
std::string ReadProblem(const std::string& file, const IoError& error) {
    // The error_code forms of the filesystem calls do not throw for a file that is missing or out
    // of reach. In that case ec or exists() skips the block, and the error of the read itself is
    // told.
    std::error_code ec;
    const fs::file_status status = fs::status(PathOf(file), ec);
    // What kind of thing the name stands for comes before the read's error, since a folder or a
    // pipe is better named as such than by the system's words for the failed read.
    if (!ec && fs::exists(status) && !fs::is_regular_file(status)) {
        if (fs::is_directory(status)) return "is a folder, not a character file";
        if (fs::is_fifo(status)) return "is a pipe (FIFO), not a character file";
        if (fs::is_socket(status)) return "is a socket, not a character file";
        return "is a device, not a character file";
    }
    // The file ended before a whole image was read. The failed read does not bring the file's
    // length here, so it is asked for now, only for the message; if that fails too, the general
    // text below serves.
    if (error.kind == IoErrorKind::ReadBeyondEnd) {
        const auto size = fs::file_size(PathOf(file), ec);
        if (!ec) return ShortFileMessage(static_cast<std::size_t>(size));
    }
    return IoErrorText(error);
}

// Why a file could not be written, naming a folder that does not exist.
std::string WriteProblem(const std::string& file, const IoError& error) {
    std::error_code ec;
    const fs::path folder = PathOf(file).parent_path();
    // A bare file name has an empty parent path, which means the current folder, so there is
    // nothing to check for it.
    if (!folder.empty() && !fs::is_directory(folder, ec))
        return "cannot be written: the folder " + PathText(folder) + " does not exist";
    return IoErrorText(error);
}

// A save of the game by its name ("single_0.sv", "stash.sv"), read whole; said and nothing where
// it cannot be read.
std::optional<GameSave> LoadGameSave(Output io, const std::string& file) {
    std::vector<std::uint8_t> bytes;
    if (!ReadInput(io, file, kMaxSaveSize, bytes)) return std::nullopt;
    GameSaveRead read = ReadGameSave(bytes, file);
    if (!read.save) {
        // The reader's problem is a message id with its values, turned into words here; a save
        // that was refused gives no part of its contents to the caller.
        Report(io, file, EnglishWords(read.problem));
        return std::nullopt;
    }
    // The move is needed: read.save is a member of a local object, not a local itself, so a plain
    // return would copy the whole save.
    return std::move(read.save);
}

// Decided by the name alone, without opening the file. Standard input has no name to judge by and
// is therefore taken as a plain character file.
bool IsGameSave(const std::string& file) {
    return !IsStandardStream(file) && SaveNameOf(file).has_value();
}

// Loads as the window does: all 21064 bytes or nothing; a longer file is read up to its image.
// A hero's save of the game loads as the character its records make.
std::unique_ptr<CharacterImage> Load(Output io, const std::string& file) {
    // This comes first because a game's save is not laid out as a character image; read by the
    // code below, its first bytes would be taken for one.
    if (IsGameSave(file)) {
        std::optional<GameSave> save = LoadGameSave(io, file);
        if (!save) return nullptr;
        // A save without a hero is the stash, which has items but no character image to return.
        if (!save->hero) {
            Report(io, file, "is the game's shared stash: list and show read its items (slots sp1.., mp1..)");
            return nullptr;
        }
        return std::make_unique<CharacterImage>(save->hero->image);
    }
    auto image = std::make_unique<CharacterImage>();
    if (IsStandardStream(file)) {
        std::vector<std::uint8_t> bytes;
        // A stream's length is known only at its end, so it is read whole, up to kMaxItemFile,
        // before it can be judged too short.
        if (!ReadInput(io, file, kMaxItemFile, bytes)) return nullptr;
        if (bytes.size() < kImageSize) {
            Report(io, file, ShortFileMessage(bytes.size()));
            return nullptr;
        }
        // Bytes after the image are left out, as the read of a file below leaves them out.
        std::copy_n(bytes.begin(), kImageSize, image->AllBytes().begin());
        return image;
    }
    // ReadFileAt has to fill the whole image from offset 0. A shorter file fails here, and
    // ReadProblem then names its length.
    if (const IoError error = ReadFileAt(PathOf(file), 0, image->AllBytes())) {
        Report(io, file, ReadProblem(file, error));
        return nullptr;
    }
    return image;
}

// The advice about --force makes this fit only where that option would have let the write go on.
std::string WrongSizeMessage(std::uintmax_t size) {
    return "is " + std::to_string(size) + " bytes, not a character file of " + std::to_string(kImageSize) +
           ": nothing is written (--force writes into it all the same)";
}
// The size must be larger than kImageSize, or the unsigned difference would wrap to a huge number.
// For 21100 it says that 36 bytes are cut after the 21064 kept. It takes the whole length of the
// file, not the excess.
std::string CutMessage(std::uintmax_t size) {
    return "is " + std::to_string(size) + " bytes: the write keeps a character file of " +
           std::to_string(kImageSize) + " and cuts the " + std::to_string(size - kImageSize) + " after them";
}
std::string LockedMessage() {
    return "is being changed by another program for more than " +
           std::to_string(FileChangeLock::kWaitMs / 1000) + " seconds: nothing is written";
}

// A character file to write into: one of exactly 21064 bytes, unless --force. A longer file
// loads (its first 21064 bytes), but writing would cut it and put the header over its start.
// The lock is taken before the read and held through the write, so that runs at once on one file
// each see the others' changes.
std::unique_ptr<CharacterImage>
LoadForWriting(Output io, const std::string& file, const Options& options, FileChangeLock& lock) {
    if (IsStandardStream(file)) {
        io.err << "quillmarrow-cli: a character file to write into must be a file, not \"-\"\n";
        return nullptr;
    }
    // The lock belongs to the caller, who declares it before this call and keeps it until after
    // Save. A lock local to this function would be let go on return, and another run could change
    // the file between the read and the write.
    if (!lock.Acquire(PathOf(file))) {
        Report(io, file, LockedMessage());
        return nullptr;
    }
    auto image = Load(io, file);
    if (!image) return nullptr;
    std::error_code ec;
    // Load returns the same image for a plain file of 21064 bytes as for a longer one, so the
    // length has to be asked for separately. It is asked for under the lock, when no other run
    // that takes the lock can be changing it.
    const auto size = fs::file_size(PathOf(file), ec);
    if (!options.force && !ec && size != kImageSize) {
        Report(io, file, WrongSizeMessage(size));
        return nullptr;
    }
    // Reached with a longer file only under --force. The user is told before the write how much of
    // the file it drops.
    if (!ec && size > kImageSize) Report(io, file, CutMessage(size));
    return image;
}

// Why a save did not write the file.
void ReportSaveProblem(Output io, const std::string& file, const SaveOutcome& saved) {
    // The switch has no default, so a compiler that warns about unhandled enum values points here
    // when a result is added.
    switch (saved.result) {
    // Success prints nothing, which lets Save call this without asking first how the write went.
    case SaveOutcome::Result::Saved:
        return;
    case SaveOutcome::Result::BackupFailed:
        // The label is the backup's path, not the character file's, since that is the file that
        // could not be written. The backup is made before the write, so the character file is
        // still as it was.
        Report(
            io, PathText(saved.backup), IoErrorText(saved.error) + " The backup failed: nothing is written"
        );
        return;
    case SaveOutcome::Result::Locked:
        Report(io, file, LockedMessage());
        return;
    case SaveOutcome::Result::WriteFailed:
        Report(io, file, WriteProblem(file, saved.error));
        return;
    }
}

// Saves through the document's one save routine: with --backup the file as it was is kept as
// NAME.bak first, then the header and a replacing write.
bool Save(Output io, const std::string& file, CharacterImage& image, const Options& options) {
    const SaveOutcome saved = WriteCharacterFile(PathOf(file), image, options.backup);
    // A name too long for ".bak" is cut short: the user is told where the backup is.
    if (saved && saved.backupNameShortened) Report(io, file, "its backup is kept as " + PathText(saved.backup));
    // Says nothing after a good save. The shortened backup name above is told only after a good
    // one, so a run gets one of the two messages at most.
    ReportSaveProblem(io, file, saved);
    return static_cast<bool>(saved);
}

// Gives a character's slot by its name, or says which names there are and returns nothing. The
// commands call it before they read a file, so that a mistyped slot is a usage error that costs no
// work and takes no lock. A stash's sp and mp names are not known here: see StashSlotNamed.
std::optional<SlotRef> Slot(Output io, const std::string& name) {
    auto slot = FindSlot(name);
    if (!slot)
        io.err
            << "quillmarrow-cli: no slot is called \"" << TerminalText(name)
            << "\" (helm, left-ring, right-ring, amulet, weapon, shield, armor, inv1..inv40, belt1..belt8)\n";
    return slot;
}

const ItemFileFormat* FormatFor(Output io, const std::string& itemFile, const Options& options) {
    // Without --format the name of the item file decides. A stream has no name, so an empty one is
    // passed in its place. The pointer returned leads to a format kept elsewhere, and the caller
    // must not delete it.
    if (options.format.empty()) return &ItemFileFormatFor(IsStandardStream(itemFile) ? "" : itemFile);
    const ItemFileFormat* format = ItemFileFormatNamed(options.format);
    // An unknown format is said here and returned as null, which the callers turn into a usage
    // error without a message of their own.
    if (!format)
        io.err << "quillmarrow-cli: --format " << TerminalText(options.format)
               << " is none of ITM, DID, MIF, DIE\n";
    return format;
}

// The name as the record stores it, in Windows-1252. Callers pass it through Utf8FromCp1252 before
// it goes to the terminal or into JSON, which must hold UTF-8.
std::string Name(std::span<const std::uint8_t, kItemSize> record) {
    return PanelNameText(NameBytes(record, Field::FinalItemName));
}

// Marked as the Inventory menu marks it: a named inventory record past the character's count.
bool IsOldGhostSlot(const CharacterImage& image, const SlotRef& slot) {
    // The kind is tested first because the number is compared as an inventory number: body slot 3
    // or belt slot 3 must not be judged by inventory record 3.
    return slot.kind == SlotKind::Inventory && IsOldGhost(image, slot.number);
}

// Text in UTF-8 padded with spaces to a width in characters, and one space at least.
std::string Padded(std::string text, std::size_t width) {
    // Counts the bytes that begin a character. A UTF-8 continuation byte has the form 10xxxxxx,
    // which the mask 0xC0 leaves as 0x80. "Zoë" is four bytes but three characters, so a width of
    // 5 adds two spaces.
    const auto characters = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
    // Text as wide as the column or wider still gets one space, so that it never runs into the
    // next column: 26 characters in a width of 26 make 27.
    text.append(characters < width ? width - characters : 1, ' ');
    return text;
}

// One string for each line of the description, in the same order as the text output of show. The
// words are converted because they come in Windows-1252.
Json SummaryJson(std::span<const std::uint8_t, kItemSize> record) {
    Json lines = Json::array();
    for (const Message& line : DescribeItem(record)) lines.push_back(Utf8FromCp1252(EnglishWords(line)));
    return lines;
}

// Makes the text of every JSON value this program prints. An indent of -1 gives one line, as
// --jsonl needs; 2 gives the laid-out form of the arrays.
std::string Dumped(const Json& json, int indent) {
    // Every text put in has been made valid UTF-8; should one slip through, it is replaced, never
    // a reason to stop.
    const std::string text = json.dump(indent, ' ', false, Json::error_handler_t::replace);
    // The library escapes C0 controls only: DEL and the C1 controls are escaped too, so that no
    // name moves a terminal's cursor. Outside strings JSON is plain ASCII, so this touches strings only.
    std::string out;
    out.reserve(text.size());
    static constexpr char kDigits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The last byte of the text has no successor; 0 stands in for it and can't match the C1
        // range below.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (b == 0x7F) {
            out += "\\u007f";
        } else if (b == 0xC2 && next >= 0x80 && next <= 0x9F) {
            // In UTF-8 the C1 controls U+0080 to U+009F are the byte C2 followed by the code
            // itself. C2 9B gives the digits 9 and b, so it is written as the escape for U+009B.
            // The upper four bits choose the first digit and the lower four the second.
            out += std::string("\\u00") + kDigits[next >> 4] + kDigits[next & 15];
            // The second byte is part of the escape already written, so the loop must not see it
            // again.
            ++i;
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

// JSON results: one array of objects, each with its "file", whatever the number of files; or
// with --jsonl one object a line. Each object is written as soon as it is made.
class JsonResults {
public:
    // The stream is kept by reference and must outlive this object. Nothing is written until the
    // first Add or Finish.
    JsonResults(std::ostream& out, bool lines) : out_(out), lines_(lines) {}
    void Add(const Json& object) {
        if (lines_) {
            out_ << Dumped(object, -1) << '\n';
        } else {
            // The separator goes in front of each object, not behind it. Objects are written at
            // once, when it is not yet known whether another follows, and JSON allows no comma
            // after the last.
            out_ << (first_ ? "[\n" : ",\n") << Dumped(object, 2);
            first_ = false;
        }
    }
    // Call it once, after the last Add: without it the array stays open. If no object was added it
    // writes an empty array, so a run in which every file failed still prints valid JSON.
    void Finish() {
        if (!lines_) out_ << (first_ ? "[]\n" : "\n]\n");
    }

private:
    std::ostream& out_;
    bool lines_;
    // True until the first object is out. It chooses between the opening bracket and a comma, and
    // tells Finish whether the array was ever opened.
    bool first_ = true;
};

// The fields the panel shows scaled, as the game shows them.
struct GameUnit {
    Field field;
    Conversion conversion;
    // The word printed after the scaled number in the text output; JSON gives the number without
    // it.
    const char* unit;
};
constexpr GameUnit kGameUnits[] = {
    {Field::AddToMana, Conversion::Div64, "points"},
    {Field::AddToHP, Conversion::Div64, "points"},
    {Field::LightRadius, Conversion::Times10, "percent"},
};

// Null means that the field has no scaled form and is shown as it is stored. The pointer leads
// into the constant table, so it stays valid.
const GameUnit* GameUnitOf(Field field) {
    for (const GameUnit& u : kGameUnits)
        if (u.field == field) return &u;
    return nullptr;
}

// Loads each file in turn and hands it to visit. A file that does not load is reported by Load and
// makes the result kFileFailed; once the output has failed, reading more would be for nothing.
template <typename Visit>
int ForEachCharacter(Output io, const std::vector<std::string>& files, Visit visit) {
    int status = kDone;
    for (const std::string& file : files) {
        // Asked before each load, not only at the start, because the visit of the file before may
        // be what made the output fail.
        if (!io.out) break;
        // The image lives for one turn of the loop, so visit must not keep the reference it is
        // given.
        const auto image = Load(io, file);
        if (!image) {
            // One bad file does not end the run: the files after it are still visited, and a later
            // success does not set the status back.
            status = kFileFailed;
            continue;
        }
        visit(file, *image);
    }
    return status;
}

} // namespace

namespace {

// A stash's items by their slot names: sp1.. for the single-player stash, mp1.. for the
// multiplayer one, in list order.
struct StashSlot {
    bool multiplayer = false;
    std::size_t item = 0; // from 0
};
// Reads sp or mp and a number from 1 on: "mp12" gives the multiplayer stash and item 11. It checks
// the form only. Whether the stash has that many items is for the caller to find out.
std::optional<StashSlot> StashSlotNamed(std::string_view name) {
    if (name.size() < 3 || (name.substr(0, 2) != "sp" && name.substr(0, 2) != "mp")) return std::nullopt;
    std::size_t number = 0;
    for (const char c : name.substr(2)) {
        // The limit is tested before the multiplication, so the number stays at 1000009 or less
        // and can't overflow however many digits are given.
        if (c < '0' || c > '9' || number > 100000) return std::nullopt;
        number = number * 10 + static_cast<std::size_t>(c - '0');
    }
    // Slots are counted from 1. Zero must go before the subtraction below, which would wrap it to
    // the largest size.
    if (number == 0) return std::nullopt;
    return StashSlot{name[0] == 'm', number - 1};
}
// The reverse of StashSlotNamed: item 0 of the multiplayer stash is "mp1". What list prints can
// therefore be given to show and move.
std::string StashSlotName(bool multiplayer, std::size_t item) {
    return (multiplayer ? "mp" : "sp") + std::to_string(item + 1);
}
// The reference leads into the save, so it is good only as long as the save is. An empty optional
// means that the save has no stash of that kind, which differs from a stash with no items.
const std::optional<Stash>& StashOf(const StashSave& save, bool multiplayer) {
    return multiplayer ? save.multiplayer : save.singlePlayer;
}

std::string PackedLine(const PackedItem& p) {
    const BaseItem* base = FindBase(p.index);
    // snprintf never writes past this buffer: a longer line would be cut, not overrun it. The
    // base's name stays out of it and is put in front as a string.
    char line[160];
    std::snprintf(
        line, sizeof line, "class %5u  seed %10u  level %2d  durability %u/%u  charges %u/%u%s", p.index, p.seed,
        p.CreationLevel(), p.durability, p.maxDurability, p.charges, p.maxCharges, p.identified & 1 ? "  identified" : ""
    );
    return Padded(base ? base->gameName : std::string("unknown base"), 26) + line;
}

// A slot's place among a save's 55: body, inventory, belt, as a character file orders them.
int SlotIndex(const SlotRef& slot) {
    // Slot numbers count from 1 within their kind, the result from 0 across all kinds. With 7 body
    // slots and 40 in the inventory, inv3 is 7 + 3 - 1 = 9, and belt8 is 7 + 40 + 8 - 1 = 54, the
    // last of the 55.
    switch (slot.kind) {
    case SlotKind::Body:
        return slot.number - 1;
    case SlotKind::Inventory:
        return kBodySlots + slot.number - 1;
    // The belt is worked out after the switch, so that the function ends in a return whatever the
    // kind holds.
    case SlotKind::Belt:
        break;
    }
    return kBodySlots + kInventorySlots + slot.number - 1;
}

// A packed item as JSON: null for an empty slot.
Json PackedJson(const PackedItem& p) {
    if (p.Empty()) return nullptr;
    // Of the identified value only the lowest bit is used, as in PackedLine; createInfo is passed
    // on whole.
    return {{"class", p.index},           {"seed", p.seed},
            {"createInfo", p.createInfo}, {"durability", p.durability},
            {"maxDurability", p.maxDurability}, {"charges", p.charges},
            {"maxCharges", p.maxCharges}, {"identified", (p.identified & 1) != 0}};
}

// Goes with the text output of list and show. In JSON the "packed" key is what sets such items
// apart from full records.
constexpr const char* kPackedNote =
    "This save of 1.09 keeps packed items: the game makes their other values from their seeds when it loads the hero.";

} // namespace

// Three listers, for a character image, a stash and a hero's packed items, share one JSON writer
// and one form of output. The loop at the end picks one for each file. A file that fails is
// reported and passed over, and the result is then kFileFailed.
int ListSlots(Output io, const std::vector<std::string>& files, const Options& options) {
    const bool asJson = options.json || options.jsonl;
    JsonResults results(io.out, options.jsonl);
    int status = kDone;
    // A file's lines are gathered and written in one piece, after its last slot. The heading with
    // the file's name appears only where there are several files to tell apart, and never in JSON,
    // whose objects carry it.
    const auto listImage = [&](const std::string& file, const CharacterImage& image) {
        Json slots = Json::array();
        std::string text;
        if (files.size() > 1 && !asJson) text += FileLabel(file) + ":\n";
        for (const SlotRef& slot : AllSlots()) {
            const auto record = image.Record(slot.offset);
            if (!options.all && IsEmptyItem(record)) continue;
            // Converted to UTF-8 at once, since both outputs need it; the text output passes it
            // through TerminalText as well, while Dumped does the escaping for JSON.
            const std::string name = Utf8FromCp1252(Name(record));
            const auto classCode = ReadField(record, Field::ClassCode);
            const auto picture = ReadField(record, Field::Graphic);
            const bool ghost = IsOldGhostSlot(image, slot);
            if (asJson) {
                slots.push_back(
                    {{"slot", SlotName(slot)},
                     {"name", name},
                     {"class", classCode},
                     {"picture", picture},
                     {"oldGhost", ghost}}
                );
                continue;
            }
            char line[64];
            std::snprintf(
                line, sizeof line, "class %5lld  picture %3lld", static_cast<long long>(classCode),
                static_cast<long long>(picture)
            );
            text += Padded(SlotName(slot), 11) + Padded(TerminalText(name), 26) + line +
                    (ghost ? "  old ghost\n" : "\n");
        }
        if (asJson)
            results.Add({{"file", ValidUtf8(file)}, {"slots", slots}});
        else
            io.out << text;
    };
    const auto listStash = [&](const std::string& file, const StashSave& save) {
        Json slots = Json::array();
        std::string text;
        if (files.size() > 1 && !asJson) text += FileLabel(file) + ":\n";
        // Single player first, so the sp slots come before the mp slots in both outputs.
        for (const bool multiplayer : {false, true}) {
            const std::optional<Stash>& stash = StashOf(save, multiplayer);
            const char* mode = multiplayer ? "multiplayer" : "single player";
            if (!asJson)
                text += std::string(mode) + " stash: gold " + std::to_string(stash ? stash->gold : 0) + ", " +
                        std::to_string(stash ? stash->items.size() : 0) + " items\n";
            // The line with gold and items is printed even for a stash the save does not have,
            // with 0 for both. Only the items themselves need a stash to be there.
            if (!stash) continue;
            // Matched to the items by index: places[i] belongs to items[i]. An item may have no
            // place.
            const std::vector<std::optional<StashPlace>> places = PlacesOf(*stash);
            for (std::size_t i = 0; i < stash->items.size(); ++i) {
                const ItemBytes& record = stash->items[i];
                const std::optional<StashPlace>& place = places[i];
                const std::string name = Utf8FromCp1252(Name(record));
                const auto classCode = ReadField(record, Field::ClassCode);
                if (asJson) {
                    Json item = {{"slot", StashSlotName(multiplayer, i)}, {"name", name}, {"class", classCode}};
                    // JSON counts the page from 1 but x and y from 0, while the text below counts
                    // all three from 1. Page 0, x 2, y 3 is page 1, x 2, y 3 in JSON and page 1,
                    // column 3, row 4 in text. An item without a place lacks the keys in JSON and
                    // shows zeros in text.
                    if (place) item["page"] = place->page + 1, item["x"] = place->x, item["y"] = place->y;
                    slots.push_back(item);
                    continue;
                }
                char line[96];
                std::snprintf(
                    line, sizeof line, "class %5lld  page %3d, column %d, row %d", static_cast<long long>(classCode),
                    place ? place->page + 1 : 0, place ? place->x + 1 : 0, place ? place->y + 1 : 0
                );
                text += Padded(StashSlotName(multiplayer, i), 11) + Padded(TerminalText(name), 26) + line + "\n";
            }
        }
        if (asJson)
            results.Add({{"file", ValidUtf8(file)}, {"slots", slots}});
        else
            io.out << text;
    };
    const auto listPacked = [&](const std::string& file, const HeroSave& hero) {
        Json slots = Json::array();
        std::string text;
        if (files.size() > 1 && !asJson) text += FileLabel(file) + ":\n";
        if (!asJson) text += std::string(kPackedNote) + "\n";
        const auto& all = AllSlots();
        // Slots and packed items go by the same index, the order that SlotIndex also follows. The
        // loop stops at the shorter of the two lists, so neither is read past its end.
        for (std::size_t i = 0; i < all.size() && i < hero.packed.size(); ++i) {
            const PackedItem& p = hero.packed[i];
            if (p.Empty() && !options.all) continue;
            if (asJson) {
                slots.push_back(
                    {{"slot", SlotName(all[i])},
                     {"packed", PackedJson(p)}}
                );
                continue;
            }
            text += Padded(SlotName(all[i]), 11) + (p.Empty() ? std::string("empty") : PackedLine(p)) + "\n";
        }
        if (asJson)
            results.Add({{"file", ValidUtf8(file)}, {"slots", slots}});
        else
            io.out << text;
    };
    for (const std::string& file : files) {
        if (!io.out) break;
        if (!IsGameSave(file)) {
            // A plain file goes through ForEachCharacter as a list of one, which loads it, reports
            // a failure and gives the status. Only a failure is taken over, so an earlier one is
            // not lost.
            if (ForEachCharacter(io, {file}, listImage) != kDone) status = kFileFailed;
            continue;
        }
        // A stash is looked for first; past that test the save is a hero's, and hero can be read.
        // A hero without records has packed items only, so its image is not used for the list.
        const std::optional<GameSave> save = LoadGameSave(io, file);
        if (!save)
            status = kFileFailed;
        else if (save->stash)
            listStash(file, *save->stash);
        else if (!save->hero->hasRecords)
            listPacked(file, *save->hero);
        else
            listImage(file, save->hero->image);
    }
    // Called whatever happened to the files, since the array has to be closed even after failures.
    if (asJson) results.Finish();
    return status;
}

// The slot's name is settled once, before any file is read, and then holds for all files. Each
// file must be of the kind the name belongs to, and one that is not is reported and passed over.
// Records of characters and of stashes end in the same showRecord; packed items have a short form
// of their own.
int ShowSlot(
    Output io, const std::vector<std::string>& files, const std::string& slotName, const Options& options
) {
    // A stash's slot (sp1.., mp1..) or a character's.
    const std::optional<StashSlot> stashSlot = StashSlotNamed(slotName);
    // Slot is not asked about a stash's name, because it would print that no such slot exists.
    const auto slot = stashSlot ? std::nullopt : Slot(io, slotName);
    if (!stashSlot && !slot) return kUsageError;
    // For a stash's slot the helm is only there to give the variable a value. Every use below
    // comes after the branch that turns a stash's slot away for that kind of file.
    const SlotRef characterSlot = slot.value_or(SlotRef{SlotKind::Body, 1, BodySlotOffset(BodySlot::Helm)});
    const bool asJson = options.json || options.jsonl;
    JsonResults results(io.out, options.jsonl);
    int status = kDone;
    const auto showRecord = [&](const std::string& file, std::span<const std::uint8_t, kItemSize> record) {
        if (asJson) {
            Json shown = {
                {"file", ValidUtf8(file)},
                {"slot", slotName},
                {"fields", RecordToJson(record)},
                {"summary", SummaryJson(record)}};
            // The scaled values are added beside the stored ones in "fields", never in their
            // place, so a reader of the JSON finds the same stored fields with the option and
            // without it.
            if (options.gameUnits) {
                Json units = Json::object();
                for (const GameUnit& u : kGameUnits)
                    units[std::string(Describe(u.field).name)] =
                        ShownValue(u.conversion, ReadField(record, u.field));
                shown["gameUnits"] = units;
            }
            results.Add(shown);
            return;
        }
        if (files.size() > 1) io.out << FileLabel(file) << ":\n";
        for (const FieldDesc& f : kItemFields) {
            std::string value = FieldToText(record, f);
            // Only text fields hold characters from the record. The other kinds print as what
            // FieldToText makes of them.
            if (f.kind == FieldKind::Text) value = TerminalText(value);
            // The scaled number takes the front and the stored one moves into brackets, so the
            // value that set would need can still be read off.
            if (const GameUnit* unit = options.gameUnits ? GameUnitOf(f.field) : nullptr)
                value = std::to_string(ShownValue(unit->conversion, ReadField(record, f.field))) + " " +
                        unit->unit + " (stored " + value + ")";
            io.out << std::left << std::setw(26) << (std::string(f.name) + ":") << value << '\n';
        }
        const auto summary = DescribeItem(record);
        if (!summary.empty()) {
            io.out << "\nWhat it does:\n";
            for (const Message& line : summary)
                io.out << "  " << TerminalText(Utf8FromCp1252(EnglishWords(line))) << '\n';
        }
    };
    for (const std::string& file : files) {
        if (!io.out) break;
        if (!IsGameSave(file)) {
            // A stash's slot makes no sense for a plain character file, and the file is not opened
            // to find that out.
            if (stashSlot) {
                Report(io, file, "has no stash: " + slotName + " is a slot of the game's stash.sv");
                status = kFileFailed;
                continue;
            }
            if (ForEachCharacter(io, {file}, [&](const std::string& name, const CharacterImage& image) {
                    showRecord(name, image.Record(characterSlot.offset));
                }) != kDone)
                status = kFileFailed;
            continue;
        }
        const std::optional<GameSave> save = LoadGameSave(io, file);
        if (!save) {
            status = kFileFailed;
            continue;
        }
        if (save->stash) {
            const std::optional<Stash>* stash = stashSlot ? &StashOf(*save->stash, stashSlot->multiplayer) : nullptr;
            // The order of the three tests matters. The pointer is null when a character's slot
            // was asked for, the optional is empty when the save lacks that stash, and only then
            // may the item's number be held against the list. With 5 items, sp5 is item 4 and
            // passes; sp6 is refused.
            if (!stash || !*stash || stashSlot->item >= (*stash)->items.size()) {
                Report(
                    io, file,
                    stashSlot ? "has no item " + slotName + " in its stash"
                              : "is the game's shared stash: its slots are sp1.. and mp1.. (list shows them)"
                );
                status = kFileFailed;
                continue;
            }
            showRecord(file, (*stash)->items[stashSlot->item]);
            continue;
        }
        if (stashSlot) {
            Report(io, file, "is a hero's save: " + slotName + " is a slot of the game's stash.sv");
            status = kFileFailed;
            continue;
        }
        if (save->hero->hasRecords) {
            showRecord(file, save->hero->image.Record(characterSlot.offset));
            continue;
        }
        // A save of 1.09: the packed item.
        const PackedItem& p = save->hero->packed[static_cast<std::size_t>(SlotIndex(characterSlot))];
        // The packed item goes under "packed" and not under "fields", because the values of a full
        // record are not in the save.
        if (asJson) {
            results.Add(
                {{"file", ValidUtf8(file)}, {"slot", slotName},
                 {"packed", PackedJson(p)}}
            );
            continue;
        }
        if (files.size() > 1) io.out << FileLabel(file) << ":\n";
        io.out << (p.Empty() ? std::string("empty") : PackedLine(p)) << '\n' << kPackedNote << '\n';
    }
    if (asJson) results.Finish();
    return status;
}

// Everything that can be wrong with the request is checked before the character is read: the slot,
// the format, then what the target name already holds. The item goes out as the format's header
// followed by the record's bytes, to a stream or in one replacing write.
int ExportItem(
    Output io, const std::string& file, const std::string& slotName, const std::string& itemFile,
    const Options& options
) {
    const auto slot = Slot(io, slotName);
    if (!slot) return kUsageError;
    const ItemFileFormat* format = FormatFor(io, itemFile, options);
    if (!format) return kUsageError;
    if (!IsStandardStream(itemFile)) {
        std::error_code ec;
        if (fs::exists(PathOf(itemFile), ec)) {
            // A mistyped argument must not cost a character: a file that loads as one is never
            // written over, and any other only with --force.
            CharacterImage probe;
            // No error means that a whole image could be read, so any file of 21064 bytes or more
            // counts as a character file, whatever it holds. This comes before the test of --force
            // on purpose: that option does not lift it.
            if (!ReadFileAt(PathOf(itemFile), 0, probe.AllBytes())) {
                Report(io, itemFile, "is a character file: export never writes over one");
                return kUsageError;
            }
            if (!options.force) {
                Report(io, itemFile, "exists: nothing is written (--force writes over it)");
                return kUsageError;
            }
        }
    }
    const auto image = Load(io, file);
    if (!image) return kFileFailed;
    // A view into the image, not a copy, so the image has to live until the record is written.
    const auto record = image->Record(slot->offset);
    if (IsStandardStream(itemFile)) {
        io.out.write(
            reinterpret_cast<const char*>(format->header.data()),
            static_cast<std::streamsize>(format->header.size())
        );
        io.out.write(
            reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size())
        );
        // A failed write to the stream is not looked for here; FinishOutput finds it and changes
        // the result.
        return kDone;
    }
    // Header and record are handed over as parts of one write, so no file is left with the header
    // alone by a second write that fails.
    if (const IoError error = WriteFileReplacing(PathOf(itemFile), {format->header, record})) {
        Report(io, itemFile, WriteProblem(itemFile, error));
        return kFileFailed;
    }
    return kDone;
}

// The lock is taken and the character read before the item, and the item is whole in its own
// buffer before the record is touched. A failure on the way therefore leaves the file as it was.
int ImportItem(
    Output io, const std::string& file, const std::string& slotName, const std::string& itemFile,
    const Options& options
) {
    const auto slot = Slot(io, slotName);
    if (!slot) return kUsageError;
    const ItemFileFormat* format = FormatFor(io, itemFile, options);
    if (!format) return kUsageError;
    // Lives to the end of the function, and so through the Save in the return statement.
    FileChangeLock lock;
    const auto image = LoadForWriting(io, file, options, lock);
    // LoadForWriting has already said what was wrong. Only the kind of failure is told apart: "-"
    // as the character file is a mistake in the request, all else a trouble with the file.
    if (!image) return IsStandardStream(file) ? kUsageError : kFileFailed;
    ItemBytes item{};
    if (IsStandardStream(itemFile)) {
        std::vector<std::uint8_t> bytes;
        if (!ReadInput(io, itemFile, kMaxItemFile, bytes)) return kFileFailed;
        // A stream that is too short is refused; bytes after the record are left out. For a format
        // with a header of h bytes, h + kItemSize are needed.
        if (bytes.size() < format->header.size() + kItemSize) {
            Report(
                io, itemFile,
                "is " + std::to_string(bytes.size()) + " bytes; an item of this format has " +
                    std::to_string(format->header.size() + kItemSize)
            );
            return kFileFailed;
        }
        // A stream read as a bare record that starts as an .ITM file does would store its header
        // as item bytes.
        if (options.format.empty() && bytes.size() == kItmHeader.size() + kItemSize &&
            std::equal(kItmHeader.begin(), kItmHeader.begin() + 5, bytes.begin())) {
            // Refused rather than guessed at, as the bytes can be read either way. Giving --format
            // settles it, since the test above applies only without that option.
            Report(
                io, itemFile,
                "starts with the header of an .ITM file: give --format ITM to read it as one (--format DIE "
                "reads it as a bare record)"
            );
            return kUsageError;
        }
        std::copy_n(
            bytes.begin() + static_cast<std::ptrdiff_t>(format->header.size()), kItemSize, item.begin()
        );
    } else if (const IoError error = ReadFileAt(PathOf(itemFile), format->header.size(), item)) {
        Report(io, itemFile, IoErrorText(error));
        return kFileFailed;
    }
    std::copy(item.begin(), item.end(), image->Record(slot->offset).begin());
    return Save(io, file, *image, options) ? kDone : kFileFailed;
}

// All assignments are made to the image in memory, in the order given, and one Save follows the
// last. The first that fails ends the command before anything is written, so a file never holds
// half of them.
int SetFields(
    Output io, const std::string& file, const std::string& slotName,
    const std::vector<std::string>& assignments, const Options& options
) {
    const auto slot = Slot(io, slotName);
    if (!slot) return kUsageError;
    FileChangeLock lock;
    const auto image = LoadForWriting(io, file, options, lock);
    if (!image) return IsStandardStream(file) ? kUsageError : kFileFailed;
    const auto record = image->Record(slot->offset);
    std::set<Field> given;
    for (const std::string& assignment : assignments) {
        // Split at the first equals sign, so a value may hold more of them: "Name=a=b" gives the
        // value "a=b". An empty value is passed on for FieldFromText to judge.
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos) {
            io.err << "quillmarrow-cli: \"" << TerminalText(assignment) << "\" is not FIELD=VALUE\n";
            return kUsageError;
        }
        const std::string fieldName = assignment.substr(0, equals);
        const FieldDesc* f = FindField(fieldName);
        if (!f) {
            std::string names;
            for (const FieldDesc& known : kItemFields)
                names += (names.empty() ? "" : ", ") + std::string(known.name);
            io.err << "quillmarrow-cli: " << FileLabel(file) << ": " << SlotName(*slot)
                   << ": the record has no field \"" << TerminalText(fieldName) << "\"; its fields are "
                   << names << '\n';
            return kUsageError;
        }
        // Kept by field and not by the text typed. Without this the later value would win silently
        // over the earlier.
        if (!given.insert(f->field).second) {
            io.err << "quillmarrow-cli: " << FileLabel(file) << ": " << SlotName(*slot) << ": " << f->name
                   << " is given twice: give each field once\n";
            return kUsageError;
        }
        // The record as it is before this one assignment, with the earlier ones already in it.
        // OutsidePanelBounds gets it together with the changed record.
        ItemBytes before{};
        std::copy(record.begin(), record.end(), before.begin());
        // Writes into the record at once, and the bounds are checked on the result. A refused
        // value may thus be in the image already, which does no harm because the image is dropped
        // without a save.
        auto error = FieldFromText(record, *f, assignment.substr(equals + 1));
        // With --raw the bounds are not asked about, but text that FieldFromText can't take is
        // still an error.
        if (!error && !options.raw) error = OutsidePanelBounds(before, record, *f);
        if (error) {
            io.err << "quillmarrow-cli: " << FileLabel(file) << ": " << SlotName(*slot) << ": "
                   << TerminalText(*error) << '\n';
            return kUsageError; // nothing is written
        }
    }
    return Save(io, file, *image, options) ? kDone : kFileFailed;
}

// The output is JSON with or without --json; only --jsonl changes its form. Each object is one
// item set in the shape that ApplyItems takes back.
int DumpItems(Output io, const std::vector<std::string>& files, const Options& options) {
    JsonResults results(io.out, options.jsonl);
    const int status = ForEachCharacter(io, files, [&](const std::string& file, const CharacterImage& image) {
        Json dump = {{"file", ValidUtf8(file)}};
        // The item set's keys are merged into the object with the file's name, on one level, not
        // nested under a key of their own.
        dump.update(ImageToJson(image));
        results.Add(dump);
    });
    results.Finish();
    return status;
}

namespace {

// Line and column of a byte offset, for a message about malformed JSON.
std::string Position(const std::vector<std::uint8_t>& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The JSON library's own document builder, which also refuses a key given twice in one object
// (the library would keep the last silently), nesting deeper than an item set has (a document
// nested far deeper would be built and torn down by recursion), and notes where the text goes
// wrong instead of throwing.
class StrictJsonReader : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    // A dump nests five deep: the list, an item set, its slots, a record, a name's text and bytes.
    static constexpr std::size_t kMaxDepth = 8;

    // The false turns off the library's exceptions. The document is built straight into the given
    // value, so after a failed parse that value must not be used.
    explicit StrictJsonReader(Json& into) : json_sax_dom_parser(into, false) {}

    // The methods here hide those of the base class, which are not virtual. They are called
    // because sax_parse is a template over the reader's own type; through a pointer to the base
    // class the checks would be skipped. Returning false from any of them stops the parse.
    bool start_object(std::size_t elements) {
        if (!Deeper()) return false;
        keys_.emplace_back();
        return json_sax_dom_parser::start_object(elements);
    }
    bool end_object() {
        // The names of the object just closed are dropped, and the last set belongs again to the
        // object around it.
        keys_.pop_back();
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    // Arrays count towards the depth like objects but have no keys, so no set is added for them.
    bool start_array(std::size_t elements) {
        if (!Deeper()) return false;
        return json_sax_dom_parser::start_array(elements);
    }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }
    bool key(std::string& name) {
        // Looks only at the innermost open object, so the same key may stand in two slots of one
        // item set but not twice in one slot.
        if (!keys_.back().insert(name).second) {
            duplicate = name;
            return false;
        }
        return json_sax_dom_parser::key(name);
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        errorAt = position;
        // 406 is the library's id for a number beyond what it can hold. Such text is well-formed
        // JSON, so it gets a message of its own.
        numberOutOfRange = error.id == 406;
        return false;
    }

    // This and the next three say why a parse returned false. A repeated key and too much depth
    // stop the parse without a call of parse_error, so errorAt means something only when neither
    // is set.
    std::optional<std::string> duplicate;
    bool tooDeep = false;
    std::size_t errorAt = 0;
    bool numberOutOfRange = false;

private:
    bool Deeper() {
        // Counts the level before it is opened: the eighth passes and the ninth is refused. The
        // count is not taken back after a refusal, because the parse ends there.
        tooDeep = ++depth_ > kMaxDepth;
        return !tooDeep;
    }
    // One set of names for each object still open, the innermost last.
    std::vector<std::set<std::string>> keys_;
    std::size_t depth_ = 0;
};

} // namespace

// The JSON is read and parsed before the character file is touched. The item set then changes the
// image in memory, and the file is written only if that worked as a whole and made a difference.
int ApplyItems(Output io, const std::string& jsonFile, const std::string& file, const Options& options) {
    std::vector<std::uint8_t> text;
    if (!ReadInput(io, jsonFile, kMaxItemSet, text)) return kFileFailed;
    Json json;
    StrictJsonReader reader(json);
    if (!Json::sax_parse(text.begin(), text.end(), &reader)) {
        if (reader.duplicate)
            Report(
                io, jsonFile, "gives the key \"" + TerminalText(*reader.duplicate) + "\" twice in one object"
            );
        else if (reader.tooDeep)
            Report(
                io, jsonFile,
                "nests deeper than an item set does (" + std::to_string(StrictJsonReader::kMaxDepth) +
                    " levels): nothing is written"
            );
        else if (reader.numberOutOfRange)
            Report(io, jsonFile, "holds a number too large to read at " + Position(text, reader.errorAt));
        else
            Report(io, jsonFile, "is not JSON: it goes wrong at " + Position(text, reader.errorAt));
        // All of these are faults of the text given, so the result is a usage error; an input that
        // could not be read at all is a failed file.
        return kUsageError;
    }
    // A dump holds one item set per file; one of them may be applied.
    if (json.is_array()) {
        // An empty list is refused here too, with 0 as its number, so the element taken below is
        // there.
        if (json.size() != 1) {
            Report(io, jsonFile, "holds " + std::to_string(json.size()) + " item sets: apply takes one");
            return kUsageError;
        }
        // The element lies inside the value it is to replace, so a copy is made first. Round
        // brackets matter: with braces the library would make a list holding the element.
        json = Json(json[0]);
    }
    // Taken only now, so that a slow standard input does not keep other runs waiting for the
    // character file.
    FileChangeLock lock;
    const auto image = LoadForWriting(io, file, options, lock);
    if (!image) return IsStandardStream(file) ? kUsageError : kFileFailed;
    // A full copy of the image as read, for the comparison below.
    const CharacterImage before = *image;
    if (auto error = ImageFromJson(*image, json, options.raw)) {
        Report(io, jsonFile, TerminalText(*error));
        return kUsageError; // nothing is written
    }
    // This also means that no backup is made and the header is not written anew, so applying a
    // character's own dump leaves the file untouched.
    if (image->AllBytes() == before.AllBytes()) return kDone; // nothing changes: nothing is written
    return Save(io, file, *image, options) ? kDone : kFileFailed;
}

namespace {

// A whole file for diff: its character image and whatever follows it.
struct WholeFile {
    // All bytes of the file, the image's included, so that offsets into it are offsets into the
    // file.
    std::vector<std::uint8_t> bytes;
    // A copy of the first kImageSize bytes, for the access by slot and grid cell that bare bytes
    // do not give.
    CharacterImage image;
};
// Does not go through Load, which drops what follows the image, while diff compares that too. The
// limit is the image and 1 MiB after it, 1069640 bytes, for a stream and a file alike.
std::unique_ptr<WholeFile> LoadWhole(Output io, const std::string& file) {
    auto whole = std::make_unique<WholeFile>();
    if (IsStandardStream(file)) {
        if (!ReadInput(io, file, kImageSize + kMaxItemFile, whole->bytes)) return nullptr;
    } else if (const IoError error = ReadWholeFile(PathOf(file), kImageSize + kMaxItemFile, whole->bytes)) {
        Report(
            io, file,
            error.kind == IoErrorKind::Other && error.code == EFBIG
                ? "is larger than " + std::to_string(kImageSize + kMaxItemFile) + " bytes"
                : IoErrorText(error)
        );
        return nullptr;
    }
    // A rule the comparison depends on: both files have at least kImageSize bytes, so every region
    // inside the image can be indexed without a check.
    if (whole->bytes.size() < kImageSize) {
        Report(io, file, ShortFileMessage(whole->bytes.size()));
        return nullptr;
    }
    std::copy_n(whole->bytes.begin(), kImageSize, whole->image.AllBytes().begin());
    return whole;
}

} // namespace

// Changes are gathered as JSON objects in the order of the file and only then printed, as JSON or
// as text made from those same objects. Both outputs therefore tell of the same differences. No
// difference gives kDone, any gives kDiffers.
int DiffItems(Output io, const std::string& first, const std::string& second, const Options& options) {
    const auto wholeA = LoadWhole(io, first);
    const auto wholeB = LoadWhole(io, second);
    // Tested after both loads, so that one run reports the trouble with either file. Standard
    // input can serve for one of the two: given twice, the second finds it at its end and is
    // refused with 0 bytes.
    if (!wholeA || !wholeB) return kFileFailed;
    const CharacterImage* a = &wholeA->image;
    const CharacterImage* b = &wholeB->image;
    Json changes = Json::array();
    const Json files = {{"file", ValidUtf8(first)}, {"other", ValidUtf8(second)}};
    // Each change starts as a copy of the two file names, so every object makes sense by itself on
    // a line of --jsonl.
    const auto add = [&](Json change) {
        Json object = files;
        object.update(change);
        changes.push_back(std::move(object));
    };
    const auto differ = [&](const std::string& where, Json before, Json after) {
        add({{"where", where}, {"from", std::move(before)}, {"to", std::move(after)}});
    };
    // The regions no item rule names are compared byte by byte and reported as regions; bytes
    // past the character image count as well, and so does the files' length.
    struct Region {
        const char* name;
        // Offsets from the start of the file; end is the first byte no longer in the region.
        std::size_t begin, end;
    };
    const auto compareRegion = [&](const Region& r) {
        // One entry for a whole region: how many bytes differ, and the first and last offset of
        // them. Differences at 10, 12 and 20 give 3 bytes, first 10, last 20, so the span may also
        // hold equal bytes.
        std::size_t count = 0, firstAt = 0, lastAt = 0;
        for (std::size_t i = r.begin; i < r.end; ++i)
            if (wholeA->bytes[i] != wholeB->bytes[i]) {
                if (count++ == 0) firstAt = i;
                lastAt = i;
            }
        if (count > 0) add({{"where", r.name}, {"bytes", count}, {"first", firstAt}, {"last", lastAt}});
    };
    compareRegion({"header", 0, kHeaderSize});
    compareRegion({"characterData", kHeaderSize, kFirstBodyOffset});
    if (a->InventoryCount() != b->InventoryCount())
        differ("inventoryCount", a->InventoryCount(), b->InventoryCount());
    for (int k = 1; k <= kGridCells; ++k)
        if (a->GridCell(k) != b->GridCell(k))
            differ("grid" + std::to_string(k), a->GridCell(k), b->GridCell(k));
    for (const SlotRef& slot : AllSlots()) {
        const auto ra = a->Record(slot.offset), rb = b->Record(slot.offset);
        if (std::equal(ra.begin(), ra.end(), rb.begin())) continue;
        for (const FieldDesc& f : kItemFields) {
            // The raw bytes decide, not the value shown, so a name whose text is the same but
            // whose bytes behind it differ is still reported.
            const auto fa = ra.subspan(f.offset, f.size), fb = rb.subspan(f.offset, f.size);
            if (!std::equal(fa.begin(), fa.end(), fb.begin()))
                differ(SlotName(slot) + "." + std::string(f.name), FieldToJson(ra, f), FieldToJson(rb, f));
        }
    }
    compareRegion({"tail", kTailOffset, kImageSize});
    // Only bytes that both files have can be compared. Files of 21064 and 21100 bytes make this
    // region empty, and the difference shows as "length" below.
    compareRegion({"beyond", kImageSize, std::min(wholeA->bytes.size(), wholeB->bytes.size())});
    if (wholeA->bytes.size() != wholeB->bytes.size())
        differ("length", wholeA->bytes.size(), wholeB->bytes.size());
    const int status = changes.empty() ? kDone : kDiffers;
    if (options.json || options.jsonl) {
        JsonResults results(io.out, options.jsonl);
        for (const Json& c : changes) results.Add(c);
        results.Finish();
        return status;
    }
    for (const Json& c : changes) {
        // The key "bytes" marks an entry of compareRegion, which has no "from" and "to".
        if (c.contains("bytes")) {
            io.out << c["where"].get<std::string>() << ": " << c["bytes"].get<std::size_t>()
                   << " bytes differ, at " << c["first"].get<std::size_t>() << ".."
                   << c["last"].get<std::size_t>() << '\n';
            continue;
        }
        // A name shows as its text, or as its bytes when only bytes behind the text differ.
        const bool byText = c["from"].is_object() && c["from"]["text"] != c["to"]["text"];
        const auto shown = [&](const Json& v) {
            // Only names come as objects here, with their text and their bytes; other values are
            // printed as JSON on one line.
            if (!v.is_object()) return Dumped(v, -1);
            return byText ? "\"" + TerminalText(v["text"].get<std::string>()) + "\"" : Dumped(v["hex"], -1);
        };
        io.out << c["where"].get<std::string>() << ": " << shown(c["from"]) << " -> " << shown(c["to"])
               << '\n';
    }
    return status;
}

// Findings of all files are gathered behind one flag, while each file's list is written as soon as
// that file is done.
int CheckItems(Output io, const std::vector<std::string>& files, const Options& options) {
    bool found = false;
    const bool asJson = options.json || options.jsonl;
    JsonResults results(io.out, options.jsonl);
    const int status = ForEachCharacter(io, files, [&](const std::string& file, const CharacterImage& image) {
        Json listed = Json::array();
        std::string text;
        for (const SlotFindings& slot : CheckCharacter(image)) {
            for (const Finding& f : slot.findings) {
                // Notes are listed but do not change the result: a character with notes alone ends
                // with kDone.
                found = found || f.severity != Severity::Note;
                if (asJson) {
                    listed.push_back(
                        {{"slot", SlotName(slot.slot)},
                         {"severity", SeverityName(f.severity)},
                         {"rule", RuleName(f.rule)},
                         {"field", f.field},
                         {"value", Utf8FromCp1252(EnglishWords(f.value))},
                         {"allowed", Utf8FromCp1252(EnglishWords(f.allowed))},
                         {"why", Utf8FromCp1252(EnglishWords(f.why))}}
                    );
                    continue;
                }
                text += Padded(SlotName(slot.slot), 11) + Padded(std::string(SeverityName(f.severity)), 9) +
                        TerminalText(Utf8FromCp1252(EnglishWords(FindingMessage(f)))) + "  [" +
                        std::string(RuleName(f.rule)) + "]\n";
            }
        }
        if (asJson) {
            results.Add({{"file", ValidUtf8(file)}, {"findings", listed}});
            return;
        }
        if (files.size() > 1) io.out << FileLabel(file) << ":\n";
        io.out << (text.empty() ? std::string("No findings: the game could have made every item.\n") : text);
    });
    if (asJson) results.Finish();
    // A file that could not be read outranks findings, since a run that missed a file can't vouch
    // for the whole.
    if (status != kDone) return status;
    return found ? kFindings : kDone;
}

namespace {

// Names without regard to case, and for base items the trailing blank of "Book of " left out.
std::string Trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    // Only blanks are cut, at both ends; those inside the text stay. A text of blanks alone
    // becomes empty.
    return std::string(text);
}

// Tells a number from a name in what the user typed. Digits alone count, so "-5" or "5 " is taken
// as a name. Nine digits at most keep the value below the limit of a 32-bit int, so stoi can't
// throw.
std::optional<int> WholeNumberOf(const std::string& text) {
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(text);
}

// A wrong request that names what would have fitted.
void Candidates(
    Output io, const std::string& what, const std::string& given, const std::vector<std::string>& names
) {
    io.err << "quillmarrow-cli: " << what << " \"" << TerminalText(given) << "\" ";
    // Names are listed once each, in the order given, because base items share names and would
    // otherwise repeat.
    std::vector<std::string> near;
    for (const std::string& n : names)
        if (ContainsIgnoringCase(n, Trimmed(given)) && std::find(near.begin(), near.end(), n) == near.end())
            near.push_back(n);
    // If no name contains the text, the whole list is printed instead. The wording below differs
    // with it: either the name is unknown, or it is only part of one or fits several.
    const bool unknown = near.empty();
    if (unknown)
        for (const std::string& n : names)
            if (std::find(near.begin(), near.end(), n) == near.end()) near.push_back(n);
    io.err << (unknown ? "is not one the game has here; it has: " : "is not one name; it may be: ");
    for (std::size_t i = 0; i < near.size(); ++i) io.err << (i ? ", " : "") << TerminalText(near[i]);
    io.err << '\n';
}

// Base items share names where only their level differs (Ring, Book of): the highest the level
// allows, or the lowest when no level is given.
const BaseItem* ChooseBase(Output io, const std::string& given, int level) {
    std::vector<const BaseItem*> bases = MakeableBases();
    std::vector<const BaseItem*> matches;
    // Digits are matched against the class code, and nothing else is tried for them; other text is
    // matched against the names.
    const auto number = WholeNumberOf(given);
    for (const BaseItem* b : bases)
        if (number ? b->classCode == *number : SameTextIgnoringCase(Trimmed(b->gameName), Trimmed(given)))
            matches.push_back(b);
    if (matches.empty()) {
        // One the game has, but only from a quest or at the start.
        for (const BaseItem* b : FindBases(Trimmed(given)))
            if (const auto why = WhyNotOffered(*b)) {
                // A base that exists but is not offered gets its reason, which says more than a
                // list of other names would.
                io.err << "quillmarrow-cli: " << TerminalText(Utf8FromCp1252(EnglishWords(*why))) << '\n';
                return nullptr;
            }
        std::vector<std::string> names;
        for (const BaseItem* b : bases) names.push_back(Trimmed(b->gameName));
        Candidates(io, "base item", given, names);
        return nullptr;
    }
    // The first match stands when no level is given. Otherwise the last one within the level is
    // taken, which is the highest because the matches are expected in rising order: of levels 5,
    // 10 and 15, a level of 12 takes 10. If none is within it, the first stays and DesignProblem
    // judges the design later.
    const BaseItem* chosen = matches.front();
    for (const BaseItem* b : matches)
        if (level > 0 && b->qualityLevel <= level) chosen = b;
    return chosen;
}

// How an affix may be named where several share its word: the word with what it does, or its row in
// the game's table: "Crimson (+31-40% fire resistance)" or "49".
std::string AffixSpellings(const Affix& a) {
    return a.name + " (" + a.display + ") or " + std::to_string(a.tableIndex);
}

// An affix by its word, by its word and the start of what it does in brackets ("Crimson (+31-40)"),
// or by its row in the game's table; where several share the word, the one the base may carry,
// unless more than one.
const Affix* ChooseAffix(
    Output io, bool prefix, const std::string& given, const std::vector<const Affix*>& allowed, bool& failed
) {
    // Null has two meanings, told apart by failed. Untouched, it means that no affix was asked
    // for; set to true, that one was asked for and refused with a message.
    if (given.empty()) return nullptr;
    const auto number = WholeNumberOf(given);
    std::string word = Trimmed(given), does;
    if (const auto open = word.find(" ("); open != std::string::npos && word.back() == ')') {
        // The part in brackets is cut out before the word is shortened, since both come from the
        // same string. "Crimson (+31-40)" has 16 characters with the blank at 7, so 6 characters
        // from 9 on give "+31-40", and the word becomes "Crimson".
        does = Trimmed(word.substr(open + 2, word.size() - open - 3));
        word = Trimmed(word.substr(0, open));
    }
    std::vector<const Affix*> matches;
    for (const Affix* a : allowed)
        if (number ? a->tableIndex == *number
                   : SameTextIgnoringCase(a->name, word) &&
                         (does.empty() || (a->display.size() >= does.size() &&
                                           SameTextIgnoringCase(a->display.substr(0, does.size()), does))))
            matches.push_back(a);
    if (matches.size() == 1) return matches.front();
    // Reached with no match or with several. One affix is never picked out of several on the
    // user's behalf; the names listed below then carry what each does and its row, either of which
    // picks one.
    failed = true;
    std::vector<std::string> names;
    if (matches.size() > 1)
        for (const Affix* a : matches) names.push_back(AffixSpellings(*a));
    else
        for (const Affix* a : allowed) names.push_back(a->name);
    Candidates(io, prefix ? "prefix" : "suffix", given, names);
    return nullptr;
}

const Affix* ChooseAffixAnyLevel(
    Output io, bool prefix, const std::string& given, const BaseItem& base, bool staffSpell, bool& failed
) {
    // Asked for at the highest level, not the one requested, so that an affix too high for the
    // request is still known by name. The level is settled or judged later, on the whole design.
    const auto allowed = prefix ? AllowedPrefixes(base, kHighestItemLevel, staffSpell)
                                : AllowedSuffixes(base, kHighestItemLevel, staffSpell, nullptr);
    // A base that carries no such affix at all would give ChooseAffix an empty list to show, so
    // this is said in words instead.
    if (!given.empty() && allowed.empty()) {
        failed = true;
        io.err << "quillmarrow-cli: " << (prefix ? "prefix" : "suffix") << " \"" << TerminalText(given)
               << "\" cannot be given: " << TerminalText(Trimmed(base.gameName)) << " carries no "
               << (prefix ? "prefix" : "suffix")
               << " (affixes come on weapons, staves, armour, shields and jewellery)\n";
        return nullptr;
    }
    return ChooseAffix(io, prefix, given, allowed, failed);
}

} // namespace

// The item is designed, checked and made in full before the lock is taken, so a refused request
// does not touch the character file. The order inside matters too: base, then spell, then unique
// or affixes, then level, as each step reads what the ones before it chose.
int NewItem(
    Output io, const std::string& file, const std::string& slotName, const NewItemRequest& request,
    const Options& options
) {
    const auto slot = Slot(io, slotName);
    if (!slot) return kUsageError;
    // Any other word also ends up as Max here, so the check below has to come before roll is used.
    const RollChoice roll = request.roll == "min"      ? RollChoice::Min
                            : request.roll == "mid"    ? RollChoice::Mid
                            : request.roll == "random" ? RollChoice::Random
                                                       : RollChoice::Max;
    if (request.roll != "min" && request.roll != "mid" && request.roll != "random" && request.roll != "max") {
        io.err << "quillmarrow-cli: --roll takes max, min, mid or random, not \""
               << TerminalText(request.roll) << "\"\n";
        return kUsageError;
    }
    // 0 is allowed and means that no level was given; it is replaced by LowestLevelFor further
    // down.
    if (request.level < 0 || request.level > kHighestItemLevel) {
        io.err << "quillmarrow-cli: --level takes 1..63\n";
        return kUsageError;
    }
    const BaseItem* base = ChooseBase(io, request.base, request.level);
    if (!base) return kUsageError;
    if (const auto misplaced = SlotProblem(*slot, *base)) {
        io.err << "quillmarrow-cli: " << TerminalText(Utf8FromCp1252(EnglishWords(*misplaced))) << '\n';
        return kUsageError;
    }

    ItemDesign d;
    d.classCode = base->classCode;
    d.identified = !request.unidentified;
    if (!request.spell.empty()) {
        const auto spells = AllowedSpells(*base, kHighestItemLevel);
        const auto number = WholeNumberOf(request.spell);
        for (const Spell* s : spells)
            if (number ? s->number == *number : SameTextIgnoringCase(s->name, Trimmed(request.spell)))
                d.spell = s->number;
        // 0 in d.spell means none was found. A base that takes no spell at all gets its own
        // message, as there are no names to offer.
        if (d.spell == 0 && spells.empty()) {
            io.err << "quillmarrow-cli: spell \"" << TerminalText(request.spell)
                   << "\" cannot be given: " << TerminalText(Trimmed(base->gameName))
                   << " carries no spell (a spell needs a staff or a book)\n";
            return kUsageError;
        }
        if (d.spell == 0) {
            std::vector<std::string> names;
            for (const Spell* s : spells) names.push_back(s->name);
            Candidates(io, "spell", request.spell, names);
            return kUsageError;
        }
    }
    // Must be known before the affixes are chosen, because the lists of allowed ones depend on it.
    // It also makes the item magic without any affix.
    const bool staffSpell = IsChargedStaff(*base, d.spell);
    bool failed = false;
    if (!request.unique.empty()) {
        if (!request.prefix.empty() || !request.suffix.empty()) {
            io.err << "quillmarrow-cli: a unique item takes no prefix or suffix\n";
            return kUsageError;
        }
        const auto uniques = AllowedUniques(*base, kHighestItemLevel);
        const auto number = WholeNumberOf(request.unique);
        for (const UniqueItem* u : uniques)
            if (number ? u->code == *number
                       : SameTextIgnoringCase(u->gameName, Trimmed(request.unique)) ||
                             SameTextIgnoringCase(u->editorName, Trimmed(request.unique)))
                d.unique = u;
        if (!d.unique) {
            // As with bases, a unique item that exists but is not offered is refused with its
            // reason rather than with a list.
            for (const UniqueItem* u : FindUniques(Trimmed(request.unique)))
                if (const auto why = WhyNotOffered(*u)) {
                    io.err << "quillmarrow-cli: " << TerminalText(Utf8FromCp1252(EnglishWords(*why))) << '\n';
                    return kUsageError;
                }
            std::vector<std::string> names;
            for (const UniqueItem* u : uniques) names.push_back(u->gameName);
            if (names.empty()) {
                io.err << "quillmarrow-cli: the game makes no unique item on a " << base->gameName << '\n';
                return kUsageError;
            }
            Candidates(io, "unique item", request.unique, names);
            return kUsageError;
        }
        d.quality = ItemQuality::Unique;
    } else {
        d.prefix = ChooseAffixAnyLevel(io, true, request.prefix, *base, staffSpell, failed);
        d.suffix = ChooseAffixAnyLevel(io, false, request.suffix, *base, staffSpell, failed);
        // Tested after both calls, so that a wrong prefix and a wrong suffix are both told in one
        // run.
        if (failed) return kUsageError;
        // If none of these holds, the quality stays as ItemDesign sets it at the start.
        if (d.prefix || d.suffix || staffSpell) d.quality = ItemQuality::Magic;
    }
    if (base->kind == ItemKind::Book && d.spell == 0) {
        io.err << "quillmarrow-cli: a book needs --spell\n";
        return kUsageError;
    }
    // Works on the finished design, so it has to come after the spell, the affixes and the unique
    // item are in it.
    d.level = request.level > 0 ? request.level : LowestLevelFor(d);
    // The last word on the design as a whole, after each part has been found by itself. It comes
    // before the item is made.
    if (const auto problem = DesignProblem(d)) {
        io.err << "quillmarrow-cli: " << TerminalText(Utf8FromCp1252(EnglishWords(*problem))) << '\n';
        return kUsageError;
    }
    // Used twice: for the item's seed and for the rolls that are to be random. The seed is new in
    // each run, so the same request does not give the same record.
    std::random_device device;
    std::mt19937 random(device());
    d.seed = static_cast<std::uint32_t>(random());
    const ItemBytes item =
        MakeGameItem(d, ChosenRolls(RollsOf(d), roll, [&](std::uint32_t bound) {
                         // Gives a number from 0 to bound - 1, both included. The bound must be at
                         // least 1, as 0 would wrap to the largest value.
                         return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(random);
                     }));

    FileChangeLock lock;
    const auto image = LoadForWriting(io, file, options, lock);
    if (!image) return IsStandardStream(file) ? kUsageError : kFileFailed;
    std::copy(item.begin(), item.end(), image->Record(slot->offset).begin());
    // The item is shown only after the write has worked, so the output never describes one that is
    // not in the file.
    if (!Save(io, file, *image, options)) return kFileFailed;
    if (options.json) {
        // The same shape as every other command: an array of one object a file.
        JsonResults results(io.out, false);
        results.Add(
            {{"file", ValidUtf8(file)},
             {"slot", SlotName(*slot)},
             {"fields", RecordToJson(item)},
             {"summary", SummaryJson(item)}}
        );
        results.Finish();
    } else {
        for (const Message& line : DescribeItem(item))
            io.out << TerminalText(Utf8FromCp1252(EnglishWords(line))) << '\n';
    }
    return kDone;
}

// The request is turned into a query and checked in full before any file is read. ReadLibrary then
// walks the paths and calls back for each item, each failure and the question whether to stop, so
// matches are printed while the search goes on.
int FindItems(
    Output io, const std::vector<std::string>& paths, const FindRequest& request, const Options& options
) {
    // Names are Windows-1252 inside the records: the query is converted as set converts a name.
    const Cp1252Conversion name = Cp1252FromUtf8Exactly(request.name);
    if (!name.problem.empty()) {
        io.err << "quillmarrow-cli: --name: no item's name can hold " << TerminalText(name.problem) << '\n';
        return kUsageError;
    }
    // The three empty values at the end are the filters for quality, kind and finding. They are
    // filled below if asked for, and left empty if not.
    ItemQuery query{name.bytes, request.base, request.affix, request.unique, {}, {}, {}};
    // Base items, affixes and uniques are the game's: a name its tables do not hold is refused
    // with the names they do, as new refuses it.
    if (const auto unknown = UnknownNameIn(query)) {
        const auto part = unknown->part;
        Candidates(
            io,
            part == UnknownName::Part::Base    ? "base item"
            : part == UnknownName::Part::Affix ? "affix"
                                               : "unique item",
            part == UnknownName::Part::Base    ? request.base
            : part == UnknownName::Part::Affix ? request.affix
                                               : request.unique,
            unknown->known
        );
        return kUsageError;
    }
    if (!request.quality.empty()) {
        query.quality = QualityNamed(request.quality);
        if (!query.quality) {
            io.err << "quillmarrow-cli: --quality takes normal, magic or unique\n";
            return kUsageError;
        }
    }
    if (!request.kind.empty()) {
        query.kind = KindNamed(request.kind);
        // ItemKind::None has a name in the table but is no kind to search for, so it is refused
        // and also left out of the list of names.
        if (!query.kind || *query.kind == ItemKind::None) {
            io.err << "quillmarrow-cli: --kind takes one of";
            for (const ItemKindName& k : kItemKindNames)
                if (k.kind != ItemKind::None) io.err << ' ' << k.name;
            io.err << '\n';
            return kUsageError;
        }
    }
    if (!request.finding.empty()) {
        for (const Severity s : {Severity::Error, Severity::Warning, Severity::Note})
            if (request.finding == SeverityName(s)) query.finding = s;
        if (!query.finding) {
            io.err << "quillmarrow-cli: --finding takes error, warning or note\n";
            return kUsageError;
        }
    }
    std::vector<std::filesystem::path> where;
    for (const std::string& p : paths) where.push_back(PathOf(p));
    // Without a path the search starts in the current folder.
    if (where.empty()) where.emplace_back(".");

    const bool asJson = options.json || options.jsonl;
    JsonResults results(io.out, options.jsonl);
    bool failed = false;
    std::size_t matched = 0;
    const std::size_t read = ReadLibrary(
        where,
        {[&](const LibraryItem& item) {
             // The output is tested first, so an item that can't be printed any more is not
             // counted as a match.
             if (!io.out || !Matches(item, query)) return;
             ++matched;
             const std::string file = PathText(item.file);
             // An item may come without a slot. It shows as "-" in text and as null in JSON.
             const std::string slot = item.slot ? SlotName(*item.slot) : std::string("-");
             const std::string identity = Utf8FromCp1252(EnglishWords(IdentityLine(item.identity)));
             // Empty for an item without findings; the text then has no brackets at its end. JSON
             // lists each finding with its rule instead of only the worst.
             const auto worst = WorstSeverity(item.findings);
             if (asJson) {
                 Json findings = Json::array();
                 for (const Finding& f : item.findings)
                     findings.push_back({{"severity", SeverityName(f.severity)}, {"rule", RuleName(f.rule)}});
                 results.Add(
                     {{"file", ValidUtf8(file)},
                      {"slot", item.slot ? Json(slot) : Json(nullptr)},
                      {"name", Utf8FromCp1252(Name(item.record))},
                      {"identity", identity},
                      {"oldGhost", item.oldGhost},
                      {"findings", findings}}
                 );
                 return;
             }
             io.out << TerminalText(file) << "  " << Padded(slot, 11) << TerminalText(identity)
                    << (item.oldGhost ? "  (old ghost)" : "")
                    << (worst ? "  [" + std::string(SeverityName(*worst)) + "]" : std::string()) << '\n';
         },
         [&](const std::filesystem::path& file, const LibraryFailure& failure) {
             failed = true;
             io.err << "quillmarrow-cli: " << PathText(file) << ": "
                    << (failure.error ? IoErrorText(failure.error)
                                      : TerminalText(Utf8FromCp1252(EnglishWords(failure.why))))
                    << '\n';
         },
         // A reader that went away ends the search: FinishOutput says why.
         [&] { return !io.out; }}
    );
    if (asJson) results.Finish();
    // Failures decide the result only if nothing could be read at all. Otherwise they have been
    // told on the error stream, and the result says whether something matched.
    if (read == 0 && failed) return kFileFailed;
    // No match gives the same code that check gives for findings, so a script can tell "none" from
    // "some" without reading the output.
    return matched > 0 ? kDone : kFindings;
}

// Turns the names given into a FileMove, lets MoveBetweenFiles do all the reading and writing, and
// puts its outcome into words. Either side may be a character file or the game's stash. What can
// be told from the names alone is refused before a file is opened.
int MoveItem(
    Output io, const std::string& from, const std::string& slotName, const std::string& to,
    const std::string& toSlotName, const MoveRequest& request, const Options& options
) {
    if (IsStandardStream(from) || IsStandardStream(to)) {
        io.err << "quillmarrow-cli: move writes into character files, not \"-\"\n";
        return kUsageError;
    }
    // The game's saves: the stash is written, a hero's save only read.
    for (const std::string* file : {&from, &to})
        if (IsGameSave(*file) && SaveNameOf(*file)->kind == SaveKind::Hero) {
            // Told from the name only, on either side, so a hero's save can't even be copied from
            // here.
            Report(io, *file, EnglishWords(Say(MessageId::HeroSaveReadOnly)) + ": nothing is written");
            return kUsageError;
        }
    const bool fromStash = IsGameSave(from), toStash = IsGameSave(to);
    FileMove move;
    // Has a value exactly when the source is a character file. The messages below rely on that:
    // they read it only where fromStash is false.
    std::optional<SlotRef> slot;
    if (fromStash) {
        const std::optional<StashSlot> item = StashSlotNamed(slotName);
        if (!item) {
            io.err << "quillmarrow-cli: a stash's items are the slots sp1.. and mp1.. (list shows them), not \""
                   << TerminalText(slotName) << "\"\n";
            return kUsageError;
        }
        move.fromStash = StashSide{item->multiplayer, item->item};
    } else {
        slot = Slot(io, slotName);
        if (!slot) return kUsageError;
        move.slot = *slot;
    }
    std::optional<SlotRef> target;
    if (toStash) {
        if (toSlotName != "sp" && toSlotName != "mp") {
            io.err << "quillmarrow-cli: into a stash, say which: sp (single player) or mp (multiplayer)\n";
            return kUsageError;
        }
        // Only the kind of stash is chosen; the 0 is no place asked for. Where the item went comes
        // back in stashPlace.
        move.toStash = StashSide{toSlotName == "mp", 0};
    } else if (!toSlotName.empty()) {
        target = Slot(io, toSlotName);
        if (!target) return kUsageError;
    }
    move.from = PathOf(from);
    move.to = PathOf(to);
    // Empty when no slot was named; the slot the item arrived in is then read from the outcome.
    move.toSlot = target;
    move.force = options.force;
    move.copy = request.copy;
    move.replace = request.replace;
    move.keepBackup = options.backup;
    // One option sets two things: move.force above, and here the leave to write into a file that
    // is not exactly of a character's size.
    move.anySize = options.force;
    const FileMoveOutcome moved = MoveBetweenFiles(move);
    // The outcome names the file in trouble by its path. It is turned back into the name the user
    // typed, which is the one messages show.
    const std::string& concerned = moved.file == move.from ? from : to;
    using R = FileMoveOutcome::Result;
    switch (moved.result) {
    case R::Unreadable:
        Report(io, concerned, ReadProblem(concerned, moved.error));
        return kFileFailed;
    case R::NotACharacter:
        // The same result covers files that are too short and too long; the length decides which
        // message is true.
        if (moved.size < kImageSize)
            Report(io, concerned, ShortFileMessage(static_cast<std::size_t>(moved.size)));
        else
            Report(io, concerned, WrongSizeMessage(moved.size));
        return kFileFailed;
    case R::EmptySlot:
        Report(io, from, (fromStash ? "has no item " + slotName : SlotName(*slot) + " is empty") + ": nothing is written");
        return kUsageError;
    case R::Refused:
        Report(
            io, to,
            TerminalText(Utf8FromCp1252(EnglishWords(*moved.why))) +
                (moved.why->id == MessageId::SlotHolds ? " (--replace puts this one over it)" : "") +
                ": nothing is written"
        );
        return kUsageError;
    case R::NotWritten:
        ReportSaveProblem(io, concerned, moved.saved);
        return kFileFailed;
    // The target is already written when the source's turn comes. If that second write fails, the
    // item exists twice rather than not at all, and the user has to be told.
    case R::SourceNotWritten:
        ReportSaveProblem(io, from, moved.sourceSaved);
        Report(io, from, "was left as it was: the item is now in both files");
        return kFileFailed;
    case R::Moved:
        break;
    }
    // cutBytes is only the excess, while CutMessage takes the whole length: 36 cut bytes become
    // 21100.
    if (moved.cutBytes > 0) Report(io, to, CutMessage(moved.cutBytes + kImageSize));
    // Each file has a backup of its own, whose name may have been cut short, so both outcomes are
    // looked at.
    for (const auto& [file, saved] : {std::pair{&to, &moved.saved}, std::pair{&from, &moved.sourceSaved}})
        if (saved->backupNameShortened) Report(io, *file, "its backup is kept as " + PathText(saved->backup));
    // One of three endings: a character's slot, a place in the stash counted from 1 as list shows
    // it, or, when the stash gives no place, the stash's gold, to which the item was added.
    std::string where;
    if (!toStash)
        where = SlotName(moved.arrived);
    else if (moved.stashPlace)
        where = toSlotName + " (page " + std::to_string(moved.stashPlace->page + 1) + ", column " +
                std::to_string(moved.stashPlace->x + 1) + ", row " + std::to_string(moved.stashPlace->y + 1) + ")";
    else
        where = "the " + std::string(toSlotName == "mp" ? "multiplayer" : "single player") + " stash's gold";
    io.out << (request.copy ? "copied " : "moved ") << (fromStash ? slotName : SlotName(*slot)) << " of "
           << FileLabel(from) << " to " << where << " of " << FileLabel(to) << '\n';
    if (fromStash || toStash)
        io.out << "The game must not be running while its stash is written: it reads the stash when a hero is "
                  "loaded and writes it when one is saved.\n";
    return kDone;
}

// Meant to run last, on the status of the command. Output is buffered, so a full disk or a closed
// pipe may show only at the flush. A failure here replaces the status, even a good one, because
// the results did not arrive.
int FinishOutput(Output io, int status) {
    io.out.flush();
    if (!io.out) {
        // Kept at once, since writing the message may change errno. If it is 0 the system gave no
        // reason, and none is printed.
        const int err = errno;
        io.err << "quillmarrow-cli: standard output: the output could not be written"
               << (err != 0 ? std::string(" (") + std::strerror(err) + ")" : std::string()) << '\n';
        return kFileFailed;
    }
    return status;
}

} // namespace qm::cli
