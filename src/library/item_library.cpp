// The item library as the window lists it.
#include "library/item_library.h"

#include "exchange/item_files.h"
#include "model/cp1252.h"
#include "saves/game_save.h"

#include <algorithm>
#include <map>

namespace qm {

namespace {

void LowerAscii(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string ShownBelow(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::filesystem::path relative = file.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == "..") relative = file;
    const std::u8string text = relative.generic_u8string();
    return {text.begin(), text.end()};
}

LibraryEntry EntryOf(const LibraryItem& item) {
    LibraryEntry entry;
    entry.slot = item.slot;
    entry.oldGhost = item.oldGhost;
    entry.stash = item.stash;
    std::copy(item.record.begin(), item.record.end(), entry.record.begin());
    const ItemIdentity& id = item.identity;
    entry.kind = id.kind;
    entry.qualityCode = id.qualityCode;
    const bool gameItem = id.kind == RecordKind::GameItem || id.kind == RecordKind::Combination;
    entry.level = gameItem ? id.design.level : 0;
    entry.worst = WorstSeverity(item.findings);
    const std::string own = PanelNameText(NameBytes(item.record, Field::FinalItemName));
    entry.name = Utf8FromCp1252(own.empty() ? id.gameName : own);
    entry.search = SearchWords(item.record, id, item.slot, item.oldGhost, item.findings, item.stash);
    return entry;
}

// The most of a file the digest reads: as much as a save of the game may hold.
constexpr std::size_t kDigestedBytes = kMaxSaveSize;

// FNV-1a over the bytes: enough to tell a file that changed from one that did not.
std::uint64_t Digest(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const std::uint8_t b : bytes) hash = (hash ^ b) * 0x100000001b3u;
    return hash;
}

bool SameOnDisk(const LibraryFile& a, const LibraryFile& b) {
    return a.size == b.size && a.digest == b.digest && !a.failure && !b.failure;
}

} // namespace

std::size_t ItemLibrary::ItemCount() const {
    std::size_t count = 0;
    for (const LibraryFile& f : files) count += f.items.size();
    return count;
}

std::string SearchWords(
    std::span<const std::uint8_t, kItemSize> record, const ItemIdentity& identity,
    const std::optional<SlotRef>& slot, bool oldGhost, const std::vector<Finding>& findings,
    const std::optional<StashLocation>& stash
) {
    std::string words;
    // One line a word or name: a phrase of the filter is found within one of them.
    const auto add = [&words](std::string_view word) {
        if (word.empty()) return;
        words += word;
        words += '\n';
    };
    add(Utf8FromCp1252(PanelNameText(NameBytes(record, Field::FinalItemName))));
    add(Utf8FromCp1252(identity.gameName));
    const ItemDesign& d = identity.design;
    if (identity.base) {
        add(identity.base->gameName);
        const std::string_view kind = KindName(identity.base->kind);
        add(kind);
        if (kind.find('_') != std::string_view::npos) {
            std::string spaced(kind);
            std::replace(spaced.begin(), spaced.end(), '_', ' ');
            add(spaced);
        }
    }
    switch (identity.kind) {
    case RecordKind::GameItem:
    case RecordKind::Combination:
        add(QualityName(d.quality));
        if (d.quality == ItemQuality::Magic && d.prefix) add(d.prefix->name);
        if (d.quality == ItemQuality::Magic && d.suffix) add("of " + d.suffix->name);
        if (d.quality == ItemQuality::Unique && d.unique) add(d.unique->gameName);
        break;
    case RecordKind::Gold:
        add("gold");
        break;
    case RecordKind::Ear:
    case RecordKind::CodedEar:
        add("ear");
        break;
    default:
        break;
    }
    // Where it is, as the list says it: a slot, a stash and its page, or an item file of its own.
    if (stash) {
        add("stash");
        add(stash->multiplayer ? "multiplayer" : "single player");
        add("page " + std::to_string(stash->page + 1));
    } else {
        add(slot ? SlotName(*slot) : std::string("item file"));
    }
    if (oldGhost) add(std::string(kOldGhostWord));
    for (const Finding& f : findings) {
        add(SeverityName(f.severity));
        add(RuleName(f.rule));
        add(f.field); // by its record name; the window adds the panel's label for it
    }
    LowerAscii(words);
    return words;
}

