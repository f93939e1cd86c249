// What the commands share.
#include "cli/command_support.h"

namespace qm::cli {

// Names arrive as the system's bytes, which on Windows the program has made UTF-8.
fs::path PathOf(const std::string& name) {
    return PathFromArgument(name);
}

std::string PathText(const fs::path& path) {
    return ArgumentFromPath(path);
}

bool IsStandardStream(const std::string& name) {
    return name == kStandardStream;
}

// The result is meant for messages only: names other than the standard stream's pass through
// TerminalText and may no longer open the file.
std::string FileLabel(const std::string& name) {
    return IsStandardStream(name) ? std::string("standard input") : TerminalText(name);
}

void Report(Output io, const std::string& file, const std::string& message) {
    io.err << "quillmarrow-cli: " << FileLabel(file) << ": " << message << '\n';
}

// Reads the whole input, at most maxSize bytes, and reports a failure itself, so callers only have
// to stop on false. After a failure out may hold part of the input.
bool ReadInput(Output io, const std::string& name, std::size_t maxSize, std::vector<std::uint8_t>& out) {
    if (IsStandardStream(name)) {
        out.clear();
        char chunk[65536];
        // The last, short read fails yet still delivers bytes, which gcount() tells. For 70000
        // bytes the first read gives 65536, the second fails with 4464, and the third gives 0 and
        // ends the loop.
        while (io.in.read(chunk, sizeof chunk) || io.in.gcount() > 0) {
            out.insert(out.end(), chunk, chunk + io.in.gcount());
            // Checked after each chunk, so endless input is stopped at most one chunk past the
            // limit; exactly maxSize bytes are accepted.
            if (out.size() > maxSize) {
                Report(io, name, "is larger than " + std::to_string(maxSize) + " bytes");
                return false;
            }
        }
        // The loop also ends at the normal end of input, which sets the fail bit; only the bad bit
        // marks a real read error.
        if (io.in.bad()) {
            Report(io, name, "cannot be read");
            return false;
        }
        return true;
    }
    if (const IoError error = ReadWholeFile(PathOf(name), maxSize, out)) {
        // EFBIG is worded as the standard input branch words it, so both sources give the same
        // message for input that is too large.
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

std::string ShortFileMessage(std::size_t size) {
    return "is " + std::to_string(size) + (size == 1 ? " byte" : " bytes") + "; a character file has " +
           std::to_string(kImageSize);
}

// Called after a read has failed, to find a clearer reason than the error itself: first what kind
// of thing stands at the path, then its size, and last the plain error text. The status follows
// symbolic links, so a link to a folder is called a folder.
std::string ReadProblem(const std::string& file, const IoError& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(PathOf(file), ec);
    if (!ec && fs::exists(status) && !fs::is_regular_file(status)) {
        if (fs::is_directory(status)) return "is a folder, not a character file";
        if (fs::is_fifo(status)) return "is a pipe (FIFO), not a character file";
        if (fs::is_socket(status)) return "is a socket, not a character file";
        return "is a device, not a character file";
    }
    // The file ended before the image was full, so its real size is named. If the size cannot be
    // had, the general text below serves.
    if (error.kind == IoErrorKind::ReadBeyondEnd) {
        const auto size = fs::file_size(PathOf(file), ec);
        if (!ec) return ShortFileMessage(static_cast<std::size_t>(size));
    }
    return IoErrorText(error);
}

std::optional<GameSave> LoadGameSave(Output io, const std::string& file) {
    std::vector<std::uint8_t> bytes;
    if (!ReadInput(io, file, kMaxSaveSize, bytes)) return std::nullopt;
    GameSaveRead read = ReadGameSave(bytes, file);
    if (!read.save) {
        Report(io, file, EnglishWords(read.problem));
        return std::nullopt;
    }
    return std::move(read.save);
}

// Judged by the name alone, without opening the file; standard input therefore never counts as a
// game save.
bool IsGameSave(const std::string& file) {
    return !IsStandardStream(file) && SaveNameOf(file).has_value();
}

// Takes the image from a game save's hero, from standard input or from a plain character file. A
// null result has already been reported, so callers add no message.
std::unique_ptr<CharacterImage> Load(Output io, const std::string& file) {
    if (IsGameSave(file)) {
        std::optional<GameSave> save = LoadGameSave(io, file);
        if (!save) return nullptr;
        if (!save->hero) {
            Report(io, file, "is the game's shared stash: list and show read its items (slots sp1.., mp1..)");
            return nullptr;
        }
        return std::make_unique<CharacterImage>(save->hero->image);
    }
    auto image = std::make_unique<CharacterImage>();
    if (IsStandardStream(file)) {
        std::vector<std::uint8_t> bytes;
        if (!ReadInput(io, file, kMaxItemFile, bytes)) return nullptr;
        // Only input that is too short is refused. Longer input, up to kMaxItemFile, is accepted:
        // its first kImageSize bytes are the image and the rest is ignored.
        if (bytes.size() < kImageSize) {
            Report(io, file, ShortFileMessage(bytes.size()));
            return nullptr;
        }
        std::copy_n(bytes.begin(), kImageSize, image->AllBytes().begin());
        return image;
    }
    if (const IoError error = ReadFileAt(PathOf(file), 0, image->AllBytes())) {
        Report(io, file, ReadProblem(file, error));
        return nullptr;
    }
    return image;
}

std::string WrongSizeMessage(std::uintmax_t size) {
    return "is " + std::to_string(size) + " bytes, not a character file of " + std::to_string(kImageSize) +
           ": nothing is written (--force writes into it all the same)";
}

// Needs a size above kImageSize: the subtraction is unsigned and would wrap round to a huge count
// for a smaller one.
std::string CutMessage(std::uintmax_t size) {
    return "is " + std::to_string(size) + " bytes: the write keeps a character file of " +
           std::to_string(kImageSize) + " and cuts the " + std::to_string(size - kImageSize) + " after them";
}

std::unique_ptr<CharacterImage>
LoadForWriting(Output io, const std::string& file, const Options& options, FileChangeLock& lock) {
    if (IsStandardStream(file)) {
        io.err << "quillmarrow-cli: a character file to write into must be a file, not \"-\"\n";
        return nullptr;
    }
    // The lock is taken before the file is read and belongs to the caller, so it can stay held
    // from this read until the caller's write is done.
    if (!lock.Acquire(PathOf(file))) {
        Report(io, file, EnglishWords(LockedMessage()));
        return nullptr;
    }
    auto image = Load(io, file);
    if (!image) return nullptr;
    std::error_code ec;
    const auto size = fs::file_size(PathOf(file), ec);
    // If the size cannot be read, neither this check nor the notice below applies.
    if (!options.force && !ec && size != kImageSize) {
        Report(io, file, WrongSizeMessage(size));
        return nullptr;
    }
    // A larger file gets this far only with --force, and this is a notice, not a failure: the
    // image is still returned.
    if (!ec && size > kImageSize) Report(io, file, CutMessage(size));
    return image;
}

void ReportProblem(Output io, const SaveProblem& problem) {
    Report(io, PathText(problem.about), EnglishWords(problem.message));
}

void ReportSaveProblem(Output io, const std::string& file, const SaveOutcome& saved) {
    if (const auto problem = SaveProblemOf(saved, PathOf(file))) ReportProblem(io, *problem);
}

bool Save(Output io, const std::string& file, CharacterImage& image, const Options& options) {
    const SaveOutcome saved = WriteCharacterFile(PathOf(file), image, options.backup);
    // A name too long for ".bak" is cut short: the user is told where the backup is.
    if (saved && saved.backupNameShortened)
        Report(io, file, "its backup is kept as " + PathText(saved.backup));
    // Called after a successful write too, since SaveProblemOf decides whether there is something
    // to tell; the result below depends on the outcome alone.
    ReportSaveProblem(io, file, saved);
    return static_cast<bool>(saved);
}

std::optional<SlotRef> Slot(Output io, const std::string& name) {
    auto slot = FindSlot(name);
    if (!slot)
        io.err
            << "quillmarrow-cli: no slot is called \"" << TerminalText(name)
            << "\" (helm, left-ring, right-ring, amulet, weapon, shield, armor, inv1..inv40, belt1..belt8)\n";
    return slot;
}

// A --format option wins over the item file's name. Null is returned only for a format name that
// is not known, and that has been reported.
const ItemFileFormat* FormatFor(Output io, const std::string& itemFile, const Options& options) {
    if (options.format.empty()) return &ItemFileFormatFor(IsStandardStream(itemFile) ? "" : itemFile);
    const ItemFileFormat* format = ItemFileFormatNamed(options.format);
    if (!format)
        io.err << "quillmarrow-cli: --format " << TerminalText(options.format)
               << " is none of ITM, DID, MIF, DIE\n";
    return format;
}

std::string Name(std::span<const std::uint8_t, kItemSize> record) {
    return PanelNameText(NameBytes(record, Field::FinalItemName));
}

// Counts UTF-8 characters, not bytes, by passing over continuation bytes (10xxxxxx). "Zoë" has
// four bytes but three characters, so a width of 5 adds two spaces. Text that fills or exceeds the
// width still gets one space, which keeps it apart from the next column.
std::string Padded(std::string text, std::size_t width) {
    const auto characters = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
    text.append(characters < width ? width - characters : 1, ' ');
    return text;
}

Json SummaryJson(std::span<const std::uint8_t, kItemSize> record) {
    Json lines = Json::array();
    for (const Message& line : DescribeItem(record)) lines.push_back(Utf8FromCp1252(EnglishWords(line)));
    return lines;
}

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
        // The last byte has no successor; 0 stands in for it and cannot match the range tested
        // below.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (b == 0x7F) {
            out += "\\u007f";
        } else if (b == 0xC2 && next >= 0x80 && next <= 0x9F) {
            out += std::string("\\u00") + kDigits[next >> 4] + kDigits[next & 15];
            ++i;
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

// The pointer leads into kGameUnits itself; null means that the field has no entry there.
const GameUnit* GameUnitOf(Field field) {
    for (const GameUnit& u : kGameUnits)
        if (u.field == field) return &u;
    return nullptr;
}

// Turns "mp12" into the multiplayer stash and index 11. Whether the stash has that many items is
// not checked here.
std::optional<StashSlot> StashSlotNamed(std::string_view name) {
    if (name.size() < 3 || (name.substr(0, 2) != "sp" && name.substr(0, 2) != "mp")) return std::nullopt;
    std::size_t number = 0;
    for (const char c : name.substr(2)) {
        // The limit is tested before the multiplication, so number never passes 1000009 and cannot
        // overflow, however many digits are given.
        if (c < '0' || c > '9' || number > 100000) return std::nullopt;
        number = number * 10 + static_cast<std::size_t>(c - '0');
    }
    // Names count from 1; a 0 would wrap round in the subtraction below.
    if (number == 0) return std::nullopt;
    return StashSlot{name[0] == 'm', number - 1};
}

std::string StashSlotName(bool multiplayer, std::size_t item) {
    return (multiplayer ? "mp" : "sp") + std::to_string(item + 1);
}

const std::optional<Stash>& StashOf(const StashSave& save, bool multiplayer) {
    return multiplayer ? save.multiplayer : save.singlePlayer;
}

std::string PackedLine(const PackedItem& p, const std::string& name) {
    const BaseItem* base = FindBase(p.index);
    char line[160];
    std::snprintf(
        line, sizeof line, "class %5u  seed %10u  level %2d  durability %u/%u  charges %u/%u%s", p.index,
        p.seed, p.CreationLevel(), p.durability, p.maxDurability, p.charges, p.maxCharges,
        p.identified & 1 ? "  identified" : ""
    );
    // Hellfire's items follow tables of their own: named, never made as Diablo's.
    return Padded(!name.empty() ? name : base ? base->gameName : std::string("unknown base"), 26) + line +
           (p.Hellfire() ? "  Hellfire item (not made here)" : "");
}

// Gives one running index from 0: body, then inventory, then belt. With the 7 body and 40
// inventory slots that Slot() names, inv1 is 7 and belt1 is 47.
int SlotIndex(const SlotRef& slot) {
    switch (slot.kind) {
    case SlotKind::Body:
        return slot.number - 1;
    case SlotKind::Inventory:
        return kBodySlots + slot.number - 1;
    case SlotKind::Belt:
        break;
    }
    return kBodySlots + kInventorySlots + slot.number - 1;
}

Json PackedJson(const PackedItem& p) {
    // An empty item becomes JSON null, not an object full of zeros.
    if (p.Empty()) return nullptr;
    return {
        {"class", p.index},
        {"seed", p.seed},
        {"createInfo", p.createInfo},
        {"durability", p.durability},
        {"maxDurability", p.maxDurability},
        {"charges", p.charges},
        {"maxCharges", p.maxCharges},
        {"identified", (p.identified & 1) != 0}};
}

// A wrong request that names what would have fitted.
void ReportCandidates(
    Output io, const std::string& what, const std::string& given, const NameCandidates& near
) {
    io.err << "quillmarrow-cli: " << what << " \"" << TerminalText(given) << "\" "
           << (near.noneContains ? "is not one the game has here; it has: " : "is not one name; it may be: ");
    for (std::size_t i = 0; i < near.names.size(); ++i)
        io.err << (i ? ", " : "") << TerminalText(near.names[i]);
    io.err << '\n';
}

void Candidates(
    Output io, const std::string& what, const std::string& given, const std::vector<std::string>& names
) {
    ReportCandidates(io, what, given, CandidatesFor(given, names));
}

int FinishOutput(Output io, int status) {
    // Buffered output may fail only when it is written out, so the flush must come before the
    // test. A failure from an earlier write is still set in the stream and is caught here too.
    io.out.flush();
    if (!io.out) {
        // Copied before anything is written to io.err, since that may change errno. With 0 the
        // message gives no cause.
        const int err = errno;
        io.err << "quillmarrow-cli: standard output: the output could not be written"
               << (err != 0 ? std::string(" (") + std::strerror(err) + ")" : std::string()) << '\n';
        return kFileFailed;
    }
    return status;
}

} // namespace qm::cli
