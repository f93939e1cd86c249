// The commands.
#include "cli/commands.h"

#include "cli/item_json.h"
#include "cli/utf8.h"
#include "exchange/item_files.h"
#include "model/file_io.h"
#include "model/item_summary.h"
#include "model/panel_fields.h"
#include "model/slot_names.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iomanip>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

namespace qm::cli {

namespace {

namespace fs = std::filesystem;

// What "-" and item files may hold at most: a character file, an item file, or an item set.
constexpr std::size_t kMaxItemFile = 1u << 20;
constexpr std::size_t kMaxItemSet = 256u << 20;

fs::path PathOf(const std::string& name) {
    return fs::path(name);
}

bool IsStandardStream(const std::string& name) {
    return name == kStandardStream;
}

std::string FileLabel(const std::string& name) {
    return IsStandardStream(name) ? std::string("standard input") : TerminalText(name);
}

void Report(Output io, const std::string& file, const std::string& message) {
    io.err << "quillmarrow-cli: " << FileLabel(file) << ": " << message << '\n';
}

// A whole input: "-" is standard input; any other name a regular file, never waited on.
bool ReadInput(Output io, const std::string& name, std::size_t maxSize, std::vector<std::uint8_t>& out) {
    if (IsStandardStream(name)) {
        out.clear();
        char chunk[65536];
        while (io.in.read(chunk, sizeof chunk) || io.in.gcount() > 0) {
            out.insert(out.end(), chunk, chunk + io.in.gcount());
            if (out.size() > maxSize) {
                Report(io, name, "is larger than " + std::to_string(maxSize) + " bytes");
                return false;
            }
        }
        if (io.in.bad()) {
            Report(io, name, "cannot be read");
            return false;
        }
        return true;
    }
    if (const IoError error = ReadWholeFile(PathOf(name), maxSize, out)) {
        Report(
            io, name,
            error.kind == IoErrorKind::Other && error.code == EFBIG
                ? "is larger than " + std::to_string(maxSize) + " bytes"
                : IoErrorMessage(error)
        );
        return false;
    }
    return true;
}

// Loads as the window does: all 21064 bytes or nothing; a longer file is read up to its image.
std::unique_ptr<CharacterImage> Load(Output io, const std::string& file) {
    auto image = std::make_unique<CharacterImage>();
    if (IsStandardStream(file)) {
        std::vector<std::uint8_t> bytes;
        if (!ReadInput(io, file, kMaxItemFile, bytes)) return nullptr;
        if (bytes.size() < kImageSize) {
            Report(io, file, IoErrorMessage({IoErrorKind::ReadBeyondEnd}));
            return nullptr;
        }
        std::copy_n(bytes.begin(), kImageSize, image->AllBytes().begin());
        return image;
    }
    if (const IoError error = ReadFileAt(PathOf(file), 0, image->AllBytes())) {
        Report(io, file, IoErrorMessage(error));
        return nullptr;
    }
    return image;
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
    if (!lock.Acquire(PathOf(file))) {
        Report(io, file, "is being changed by another program for more than 5 seconds: nothing is written");
        return nullptr;
    }
    auto image = Load(io, file);
    if (!image) return nullptr;
    std::error_code ec;
    const auto size = fs::file_size(PathOf(file), ec);
    if (!options.force && !ec && size != kImageSize) {
        Report(
            io, file,
            "is " + std::to_string(size) + " bytes, not a character file of " + std::to_string(kImageSize) +
                ": nothing is written (--force writes into it all the same)"
        );
        return nullptr;
    }
    return image;
}

// Saves as the window does: the header, then a replacing write; with --backup the file as it was
// is kept as NAME.bak first.
bool Save(Output io, const std::string& file, CharacterImage& image, const Options& options) {
    if (options.backup) {
        std::vector<std::uint8_t> old;
        IoError error = ReadWholeFile(PathOf(file), kMaxItemFile, old);
        if (!error) error = WriteFileReplacing(PathOf(file + ".bak"), {std::span<const std::uint8_t>(old)});
        if (error) {
            Report(io, file + ".bak", IoErrorMessage(error) + " The backup failed: nothing is written");
            return false;
        }
    }
    image.WriteHeader();
    if (const IoError error =
            WriteFileReplacing(PathOf(file), {std::span<const std::uint8_t>(image.AllBytes())})) {
        Report(io, file, IoErrorMessage(error));
        return false;
    }
    return true;
}

std::optional<SlotRef> Slot(Output io, const std::string& name) {
    auto slot = FindSlot(name);
    if (!slot)
        io.err
            << "quillmarrow-cli: no slot is called \"" << TerminalText(name)
            << "\" (helm, left-ring, right-ring, amulet, weapon, shield, armor, inv1..inv40, belt1..belt8)\n";
    return slot;
}

const ItemFileFormat* FormatFor(Output io, const std::string& itemFile, const Options& options) {
    if (options.format.empty()) return &ItemFileFormatFor(IsStandardStream(itemFile) ? "" : itemFile);
    const ItemFileFormat* format = ItemFileFormatNamed(options.format);
    if (!format)
        io.err << "quillmarrow-cli: --format " << TerminalText(options.format)
               << " is none of ITM, DID, MIF, DIE\n";
    return format;
}

std::string Name(std::span<const std::uint8_t, kItemSize> record) {
    return ItemNameText(NameBytes(record, Field::FinalItemName));
}

// Marked as the Inventory menu marks it: a named inventory record past the character's count.
bool IsOldGhostSlot(const CharacterImage& image, const SlotRef& slot) {
    return slot.kind == SlotKind::Inventory && IsOldGhost(image, slot.number);
}

// Text in UTF-8 padded with spaces to a width in characters, and one space at least.
std::string Padded(std::string text, std::size_t width) {
    const auto characters = static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
    text.append(characters < width ? width - characters : 1, ' ');
    return text;
}

Json SummaryJson(std::span<const std::uint8_t, kItemSize> record) {
    Json lines = Json::array();
    for (const std::string& line : ItemSummary(record)) lines.push_back(Utf8FromCp1252(line));
    return lines;
}

std::string Dumped(const Json& json, int indent) {
    // Every text put in has been made valid UTF-8; should one slip through, it is replaced, never
    // a reason to stop.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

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
constexpr GameUnit kGameUnits[] = {
    {Field::AddToMana, Conversion::Div64, "points"},
    {Field::AddToHP, Conversion::Div64, "points"},
    {Field::LightRadius, Conversion::Times10, "percent"},
};

const GameUnit* GameUnitOf(Field field) {
    for (const GameUnit& u : kGameUnits)
        if (u.field == field) return &u;
    return nullptr;
}

} // namespace

int ListSlots(Output io, const std::vector<std::string>& files, const Options& options) {
    int status = kDone;
    const bool asJson = options.json || options.jsonl;
    JsonResults results(io.out, options.jsonl);
    for (const std::string& file : files) {
        if (!io.out) break;
        const auto image = Load(io, file);
        if (!image) {
            status = kFileFailed;
            continue;
        }
        Json slots = Json::array();
        std::string text;
        if (files.size() > 1 && !asJson) text += FileLabel(file) + ":\n";
        for (const SlotRef& slot : AllSlots()) {
            const auto record = image->Record(slot.offset);
            if (!options.all && IsEmptyItem(record)) continue;
            const std::string name = Utf8FromCp1252(Name(record));
            const auto classCode = ReadField(record, Field::ClassCode);
            const auto picture = ReadField(record, Field::Graphic);
            const bool ghost = IsOldGhostSlot(*image, slot);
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
    }
    if (asJson) results.Finish();
    return status;
}

int ShowSlot(
    Output io, const std::vector<std::string>& files, const std::string& slotName, const Options& options
) {
    const auto slot = Slot(io, slotName);
    if (!slot) return kUsageError;
    int status = kDone;
    const bool asJson = options.json || options.jsonl;
    JsonResults results(io.out, options.jsonl);
    for (const std::string& file : files) {
        if (!io.out) break;
        const auto image = Load(io, file);
        if (!image) {
            status = kFileFailed;
            continue;
        }
        const auto record = image->Record(slot->offset);
        if (asJson) {
            Json shown = {
                {"file", ValidUtf8(file)},
                {"slot", SlotName(*slot)},
                {"fields", RecordToJson(record)},
                {"summary", SummaryJson(record)}};
            if (options.gameUnits) {
                Json units = Json::object();
                for (const GameUnit& u : kGameUnits)
                    units[std::string(Describe(u.field).name)] =
                        ShownValue(u.conversion, ReadField(record, u.field));
                shown["gameUnits"] = units;
            }
            results.Add(shown);
            continue;
        }
        if (files.size() > 1) io.out << FileLabel(file) << ":\n";
        for (const FieldDesc& f : kItemFields) {
            std::string value = FieldToText(record, f);
            if (f.kind == FieldKind::Text) value = TerminalText(value);
            if (const GameUnit* unit = options.gameUnits ? GameUnitOf(f.field) : nullptr)
                value = std::to_string(ShownValue(unit->conversion, ReadField(record, f.field))) + " " +
                        unit->unit + " (stored " + value + ")";
            io.out << std::left << std::setw(26) << (std::string(f.name) + ":") << value << '\n';
        }
        const auto summary = ItemSummary(record);
        if (!summary.empty()) {
            io.out << "\nWhat it does:\n";
            for (const std::string& line : summary)
                io.out << "  " << TerminalText(Utf8FromCp1252(line)) << '\n';
        }
    }
    if (asJson) results.Finish();
    return status;
}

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
    const auto record = image->Record(slot->offset);
    if (IsStandardStream(itemFile)) {
        io.out.write(
            reinterpret_cast<const char*>(format->header.data()),
            static_cast<std::streamsize>(format->header.size())
        );
        io.out.write(
            reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size())
        );
        return kDone;
    }
    if (const IoError error = WriteFileReplacing(PathOf(itemFile), {format->header, record})) {
        Report(io, itemFile, IoErrorMessage(error));
        return kFileFailed;
    }
    return kDone;
}

int ImportItem(
    Output io, const std::string& file, const std::string& slotName, const std::string& itemFile,
    const Options& options
) {
    const auto slot = Slot(io, slotName);
    if (!slot) return kUsageError;
    const ItemFileFormat* format = FormatFor(io, itemFile, options);
    if (!format) return kUsageError;
    FileChangeLock lock;
    const auto image = LoadForWriting(io, file, options, lock);
    if (!image) return IsStandardStream(file) ? kUsageError : kFileFailed;
    ItemBytes item{};
    if (IsStandardStream(itemFile)) {
        std::vector<std::uint8_t> bytes;
        if (!ReadInput(io, itemFile, kMaxItemFile, bytes)) return kFileFailed;
        if (bytes.size() < format->header.size() + kItemSize) {
            Report(io, itemFile, IoErrorMessage({IoErrorKind::ReadBeyondEnd}));
            return kFileFailed;
        }
        std::copy_n(
            bytes.begin() + static_cast<std::ptrdiff_t>(format->header.size()), kItemSize, item.begin()
        );
    } else if (const IoError error = ReadFileAt(PathOf(itemFile), format->header.size(), item)) {
        Report(io, itemFile, IoErrorMessage(error));
        return kFileFailed;
    }
    std::copy(item.begin(), item.end(), image->Record(slot->offset).begin());
    return Save(io, file, *image, options) ? kDone : kFileFailed;
}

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
    for (const std::string& assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos) {
            io.err << "quillmarrow-cli: \"" << TerminalText(assignment) << "\" is not FIELD=VALUE\n";
            return kUsageError;
        }
        const std::string fieldName = assignment.substr(0, equals);
        const FieldDesc* f = FindField(fieldName);
        if (!f) {
            io.err << "quillmarrow-cli: " << SlotName(*slot) << ": the record has no field \""
                   << TerminalText(fieldName) << "\"\n";
            return kUsageError;
        }
        ItemBytes before{};
        std::copy(record.begin(), record.end(), before.begin());
        auto error = FieldFromText(record, *f, assignment.substr(equals + 1));
        if (!error && !options.raw) error = OutsidePanelBounds(before, record, *f);
        if (error) {
            io.err << "quillmarrow-cli: " << FileLabel(file) << ": " << SlotName(*slot) << ": "
                   << TerminalText(*error) << '\n';
            return kUsageError; // nothing is written
        }
    }
    return Save(io, file, *image, options) ? kDone : kFileFailed;
}