std::optional<ItemLibrary> ReadItemLibrary(
    const std::filesystem::path& folder, const ItemLibrary* previous, const LibraryProgress& progress
) {
    ItemLibrary library;
    library.folder = folder;
    LibraryFile* reading = nullptr;
    LibraryReading reader{
        [&](const LibraryItem& item) { reading->items.push_back(EntryOf(item)); },
        [&](const std::filesystem::path& path, const LibraryFailure& failure) {
            if (reading) {
                reading->failure = failure;
                reading->items.clear();
                return;
            }
            // The folder itself, or a part of it that could not be searched through.
            LibraryFile failed;
            failed.path = path;
            failed.shown = ShownBelow(path, folder);
            failed.failure = failure;
            library.files.push_back(std::move(failed));
        },
        {}};
    const std::vector<std::filesystem::path> found = LibraryFilesOf(folder, reader);
    std::map<std::filesystem::path, const LibraryFile*> before;
    if (previous && previous->folder == folder)
        for (const LibraryFile& f : previous->files) before.emplace(f.path, &f);
    library.files.reserve(library.files.size() + found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (progress && !progress(i, found.size())) return std::nullopt;
        LibraryFile file;
        file.path = found[i];
        file.shown = ShownBelow(found[i], folder);
        file.character = UpperExtension(found[i].filename().string()) == ".CHA";
        const std::optional<SaveName> save = SaveNameOf(found[i].filename().string());
        file.stash = save && save->kind == SaveKind::Stash && !save->hellfire;
        // A file that cannot be digested is read as it is, which names what is wrong with it.
        std::vector<std::uint8_t> bytes;
        const IoError unread = ReadWholeFile(found[i], kDigestedBytes, bytes);
        file.size = bytes.size();
        file.digest = Digest(bytes);
        const auto known = before.find(found[i]);
        if (!unread && known != before.end() && SameOnDisk(*known->second, file)) {
            library.files.push_back(*known->second);
            continue;
        }
        reading = &file;
        ReadLibraryFile(found[i], reader);
        reading = nullptr;
        library.files.push_back(std::move(file));
    }
    library.folders.push_back(folder);
    std::error_code error;
    auto walk = std::filesystem::recursive_directory_iterator(
        folder, std::filesystem::directory_options::skip_permission_denied, error
    );
    for (auto end = std::filesystem::recursive_directory_iterator(); !error && walk != end;
         walk.increment(error))
        if (walk->is_directory(error)) library.folders.push_back(walk->path());
    if (progress) progress(found.size(), found.size());
    return library;
}

LibraryFilter ParseLibraryFilter(std::string_view utf8) {
    LibraryFilter filter;
    std::string word;
    bool quoted = false;
    const auto end = [&] {
        if (!word.empty()) filter.words.push_back(word);
        word.clear();
    };
    for (const char c : utf8) {
        if (c == '"') {
            end();
            quoted = !quoted;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            end();
        } else {
            word += c;
        }
    }
    end();
    for (std::string& w : filter.words) LowerAscii(w);
    return filter;
}

namespace {

template <typename Found> bool EveryWordFound(const LibraryFilter& filter, const Found& found) {
    for (std::size_t i = 0; i < filter.words.size(); ++i) {
        if (found(filter.words[i])) continue;
        if (i < filter.also.size() && std::any_of(filter.also[i].begin(), filter.also[i].end(), found))
            continue;
        return false;
    }
    return true;
}

} // namespace

bool Passes(const LibraryFile& file, const LibraryEntry& entry, const LibraryFilter& filter) {
    return EveryWordFound(filter, [&](const std::string& word) {
        // The file's name, in any case: the name below the folder, as the list shows it.
        return entry.search.find(word) != std::string::npos || ContainsIgnoringCase(file.shown, word);
    });
}

bool PassesUnread(const LibraryFile& file, const LibraryFilter& filter) {
    // A file that was not read is found by its name, and by "error" as its row shows it.
    return EveryWordFound(filter, [&](const std::string& word) {
        return ContainsIgnoringCase(file.shown, word) ||
               std::string_view("error").find(word) != std::string_view::npos;
    });
}

} // namespace qm
