// The item library's index.
#include "library/item_index.h"

#include "exchange/item_files.h"
#include "model/character_image.h"
#include "platform/file_io.h"
#include "saves/game_save.h"

#include <algorithm>
#include <system_error>

namespace qm {

namespace {

bool IsCharacterFile(const std::filesystem::path& file) {
    return UpperExtension(file.filename().string()) == ".CHA";
}

} // namespace

// A path that does not exist comes back as itself, so the later read of it is what reports the
// failure. Only a folder is filtered by IsLibraryFile; a file named directly passes whatever its
// extension.
std::vector<std::filesystem::path>
LibraryFilesOf(const std::filesystem::path& path, const LibraryReading& reading) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::is_directory(status)) {
        // A pipe or a device is never read: it could wait for ever.
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            reading.failed(path, {{}, Say(MessageId::NotARegularFile)});
            return {};
        }
        return {path};
    }
    // Links to folders are not followed, as the option for that is not given, so a link back to a
    // parent cannot make the walk go round. A folder the user may not open is passed over without
    // a report.
    std::vector<std::filesystem::path> files;
    auto walk = std::filesystem::recursive_directory_iterator(
        path, std::filesystem::directory_options::skip_permission_denied, error
    );
    for (auto end = std::filesystem::recursive_directory_iterator(); !error && walk != end;
         walk.increment(error))
        if (walk->is_regular_file(error) && IsLibraryFile(walk->path()))
            files.push_back(walk->path().lexically_normal());
    // A walk that breaks off is reported, yet the files found before that are still sorted and
    // returned. The sort is needed because a directory iterator gives its entries in no set order.
    if (error) reading.failed(path, {IoErrorFromErrorCode(error), {}});
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

// The LibraryItem holds references to the local identity and to the caller's findings, so
// reading.item must copy whatever it wants to keep after it returns. The stash place stays empty
// here, which is why ReadSave builds its stash items itself.
void Report(
    const LibraryReading& reading, const std::filesystem::path& file, std::optional<SlotRef> slot,
    bool oldGhost, std::span<const std::uint8_t, kItemSize> record, const std::vector<Finding>& findings
) {
    const ItemIdentity identity = IdentifyItem(record);
    reading.item({file, slot, oldGhost, record, identity, findings});
}

void ReportCharacter(const std::filesystem::path& file, const CharacterImage& image, const LibraryReading& reading) {
    // The check of the whole character: each record's findings with its place's.
    const std::vector<SlotFindings> checked = CheckCharacter(image);
    // Stands in for a slot the check returned nothing for. As a named vector it lets both arms of
    // the conditional below be references, so no findings are copied.
    static const std::vector<Finding> kNone;
    for (const SlotRef& slot : AllSlots()) {
        const auto record = image.Record(slot.offset);
        if (IsEmptyItem(record)) continue;
        const auto found = std::find_if(checked.begin(), checked.end(), [&](const SlotFindings& s) {
            return s.slot == slot;
        });
        Report(
            reading, file, slot, IsOldGhostSlot(image, slot), record,
            found == checked.end() ? kNone : found->findings
        );
    }
}

bool ReadCharacter(const std::filesystem::path& file, const LibraryReading& reading) {
    std::vector<std::uint8_t> bytes;
    // The limit is one byte more than an image, so that a file too long is not taken for one of
    // the right size by the test below.
    if (const IoError error = ReadWholeFile(file, kImageSize + 1, bytes)) {
        reading.failed(file, {error, {}});
        return false;
    }
    if (bytes.size() != kImageSize) {
        reading.failed(file, {{}, Say(MessageId::NotACharacterFile, {Value(std::to_string(bytes.size()))})});
        return false;
    }
    // The copy has no bound of its own and relies on the size test above.
    CharacterImage image;
    std::copy(bytes.begin(), bytes.end(), image.AllBytes().begin());
    ReportCharacter(file, image, reading);
    return true;
}

