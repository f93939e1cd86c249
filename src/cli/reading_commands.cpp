// The commands that read: list, show, dump, diff, check, find.
#include "cli/command_support.h"
#include "items/seed_check.h"

namespace qm::cli {

// Sorts each file into one of three printers: listImage for files that are not game saves and for
// heroes with full records, listStash for a stash, and listPacked for a hero whose items are still
// packed. Each printer gathers one whole file before it writes, either as one JSON object with
// "file" and "slots" or as one block of text. A file that fails sets the status to kFileFailed,
// and the remaining files are still listed.
int ListSlots(Output io, const std::vector<std::string>& files, const Options& options) {
    const bool asJson = options.json || options.jsonl;
    // Built in text mode as well, where neither Add nor Finish is ever called on it.
    JsonResults results(io.out, options.jsonl);
    int status = kDone;
    const auto listImage = [&](const std::string& file, const CharacterImage& image) {
        Json slots = Json::array();
        std::string text;
        // The label is printed only when several files are listed. JSON needs no such case,
        // because every object carries its "file".
        if (files.size() > 1 && !asJson) text += FileLabel(file) + ":\n";
        for (const SlotRef& slot : AllSlots()) {
            const auto record = image.Record(slot.offset);
            if (!options.all && IsEmptyItem(record)) continue;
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
            // Large enough for both numbers at their widest: 6 + 20 + 10 + 20 characters and the
            // terminator make 57.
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
    // Both of the file's stashes go into the one slots array, so in JSON only the slot name tells
    // single player from multiplayer. The gold appears in the text form only.
    const auto listStash = [&](const std::string& file, const StashSave& save) {
        Json slots = Json::array();
        std::string text;
        if (files.size() > 1 && !asJson) text += FileLabel(file) + ":\n";
        for (const bool multiplayer : {false, true}) {
            const std::optional<Stash>& stash = StashOf(save, multiplayer);
            const char* mode = multiplayer ? "multiplayer" : "single player";
            // Written before the test for a missing stash, so that a mode without one still gets
            // its line, "gold 0, 0 items". In JSON a missing stash simply adds no slots.
            if (!asJson)
                text += std::string(mode) + " stash: gold " + std::to_string(stash ? stash->gold : 0) + ", " +
                        std::to_string(stash ? stash->items.size() : 0) +
                        (stash && stash->items.size() == 1 ? " item\n" : " items\n");
            if (!stash) continue;
            // Runs parallel to stash->items: places[i] belongs to items[i], and is empty for an
            // item that has no place on a page.
            const std::vector<std::optional<StashPlace>> places = PlacesOf(*stash);
            for (std::size_t i = 0; i < stash->items.size(); ++i) {
                const ItemBytes& record = stash->items[i];
                const std::optional<StashPlace>& place = places[i];
                const std::string name = Utf8FromCp1252(Name(record));
                const auto classCode = ReadField(record, Field::ClassCode);
                if (asJson) {
                    Json item = {
                        {"slot", StashSlotName(multiplayer, i)}, {"name", name}, {"class", classCode}};
                    // JSON counts pages from 1 but x and y from 0, while the text below counts all
                    // three from 1. An item at page 0, x 3, y 2 gives page 1, x 3, y 2 here and
                    // "page 1, column 4, row 3" there. An item without a place lacks the three
                    // keys in JSON and shows zeros in the text. The commas keep all three
                    // assignments under the one if.
                    if (place) item["page"] = place->page + 1, item["x"] = place->x, item["y"] = place->y;
                    slots.push_back(item);
                    continue;
                }
                char line[96];
                std::snprintf(
                    line, sizeof line, "class %5lld  page %3d, column %d, row %d",
                    static_cast<long long>(classCode), place ? place->page + 1 : 0, place ? place->x + 1 : 0,
                    place ? place->y + 1 : 0
                );
                text +=
                    Padded(StashSlotName(multiplayer, i), 11) + Padded(TerminalText(name), 26) + line + "\n";
            }
        }
        if (asJson)
            results.Add({{"file", ValidUtf8(file)}, {"slots", slots}});
        else
            io.out << text;
    };
    // For a hero without full records. packed and madeFromSeed are indexed by a slot's position in
    // AllSlots, not by its offset, which serves only to find the record in the image.
    const auto listPacked = [&](const std::string& file, const HeroSave& hero) {
        Json slots = Json::array();
        std::string text;
        if (files.size() > 1 && !asJson) text += FileLabel(file) + ":\n";
        if (!asJson) text += std::string(kPackedNote) + "\n";
        const auto& all = AllSlots();
        // Stops at the shorter of the two lists, so a save that holds fewer packed items than
        // there are slots is not read past its end.
        for (std::size_t i = 0; i < all.size() && i < hero.packed.size(); ++i) {
            const PackedItem& p = hero.packed[i];
            if (p.Empty() && !options.all) continue;
            // The name of the item the game makes from the seed, where the editor makes it too.
            const std::string name =
                hero.madeFromSeed[i] ? Utf8FromCp1252(Name(hero.image.Record(all[i].offset))) : std::string();
            if (asJson) {
                Json slot = {{"slot", SlotName(all[i])}, {"packed", PackedJson(p)}};
                // The key is left out, not written empty, when there is no name to give.
                if (!name.empty()) slot["name"] = name;
                slots.push_back(slot);
                continue;
            }
            text += Padded(SlotName(all[i]), 11) +
                    (p.Empty() ? std::string("empty") : PackedLine(p, TerminalText(name))) + "\n";
        }
        if (asJson)
            results.Add({{"file", ValidUtf8(file)}, {"slots", slots}});
        else
            io.out << text;
    };
    for (const std::string& file : files) {
        // Once the output stream has failed, no further file is opened. The status keeps the value
        // it had.
        if (!io.out) break;
        // ForEachCharacter gets one file at a time here, so that game saves and other files come
        // out in the order they were named. Any result of it but kDone is folded into kFileFailed.
        if (!IsGameSave(file)) {
            if (ForEachCharacter(io, {file}, listImage) != kDone) status = kFileFailed;
            continue;
        }
        const std::optional<GameSave> save = LoadGameSave(io, file);
        // The order of the tests matters: hero is dereferenced without a check of its own, so a
        // loaded save that has no stash must hold a hero.
        if (!save)
            status = kFileFailed;
        else if (save->stash)
            listStash(file, *save->stash);
        else if (!save->hero->hasRecords)
            listPacked(file, *save->hero);
        else
            listImage(file, save->hero->image);
    }
    if (asJson) results.Finish();
    return status;
}

// The slot name is settled once, before any file is opened, so a bad name returns kUsageError with
// nothing read. After that the kind of slot has to fit each file: a stash slot asked of a
// character, or a character's slot asked of a stash, is reported for that file, sets kFileFailed,
// and the loop goes on.
int ShowSlot(
    Output io, const std::vector<std::string>& files, const std::string& slotName, const Options& options
) {
    // A stash's slot (sp1.., mp1..) or a character's.
    const std::optional<StashSlot> stashSlot = StashSlotNamed(slotName);
    // Slot gets the streams and is asked only when the name is not a stash slot, so a valid name
    // like sp1 never reaches it.
    const auto slot = stashSlot ? std::nullopt : Slot(io, slotName);
    if (!stashSlot && !slot) return kUsageError;
    // For a stash slot the helm is only a filler that gives the constant a value. Every use of
    // characterSlot below comes after stashSlot has been ruled out, and a new use must keep to
    // that.
    const SlotRef characterSlot = slot.value_or(SlotRef{SlotKind::Body, 1, BodySlotOffset(BodySlot::Helm)});
    const bool asJson = options.json || options.jsonl;
    JsonResults results(io.out, options.jsonl);
    int status = kDone;
    // Shared by stash items and by records inside a character image. The span's fixed size makes
    // the compiler insist on exactly one record's length.
    const auto showRecord = [&](const std::string& file, std::span<const std::uint8_t, kItemSize> record) {
        if (asJson) {
            Json shown = {
                {"file", ValidUtf8(file)},
                {"slot", slotName},
                {"fields", RecordToJson(record)},
                {"summary", SummaryJson(record)}};
            // The converted values go into an object of their own, keyed by field name, so
            // "fields" keeps the stored numbers whether or not the option is set.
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
            if (f.kind == FieldKind::Text) value = TerminalText(value);
            // The pointer is null, and the value stays as it is, when the option is off or the
            // field has no game unit. The right-hand side is built before the assignment, so the
            // value after "stored" is still the old text.
            if (const GameUnit* unit = options.gameUnits ? GameUnitOf(f.field) : nullptr)
                value = std::to_string(ShownValue(unit->conversion, ReadField(record, f.field))) + " " +
                        unit->unit + " (stored " + value + ")";
            // setw applies to the next output only, so the name and its colon are joined into one
            // string first to be padded together. std::left stays set on the stream.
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
            // Two levels of absence: the pointer is null when a character's slot was asked for,
            // and the optional it points to is empty when this mode has no stash. It points into
            // save, so it is valid only within this turn of the loop.
            const std::optional<Stash>* stash =
                stashSlot ? &StashOf(*save->stash, stashSlot->multiplayer) : nullptr;
            // The tests must run in this order, since each relies on the one before. item counts
            // from 0: with three items, 2 is the last one accepted and 3 is reported. A missing
            // stash and a number past its end get the same message.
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
        // The image holds a usable record in two cases: the save has full records, or this slot's
        // item could be made from its seed. Such a slot is shown field by field even in a packed
        // save, where list gives only the packed form and the name.
        if (save->hero->hasRecords ||
            save->hero->madeFromSeed[static_cast<std::size_t>(SlotIndex(characterSlot))]) {
            showRecord(file, save->hero->image.Record(characterSlot.offset));
            continue;
        }
        // A save of 1.09: the packed item.
        const PackedItem& p = save->hero->packed[static_cast<std::size_t>(SlotIndex(characterSlot))];
        // Only slots without a made record arrive here, so there is no name to pass to PackedLine,
        // and the JSON has "packed" in place of "fields" and "summary".
        if (asJson) {
            results.Add({{"file", ValidUtf8(file)}, {"slot", slotName}, {"packed", PackedJson(p)}});
            continue;
        }
        if (files.size() > 1) io.out << FileLabel(file) << ":\n";
        io.out << (p.Empty() ? std::string("empty") : PackedLine(p)) << '\n' << kPackedNote << '\n';
    }
    if (asJson) results.Finish();
    return status;
}

// The output is JSON whatever the options say; options.jsonl only selects the form, so Finish is
// called unconditionally. Every file goes through ForEachCharacter, with no separate path for game
// saves.
int DumpItems(Output io, const std::vector<std::string>& files, const Options& options) {
    JsonResults results(io.out, options.jsonl);
    const int status = ForEachCharacter(io, files, [&](const std::string& file, const CharacterImage& image) {
        Json dump = {{"file", ValidUtf8(file)}};
        // update replaces keys that already exist, so a "file" key in the image's JSON would
        // overwrite the one set above.
        dump.update(ImageToJson(image));
        results.Add(dump);
    });
    results.Finish();
    return status;
}

namespace {

// A whole file for diff: its character image and whatever follows it.
struct WholeFile {
    // At least kImageSize long in every object LoadWhole returns. DiffItems indexes it without a
    // check and depends on that.
    std::vector<std::uint8_t> bytes;
    // A copy of the first kImageSize bytes, for comparing counts, cells and records through the
    // image's own methods while bytes serves the raw regions.
    CharacterImage image;
};
// Returns null on any failure, so a caller needs only the null test. The size limit is the same
// for standard input and for a named file.
std::unique_ptr<WholeFile> LoadWhole(Output io, const std::string& file) {
    auto whole = std::make_unique<WholeFile>();
    if (IsStandardStream(file)) {
        if (!ReadInput(io, file, kImageSize + kMaxItemFile, whole->bytes)) return nullptr;
    } else if (const IoError error = ReadWholeFile(PathOf(file), kImageSize + kMaxItemFile, whole->bytes)) {
        // EFBIG under the kind Other is the case of a file over the limit and gets a message with
        // the number; other errors keep their usual text.
        Report(
            io, file,
            error.kind == IoErrorKind::Other && error.code == EFBIG
                ? "is larger than " + std::to_string(kImageSize + kMaxItemFile) + " bytes"
                : IoErrorText(error)
        );
        return nullptr;
    }
    // Has to come before the copy, which reads kImageSize bytes without looking at the vector's
    // length.
    if (whole->bytes.size() < kImageSize) {
        Report(io, file, ShortFileMessage(whole->bytes.size()));
        return nullptr;
    }
    std::copy_n(whole->bytes.begin(), kImageSize, whole->image.AllBytes().begin());
    return whole;
}

} // namespace

// Collects every difference in one JSON array first and only then prints it, so the text and JSON
// forms report the same changes in the same order and return the same status.
int DiffItems(Output io, const std::string& first, const std::string& second, const Options& options) {
    const auto wholeA = LoadWhole(io, first);
    const auto wholeB = LoadWhole(io, second);
    // Tested only after both loads, so that two bad files are both reported in one run.
    if (!wholeA || !wholeB) return kFileFailed;
    const CharacterImage* a = &wholeA->image;
    const CharacterImage* b = &wholeB->image;
    Json changes = Json::array();
    const Json files = {{"file", ValidUtf8(first)}, {"other", ValidUtf8(second)}};
    // Each change starts from a copy of the two file names, so every result can be read on its
    // own, as one line of JSONL must be.
    const auto add = [&](Json change) {
        Json object = files;
        object.update(change);
        changes.push_back(std::move(object));
    };
    // Makes a change with "from" and "to", where compareRegion makes one with "bytes", "first" and
    // "last". The text printer tells the two apart by the key "bytes".
    const auto differ = [&](const std::string& where, Json before, Json after) {
        add({{"where", where}, {"from", std::move(before)}, {"to", std::move(after)}});
    };
    // The regions no item rule names are compared byte by byte and reported as regions; bytes
    // past the character image count as well, and so does the files' length.
    struct Region {
        const char* name;
        std::size_t begin, end;
    };
    // end is exclusive, and the positions reported are offsets in the file. If bytes 104, 105 and
    // 150 differ, the result is 3 bytes, first 104, last 150, so the span may contain bytes that
    // are equal.
    const auto compareRegion = [&](const Region& r) {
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
    // Grid cells are numbered from 1, so the last one is kGridCells itself.
    for (int k = 1; k <= kGridCells; ++k)
        if (a->GridCell(k) != b->GridCell(k))
            differ("grid" + std::to_string(k), a->GridCell(k), b->GridCell(k));
    for (const SlotRef& slot : AllSlots()) {
        const auto ra = a->Record(slot.offset), rb = b->Record(slot.offset);
        if (std::equal(ra.begin(), ra.end(), rb.begin())) continue;
        for (const FieldDesc& f : kItemFields) {
            // Fields are compared by their raw bytes, not by what they decode to. Two names that
            // read alike but differ behind the text therefore count as a change.
            const auto fa = ra.subspan(f.offset, f.size), fb = rb.subspan(f.offset, f.size);
            if (!std::equal(fa.begin(), fa.end(), fb.begin()))
                differ(SlotName(slot) + "." + std::string(f.name), FieldToJson(ra, f), FieldToJson(rb, f));
        }
    }
    compareRegion({"tail", kTailOffset, kImageSize});
    // Both files are at least kImageSize long, so the region never ends before it begins. With 10
    // and 4 bytes past the image, four are compared and the other six show only as the "length"
    // change.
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
        if (c.contains("bytes")) {
            io.out << c["where"].get<std::string>() << ": " << c["bytes"].get<std::size_t>()
                   << " bytes differ, at " << c["first"].get<std::size_t>() << ".."
                   << c["last"].get<std::size_t>() << '\n';
            continue;
        }
        // A name shows as its text, or as its bytes when only bytes behind the text differ.
        const bool byText = c["from"].is_object() && c["from"]["text"] != c["to"]["text"];
        // An object here is a text field and must have both "text" and "hex", since [] on a
        // constant object does not create a missing key. Showing the text when only hidden bytes
        // differ would print the same name on both sides of the arrow.
        const auto shown = [&](const Json& v) {
            if (!v.is_object()) return Dumped(v, -1);
            return byText ? "\"" + TerminalText(v["text"].get<std::string>()) + "\"" : Dumped(v["hex"], -1);
        };
        io.out << c["where"].get<std::string>() << ": " << shown(c["from"]) << " -> " << shown(c["to"])
               << '\n';
    }
    return status;
}

int CheckItems(Output io, const std::vector<std::string>& files, const Options& options) {
    bool found = false;
    const bool asJson = options.json || options.jsonl;
    JsonResults results(io.out, options.jsonl);
    const int status = ForEachCharacter(io, files, [&](const std::string& file, const CharacterImage& image) {
        Json listed = Json::array();
        std::string text;
        for (const SlotFindings& slot : CheckCharacter(image)) {
            for (const Finding& f : slot.findings) {
                // Gathered over all files. Notes are printed but do not count: a run with nothing
                // but notes returns kDone, and a single warning makes it kFindings.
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
        // The text is empty only when there was no finding at all, so a file with just notes lists
        // those instead of this sentence.
        io.out << (text.empty() ? std::string("No findings: the game could have made every item.\n") : text);
        // Beyond what the ranges allow: the items that are exactly what their seeds make.
        std::string made;
        // Reached in text mode only, because the JSON branch has returned. The test for an empty
        // item comes first, so only real items are compared with their seeds.
        for (const SlotRef& slot : AllSlots())
            if (!IsEmptyItem(image.Record(slot.offset)) &&
                CompareWithSeed(image.Record(slot.offset)).verdict == SeedVerdict::Made)
                made += " " + SlotName(slot);
        if (!made.empty()) io.out << "Made by the game from their seeds:" << made << "\n";
    });
    if (asJson) results.Finish();
    // A file that failed outranks findings: the caller gets the failure even if other files had
    // errors to report.
    if (status != kDone) return status;
    return found ? kFindings : kDone;
}

// All criteria are checked before the search begins, so a wrong one returns kUsageError without
// reading any file. A quality, kind or finding left empty stays unset in the query.
int FindItems(
    Output io, const std::vector<std::string>& paths, const FindRequest& request, const Options& options
) {
    // Names are Windows-1252 inside the records: the query is converted as set converts a name.
    const Cp1252Conversion name = Cp1252FromUtf8Exactly(request.name);
    if (!name.problem.empty()) {
        io.err << "quillmarrow-cli: --name: no item's name can hold " << TerminalText(name.problem) << '\n';
        return kUsageError;
    }
    // Filled by position, so the values must follow the order of ItemQuery's members. The name
    // goes in as its converted bytes, not as the UTF-8 that was typed.
    ItemQuery query{name.bytes, request.base, request.affix, request.unique, {}, {}, {}};
    // Base items, affixes and uniques are the game's: a name its tables do not hold is refused
    // with the names they do, as new refuses it.
    if (const auto unknown = UnknownNameIn(query)) {
        // The two chains of conditions below must stay in step: for Affix the first gives the
        // label "affix" and the second the name that was asked for. Whatever is neither Base nor
        // Affix is treated as a unique.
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
        // None is refused like an unknown word and is also left out of the list of choices. The
        // empty case is tested first, because the second test dereferences the value.
        if (!query.kind || *query.kind == ItemKind::None) {
            io.err << "quillmarrow-cli: --kind takes one of";
            for (const ItemKindName& k : kItemKindNames)
                if (k.kind != ItemKind::None) io.err << ' ' << k.name;
            io.err << '\n';
            return kUsageError;
        }
    }
    if (!request.finding.empty()) {
        // The word must match a severity's name exactly; if none does, finding stays unset and the
        // test below refuses it.
        for (const Severity s : {Severity::Error, Severity::Warning, Severity::Note})
            if (request.finding == SeverityName(s)) query.finding = s;
        if (!query.finding) {
            io.err << "quillmarrow-cli: --finding takes error, warning or note\n";
            return kUsageError;
        }
    }
    std::vector<std::filesystem::path> where;
    for (const std::string& p : paths) where.push_back(PathOf(p));
    // With no path given, the search starts in the current directory.
    if (where.empty()) where.emplace_back(".");

    const bool asJson = options.json || options.jsonl;
    JsonResults results(io.out, options.jsonl);
    bool failed = false;
    std::size_t matched = 0;
    const std::size_t read = ReadLibrary(
        where,
        {[&](const LibraryItem& item) {
             // Items that still arrive after the output has failed are neither printed nor
             // counted, until the last callback's answer stops the search.
             if (!io.out || !Matches(item, query)) return;
             ++matched;
             const std::string file = PathText(item.file);
             // An item without a slot shows "-" in the text and null in the JSON, where a dash
             // could be taken for a slot's name.
             const std::string slot = item.slot ? SlotName(*item.slot) : std::string("-");
             const std::string identity = Utf8FromCp1252(EnglishWords(IdentityLine(item.identity)));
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
             // Only remembered, not returned: the search goes on with the next file. An I/O error
             // is preferred for the message, and why is used when there is none.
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
    // A failure decides the result only if nothing could be read. With five read, one failed and
    // no match the result is kFindings; with none read and one failed it is kFileFailed.
    if (read == 0 && failed) return kFileFailed;
    // kFindings means here that nothing matched, the reverse of check, which returns it when
    // something was found.
    return matched > 0 ? kDone : kFindings;
}

} // namespace qm::cli