int DumpItems(Output io, const std::vector<std::string>& files, const Options& options) {
    int status = kDone;
    JsonResults results(io.out, options.jsonl);
    for (const std::string& file : files) {
        if (!io.out) break; // nowhere to write: reading more would be for nothing
        const auto image = Load(io, file);
        if (!image) {
            status = kFileFailed;
            continue;
        }
        Json dump = {{"file", ValidUtf8(file)}};
        dump.update(ImageToJson(*image));
        results.Add(dump);
    }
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

} // namespace

int ApplyItems(Output io, const std::string& jsonFile, const std::string& file, const Options& options) {
    std::vector<std::uint8_t> text;
    if (!ReadInput(io, jsonFile, kMaxItemSet, text)) return kFileFailed;
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        Report(io, jsonFile, "is not JSON: it goes wrong at " + Position(text, e.byte));
        return kUsageError;
    }
    // A dump holds one item set per file; one of them may be applied.
    if (json.is_array()) {
        if (json.size() != 1) {
            Report(io, jsonFile, "holds " + std::to_string(json.size()) + " item sets: apply takes one");
            return kUsageError;
        }
        json = Json(json[0]);
    }
    FileChangeLock lock;
    const auto image = LoadForWriting(io, file, options, lock);
    if (!image) return IsStandardStream(file) ? kUsageError : kFileFailed;
    const CharacterImage before = *image;
    if (auto error = ImageFromJson(*image, json, options.raw)) {
        Report(io, jsonFile, TerminalText(*error));
        return kUsageError; // nothing is written
    }
    if (image->AllBytes() == before.AllBytes()) return kDone; // nothing changes: nothing is written
    return Save(io, file, *image, options) ? kDone : kFileFailed;
}