// A save of the game: a hero's items from its records, as a character's (a save of 1.09 by the
// items the game makes of its packed ones); the stash's items with their stash and page.
bool ReadSave(const std::filesystem::path& file, const LibraryReading& reading) {
    std::vector<std::uint8_t> bytes;
    if (const IoError error = ReadWholeFile(file, kMaxSaveSize, bytes)) {
        reading.failed(file, {error, {}});
        return false;
    }
    const GameSaveRead read = ReadGameSave(bytes, file.filename().string());
    if (!read.save) {
        reading.failed(file, {{}, read.problem});
        return false;
    }
    // A hero's image goes the same way as a character file's. Past this branch read.save->stash is
    // used without a test, so a save that has no hero must have a stash.
    if (read.save->hero) {
        ReportCharacter(file, read.save->hero->image, reading);
        return true;
    }
    for (const bool multiplayer : {false, true}) {
        const std::optional<Stash>& stash = multiplayer ? read.save->stash->multiplayer : read.save->stash->singlePlayer;
        if (!stash) continue;
        const std::vector<std::optional<StashPlace>> places = PlacesOf(*stash);
        // The number i counts empty records too, so it stays the record's position in
        // stash->items: with record 0 empty, the next one is reported as item 1. PlacesOf must
        // give one entry for each item, in the same order; an item without a place is reported on
        // page 0.
        for (std::size_t i = 0; i < stash->items.size(); ++i) {
            const ItemBytes& record = stash->items[i];
            if (IsEmptyItem(record)) continue;
            const ItemIdentity identity = IdentifyItem(record);
            const std::vector<Finding> findings = CheckItem(record);
            reading.item(
                {file, std::nullopt, false, record, identity, findings,
                 StashLocation{multiplayer, i, places[i] ? places[i]->page : 0}}
            );
        }
    }
    return true;
}

bool ReadItem(const std::filesystem::path& file, const LibraryReading& reading) {
    ItemBytes record{};
    if (const IoError error = ReadItemFile(file, file.filename().string(), record)) {
        reading.failed(file, {error, {}});
        return false;
    }
    // An empty record is a file read with success: nothing goes to reading.item, but the file
    // still counts as read.
    if (!IsEmptyItem(record)) Report(reading, file, std::nullopt, false, record, CheckItem(record));
    return true;
}

} // namespace

// The save name is tested first, as it is the whole name that tells a save. What is neither a save
// nor a .CHA file is tried as an item file.
bool ReadLibraryFile(const std::filesystem::path& file, const LibraryReading& reading) {
    if (SaveNameOf(file.filename().string())) return ReadSave(file, reading);
    return IsCharacterFile(file) ? ReadCharacter(file, reading) : ReadItem(file, reading);
}

namespace {

// Spaces at either end do not count, but those inside do: " Short Sword " equals "short sword",
// while "ShortSword" does not.
bool SameName(std::string_view a, std::string_view b) {
    const auto trimmed = [](std::string_view t) {
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        return t;
    };
    return SameTextIgnoringCase(trimmed(a), trimmed(b));
}

// An affix's word as a query gives it: "haste" or "of haste".
std::string_view AffixWord(std::string_view word) {
    // The length test keeps a bare "of " as it is, instead of leaving an empty word.
    if (word.size() > 3 && SameTextIgnoringCase(word.substr(0, 3), "of ")) word.remove_prefix(3);
    return word;
}

} // namespace

