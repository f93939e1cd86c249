// The commands.
#include "cli/commands.h"

#include "cli/item_json.h"
#include "cli/utf8.h"
#include "exchange/item_files.h"
#include "model/file_io.h"
#include "model/item_summary.h"
#include "model/slot_names.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <memory>
#include <ostream>
#include <sstream>

namespace qm::cli {

namespace {

std::filesystem::path PathOf(const std::string& name) {
    return std::filesystem::path(name);
}

void Report(Output io, const std::string& file, const std::string& message) {
    io.err << "quillmarrow-cli: " << file << ": " << message << '\n';
}

// Loads as the window does: all 21064 bytes or nothing; a longer file is read up to its image.
std::unique_ptr<CharacterImage> Load(Output io, const std::string& file) {
    auto image = std::make_unique<CharacterImage>();
    if (const IoError error = ReadFileAt(PathOf(file), 0, image->AllBytes())) {
        Report(io, file, IoErrorMessage(error));
        return nullptr;
    }
    return image;
}

// Saves as the window does: the header, then a replacing write.
bool Save(Output io, const std::string& file, CharacterImage& image) {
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
            << "quillmarrow-cli: no slot is called \"" << name
            << "\" (helm, left-ring, right-ring, amulet, weapon, shield, armor, inv1..inv40, belt1..belt8)\n";
    return slot;
}

// One slot of a loaded file, or the exit status that tells why there is none.
struct OpenedSlot {
    SlotRef slot{};
    std::unique_ptr<CharacterImage> image;
    int status = kDone;
};
OpenedSlot OpenSlot(Output io, const std::string& file, const std::string& slotName) {
    const auto slot = Slot(io, slotName);
    if (!slot) return {{}, nullptr, kUsageError};
    auto image = Load(io, file);
    if (!image) return {*slot, nullptr, kFileFailed};
    return {*slot, std::move(image), kDone};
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

} // namespace

int ListSlots(Output io, const std::vector<std::string>& files, bool all, bool json) {
    int status = kDone;
    Json listing = Json::array();
    std::string text;
    for (const std::string& file : files) {
        const auto image = Load(io, file);
        if (!image) {
            status = kFileFailed;
            continue;
        }
        Json slots = Json::array();
        if (files.size() > 1 && !json) text += file + ":\n";
        for (const SlotRef& slot : AllSlots()) {
            const auto record = image->Record(slot.offset);
            if (!all && IsEmptyItem(record)) continue;
            const std::string name = Utf8FromCp1252(Name(record));
            const auto classCode = ReadField(record, Field::ClassCode);
            const auto picture = ReadField(record, Field::Graphic);
            const bool ghost = IsOldGhostSlot(*image, slot);
            if (json) {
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
            text += Padded(SlotName(slot), 11) + Padded(name, 26) + line + (ghost ? "  old ghost\n" : "\n");
        }
        if (json) listing.push_back({{"file", file}, {"slots", slots}});
        io.out << text;
        text.clear();
    }
    if (json) io.out << (files.size() == 1 && !listing.empty() ? listing[0] : listing).dump(2) << '\n';
    return status;
}

int ShowSlot(Output io, const std::vector<std::string>& files, const std::string& slotName, bool json) {
    const auto slot = Slot(io, slotName);
    if (!slot) return kUsageError;
    int status = kDone;
    Json shown = Json::array();
    for (const std::string& file : files) {
        const auto image = Load(io, file);
        if (!image) {
            status = kFileFailed;
            continue;
        }
        const auto record = image->Record(slot->offset);
        if (json) {
            shown.push_back(
                {{"file", file},
                 {"slot", slotName},
                 {"fields", RecordToJson(record)},
                 {"summary", SummaryJson(record)}}
            );
            continue;
        }
        if (files.size() > 1) io.out << file << ":\n";
        for (const FieldDesc& f : kItemFields)
            io.out << std::left << std::setw(26) << (std::string(f.name) + ":") << FieldToText(record, f)
                   << '\n';
        const auto summary = ItemSummary(record);
        if (!summary.empty()) {
            io.out << "\nWhat it does:\n";
            for (const std::string& line : summary) io.out << "  " << Utf8FromCp1252(line) << '\n';
        }
    }
    if (json) io.out << (files.size() == 1 && !shown.empty() ? shown[0] : shown).dump(2) << '\n';
    return status;
}

int ExportItem(Output io, const std::string& file, const std::string& slotName, const std::string& itemFile) {
    auto [slot, image, status] = OpenSlot(io, file, slotName);
    if (status != kDone) return status;
    if (const IoError error = WriteItemFile(PathOf(itemFile), itemFile, image->Record(slot.offset))) {
        Report(io, itemFile, IoErrorMessage(error));
        return kFileFailed;
    }
    return kDone;
}

int ImportItem(Output io, const std::string& file, const std::string& slotName, const std::string& itemFile) {
    auto [slot, image, status] = OpenSlot(io, file, slotName);
    if (status != kDone) return status;
    ItemBytes item{};
    if (const IoError error = ReadItemFile(PathOf(itemFile), itemFile, item)) {
        Report(io, itemFile, IoErrorMessage(error));
        return kFileFailed;
    }
    std::copy(item.begin(), item.end(), image->Record(slot.offset).begin());
    return Save(io, file, *image) ? kDone : kFileFailed;
}

int SetFields(
    Output io, const std::string& file, const std::string& slotName,
    const std::vector<std::string>& assignments
) {
    auto [slot, image, status] = OpenSlot(io, file, slotName);
    if (status != kDone) return status;
    for (const std::string& assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos) {
            io.err << "quillmarrow-cli: \"" << assignment << "\" is not FIELD=VALUE\n";
            return kUsageError;
        }
        const std::string fieldName = assignment.substr(0, equals);
        const FieldDesc* f = FindField(fieldName);
        if (!f) {
            io.err << "quillmarrow-cli: " << slotName << ": the record has no field \"" << fieldName
                   << "\"\n";
            return kUsageError;
        }
        if (auto error = FieldFromText(image->Record(slot.offset), *f, assignment.substr(equals + 1))) {
            io.err << "quillmarrow-cli: " << file << ": " << slotName << ": " << *error << '\n';
            return kUsageError; // nothing is written
        }
    }
    return Save(io, file, *image) ? kDone : kFileFailed;
}

int DumpItems(Output io, const std::vector<std::string>& files) {
    int status = kDone;
    Json dumps = Json::array();
    for (const std::string& file : files) {
        const auto image = Load(io, file);
        if (!image) {
            status = kFileFailed;
            continue;
        }
        Json dump = Json::object();
        if (files.size() > 1) dump["file"] = file;
        dump.update(ImageToJson(*image));
        dumps.push_back(std::move(dump));
    }
    if (!dumps.empty()) io.out << (files.size() == 1 ? dumps[0] : dumps).dump(2) << '\n';
    return status;
}

int ApplyItems(Output io, const std::string& jsonFile, const std::string& file) {
    std::ifstream in(PathOf(jsonFile), std::ios::binary);
    if (!in) {
        Report(io, jsonFile, "cannot be read");
        return kFileFailed;
    }
    const Json json = Json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        Report(io, jsonFile, "is not JSON");
        return kFileFailed;
    }
    const auto image = Load(io, file);
    if (!image) return kFileFailed;
    if (auto error = ImageFromJson(*image, json)) {
        Report(io, jsonFile, *error);
        return kUsageError; // nothing is written
    }
    return Save(io, file, *image) ? kDone : kFileFailed;
}

int DiffItems(Output io, const std::string& first, const std::string& second, bool json) {
    const auto a = Load(io, first);
    const auto b = Load(io, second);
    if (!a || !b) return kFileFailed;
    Json changes = Json::array();
    const auto differ = [&](const std::string& where, Json before, Json after) {
        changes.push_back({{"where", where}, {"from", std::move(before)}, {"to", std::move(after)}});
    };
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
    if (json) {
        io.out << changes.dump(2) << '\n';
        return kDone;
    }
    for (const Json& c : changes) {
        // A name shows as its text, or as its bytes when only bytes behind the text differ.
        const bool byText = c["from"].is_object() && c["from"]["text"] != c["to"]["text"];
        const auto shown = [&](const Json& v) {
            return v.is_object() ? (byText ? v["text"] : v["hex"]).dump() : v.dump();
        };
        io.out << c["where"].get<std::string>() << ": " << shown(c["from"]) << " -> " << shown(c["to"])
               << '\n';
    }
    return kDone;
}

} // namespace qm::cli