int DiffItems(Output io, const std::string& first, const std::string& second, const Options& options) {
    const auto a = Load(io, first);
    const auto b = Load(io, second);
    if (!a || !b) return kFileFailed;
    Json changes = Json::array();
    const auto differ = [&](const std::string& where, Json before, Json after) {
        changes.push_back({{"where", where}, {"from", std::move(before)}, {"to", std::move(after)}});
    };
    // The regions no item rule names are compared byte by byte and reported as regions.
    struct Region {
        const char* name;
        std::size_t begin, end;
    };
    const auto compareRegion = [&](const Region& r) {
        std::size_t count = 0, firstAt = 0, lastAt = 0;
        for (std::size_t i = r.begin; i < r.end; ++i)
            if (a->AllBytes()[i] != b->AllBytes()[i]) {
                if (count++ == 0) firstAt = i;
                lastAt = i;
            }
        if (count > 0)
            changes.push_back({{"where", r.name}, {"bytes", count}, {"first", firstAt}, {"last", lastAt}});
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
            const auto fa = ra.subspan(f.offset, f.size), fb = rb.subspan(f.offset, f.size);
            if (!std::equal(fa.begin(), fa.end(), fb.begin()))
                differ(SlotName(slot) + "." + std::string(f.name), FieldToJson(ra, f), FieldToJson(rb, f));
        }
    }
    compareRegion({"tail", kTailOffset, kImageSize});
    const int status = changes.empty() ? kDone : kDiffers;
    if (options.json || options.jsonl) {
        io.out << Dumped(changes, options.jsonl ? -1 : 2) << '\n';
        return status;
    }
    for (const Json& c : changes) {
        if (c.contains("bytes")) {
            io.out << c["where"].get<std::string>() << ": " << c["bytes"].get<std::size_t>()
                   << " bytes differ, at " << c["first"].get<std::size_t>() << ".."
                   << c["last"].get<std::size_t>() << '\n';
            continue;
        }
        // A name shows as its text, or as its bytes when only bytes behind the text differ.
        const bool byText = c["from"].is_object() && c["from"]["text"] != c["to"]["text"];
        const auto shown = [&](const Json& v) {
            if (!v.is_object()) return Dumped(v, -1);
            return byText ? "\"" + TerminalText(v["text"].get<std::string>()) + "\"" : Dumped(v["hex"], -1);
        };
        io.out << c["where"].get<std::string>() << ": " << shown(c["from"]) << " -> " << shown(c["to"])
               << '\n';
    }
    return status;
}

int FinishOutput(Output io, int status) {
    io.out.flush();
    if (!io.out) {
        const int err = errno;
        io.err << "quillmarrow-cli: standard output: the output could not be written"
               << (err != 0 ? std::string(" (") + std::strerror(err) + ")" : std::string()) << '\n';
        return kFileFailed;
    }
    return status;
}

} // namespace qm::cli