// The parts are tried in the order base, affix, unique, and the first unknown one is returned, so
// a query with two wrong names reports only one of them.
std::optional<UnknownName> UnknownNameIn(const ItemQuery& query) {
    const GameTables& tables = ItemTables();
    // Gives nothing as soon as one row holds; otherwise it collects the names of all rows in table
    // order, leaving out empty ones. A name found in two rows is listed twice.
    const auto unknown = [](UnknownName::Part part, const auto& rows, auto holds, auto nameOf) {
        std::optional<UnknownName> out;
        if (std::any_of(rows.begin(), rows.end(), holds)) return out;
        out = UnknownName{part, {}};
        for (const auto& row : rows)
            if (const std::string name = nameOf(row); !name.empty()) out->known.push_back(name);
        return out;
    };
    const auto trimmed = [](std::string text) {
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    };
    // Rows that do not exist can neither match nor be listed: their name is given as empty, which
    // the collecting loop drops.
    if (!query.base.empty())
        if (auto u = unknown(
                UnknownName::Part::Base, tables.bases,
                [&](const BaseItem& b) { return b.Exists() && SameName(b.gameName, query.base); },
                [&](const BaseItem& b) { return b.Exists() ? trimmed(b.gameName) : std::string(); }
            ))
            return u;
    if (!query.affix.empty())
        if (auto u = unknown(
                UnknownName::Part::Affix, tables.affixes,
                [&](const Affix& a) { return SameName(a.name, AffixWord(query.affix)); },
                [](const Affix& a) { return a.name; }
            ))
            return u;
    if (!query.unique.empty())
        if (auto u = unknown(
                UnknownName::Part::Unique, tables.uniques,
                [&](const UniqueItem& x) { return SameName(x.gameName, query.unique); },
                [](const UniqueItem& x) { return x.gameName; }
            ))
            return u;
    // Each name was looked up by itself, so a query that gets here can still match no item, for
    // instance a unique asked for together with another base.
    return std::nullopt;
}

bool IsLibraryFile(const std::filesystem::path& file) {
    const std::string extension = UpperExtension(file.filename().string());
    if (extension == ".CHA") return true;
    if (SaveNameOf(file.filename().string())) return true;
    // The extension is already in upper case with its dot, and the comparison is exact, so the
    // formats table must hold its extensions in that form.
    return std::any_of(kItemFileFormats.begin(), kItemFileFormats.end(), [&](const ItemFileFormat& f) {
        return f.extension == extension;
    });
}

// A file reached through two of the paths is read, reported and counted twice. The stop function
// may be left empty, but item and failed are called without a test.
std::size_t ReadLibrary(const std::vector<std::filesystem::path>& paths, const LibraryReading& reading) {
    std::size_t read = 0;
    for (const std::filesystem::path& path : paths)
        for (const std::filesystem::path& file : LibraryFilesOf(path, reading)) {
            if (reading.stop && reading.stop()) return read;
            // The bool adds 1 or 0: of three files with one failure, the result is 2.
            read += ReadLibraryFile(file, reading);
        }
    return read;
}

// Each part left empty is skipped, so an empty query matches every item.
bool Matches(const LibraryItem& item, const ItemQuery& query) {
    const ItemIdentity& id = item.identity;
    const ItemDesign& d = id.design;
    // Either name will do: the one stored in the record or the one the game gives the item.
    if (!query.name.empty() &&
        !ContainsIgnoringCase(PanelNameText(NameBytes(item.record, Field::FinalItemName)), query.name) &&
        !ContainsIgnoringCase(id.gameName, query.name))
        return false;
    if (!query.base.empty() && !(id.base && SameName(id.base->gameName, query.base))) return false;
    if (query.kind && !(id.base && id.base->kind == *query.kind)) return false;
    // Quality is compared only for these two kinds, so gold or an ear never matches a query for a
    // quality, whatever its design holds.
    const bool gameItem = id.kind == RecordKind::GameItem || id.kind == RecordKind::Combination;
    if (query.quality && !(gameItem && d.quality == *query.quality)) return false;
    if (!query.unique.empty() &&
        !(d.unique && d.quality == ItemQuality::Unique && SameName(d.unique->gameName, query.unique)))
        return false;
    // The word may be the prefix or the suffix, and "of " is dropped first, so "of haste" would
    // also match a prefix named "haste". Affixes count only on a magic item.
    if (!query.affix.empty()) {
        const std::string_view word = AffixWord(query.affix);
        const auto carries = [&](const Affix* a) { return a && SameName(a->name, word); };
        if (!(d.quality == ItemQuality::Magic && (carries(d.prefix) || carries(d.suffix)))) return false;
    }
    // The severity must be equal, not at least as high: an item whose findings are all of another
    // severity is turned down, even if they are worse.
    if (query.finding && std::none_of(item.findings.begin(), item.findings.end(), [&](const Finding& f) {
            return f.severity == *query.finding;
        }))
        return false;
    return true;
}

} // namespace qm
