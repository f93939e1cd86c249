// The commands that write into a character: set, apply, new.
#include "cli/command_support.h"
#include "items/item_generator.h"
#include "items/seed_search.h"

#include <chrono>

namespace qm::cli {

namespace {

// A number as the game keeps it: decimal, or hexadecimal after 0x; nothing past highest.
std::optional<std::uint32_t> UnsignedOf(const std::string& text, std::uint32_t highest) {
    // A bare "0x" has only two characters, so it is read as decimal and refused at the 'x'.
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string_view digits = std::string_view(text).substr(hex ? 2 : 0);
    // The digit limits keep the sum far below 64 bits, so it cannot wrap before the comparison
    // with highest. Leading zeros count too: eleven decimal digits are refused even when the value
    // is small.
    if (digits.empty() || digits.size() > (hex ? 8u : 10u)) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        // A sign, a space or a hexadecimal letter without the 0x prefix ends here, as nothing has
        // set digit.
        if (digit < 0) return std::nullopt;
        // "0x1F" gives 1, then 1 * 16 + 15 = 31.
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    }
    if (value > highest) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// Names the option at fault, for NewItemFromSeed to print. The text may hold a base item's name in
// the code page, so the caller converts it to UTF-8.
std::string WhyNotGeneratedText(NotGenerated why, const ItemSeed& from) {
    switch (why) {
    case NotGenerated::NotFromSeed:
        return "--create-info 0 marks an item the game makes without its seed (a starting item)";
    case NotGenerated::UnknownSource:
        return "--create-info " + std::to_string(from.createInfo) +
               " is not one the game writes: its bits name two sources at once";
    case NotGenerated::NothingSoldAtLevel:
        // The level is the low six bits of the create info: 70 (0x46) prints level 6.
        return "--create-info " + std::to_string(from.createInfo) +
               " names a shop that sells nothing at level " + std::to_string(from.createInfo & 0x3F);
    case NotGenerated::NoSuchBase:
        return "--index " + std::to_string(from.classCode) + " is no base item of the game";
    case NotGenerated::BaseNotFromSeed:
        break;
    }
    // Only BaseNotFromSeed gets this far, since the other cases return inside the switch. The
    // lookup may still give null, and the text then says "an item".
    const BaseItem* base = FindBase(from.classCode);
    return "--index " + std::to_string(from.classCode) + " is " +
           (base ? TrimmedName(base->gameName) : std::string("an item")) +
           ", which the game never makes from a seed (gold, ears, quest and starting items)";
}

// Puts a made item into the slot, saves, and says what it is.
int WriteNewItem(
    Output io, const std::string& file, const SlotRef& slot, const ItemBytes& item, const Options& options
) {
    // Declared before the load and alive until the return, so the lock object spans reading the
    // file, changing the record and saving.
    FileChangeLock lock;
    const auto image = LoadForWriting(io, file, options, lock);
    // A failed load counts as a usage error when the file is a standard stream, and as a file
    // failure otherwise.
    if (!image) return IsStandardStream(file) ? kUsageError : kFileFailed;
    // This changes the image in memory only; the file keeps its old record until Save succeeds.
    std::copy(item.begin(), item.end(), image->Record(slot.offset).begin());
    if (!Save(io, file, *image, options)) return kFileFailed;
    // The item is described only after the save, so a failed save prints no description of an item
    // that was never stored.
    if (options.json) {
        // The same shape as every other command: an array of one object a file.
        JsonResults results(io.out, false);
        results.Add(
            {{"file", ValidUtf8(file)},
             {"slot", SlotName(slot)},
             {"fields", RecordToJson(item)},
             {"summary", SummaryJson(item)}}
        );
        results.Finish();
    } else {
        // The lines come in the code page and are turned into UTF-8 before they are made fit for a
        // terminal.
        for (const Message& line : DescribeItem(item))
            io.out << TerminalText(Utf8FromCp1252(EnglishWords(line))) << '\n';
    }
    return kDone;
}

// new --seed: the record the game makes from the seed, written into the slot.
int NewItemFromSeed(
    Output io, const std::string& file, const SlotRef& slot, const NewItemRequest& request,
    const Options& options
) {
    // Each number is bounded by the width of the field it goes into: 32 bits for the seed, 16 for
    // the other two. Whether the index names a base item is left to WhyNotGenerated.
    const auto seed = UnsignedOf(request.seed, 0xFFFFFFFFu);
    const auto createInfo = UnsignedOf(request.createInfo, 0xFFFFu);
    const auto index = UnsignedOf(request.index, 0xFFFFu);
    // Only the first bad number is named, in the order seed, create info, index.
    if (!seed || !createInfo || !index) {
        io.err << "quillmarrow-cli: "
               << (!seed         ? "--seed takes 0..4294967295"
                   : !createInfo ? "--create-info takes 0..65535"
                                 : "--index takes a class code")
               << " (decimal, or hexadecimal after 0x)\n";
        return kUsageError;
    }
    // The casts lose nothing, because UnsignedOf refused values above 0xFFFF.
    const ItemSeed from{*seed, static_cast<std::uint16_t>(*createInfo), static_cast<int>(*index)};
    // This check must stay ahead of the two dereferences below: FindBase and GenerateItem are used
    // without a test of their own, relying on an unknown base or an impossible source having
    // returned here.
    if (const auto why = WhyNotGenerated(from)) {
        io.err << "quillmarrow-cli: " << TerminalText(Utf8FromCp1252(WhyNotGeneratedText(*why, from)))
               << '\n';
        return kUsageError;
    }
    // The slot is judged before the file is opened, so an item that does not belong there leaves
    // the file alone.
    if (const auto misplaced = SlotProblem(slot, *FindBase(from.classCode))) {
        io.err << "quillmarrow-cli: " << TerminalText(Utf8FromCp1252(EnglishWords(*misplaced))) << '\n';
        return kUsageError;
    }
    const ItemBytes item =
        *GenerateItem(from, request.multiplayer ? GameMode::Multiplayer : GameMode::SinglePlayer);
    return WriteNewItem(io, file, slot, item, options);
}

} // namespace

// Sets the fields all or none: the assignments change the image in memory one after another, and
// Save is reached only when the last of them has passed.
int SetFields(
    Output io, const std::string& file, const std::string& slotName,
    const std::vector<std::string>& assignments, const Options& options
) {
    // The slot name is resolved before the lock and the load, so a misspelt slot never touches the
    // file.
    const auto slot = Slot(io, slotName);
    if (!slot) return kUsageError;
    FileChangeLock lock;
    const auto image = LoadForWriting(io, file, options, lock);
    if (!image) return IsStandardStream(file) ? kUsageError : kFileFailed;
    // A view into the image, not a copy: what FieldFromText writes through it is what Save stores.
    const auto record = image->Record(slot->offset);
    // Keyed by the field found, not by the text typed.
    std::set<Field> given;
    for (const std::string& assignment : assignments) {
        // The first equals sign divides the two, so "name=a=b" sets the field name to "a=b", and
        // "name=" passes an empty value on to FieldFromText.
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
        // insert reports false for a field already in the set. Without this test the later of two
        // values would silently win.
        if (!given.insert(f->field).second) {
            io.err << "quillmarrow-cli: " << FileLabel(file) << ": " << SlotName(*slot) << ": " << f->name
                   << " is given twice: give each field once\n";
            return kUsageError;
        }
        // The record as it stands before this assignment, with the earlier ones already in it.
        // OutsidePanelBounds needs both states, and FieldFromText is about to overwrite the one in
        // the image.
        ItemBytes before{};
        std::copy(record.begin(), record.end(), before.begin());
        auto error = FieldFromText(record, *f, assignment.substr(equals + 1));
        // The raw option lifts only the bounds check; text that FieldFromText cannot read is
        // refused either way.
        if (!error && !options.raw) error = OutsidePanelBounds(before, record, *f);
        if (error) {
            io.err << "quillmarrow-cli: " << FileLabel(file) << ": " << SlotName(*slot) << ": "
                   << TerminalText(*error) << '\n';
            return kUsageError; // nothing is written
        }
    }
    return Save(io, file, *image, options) ? kDone : kFileFailed;
}

// Reads and parses the item set first and takes the lock on the character file only afterwards, so
// the lock is not held while input is awaited. The changed image is saved only if it differs from
// the one loaded.
int ApplyItems(Output io, const std::string& jsonFile, const std::string& file, const Options& options) {
    std::vector<std::uint8_t> text;
    if (!ReadInput(io, jsonFile, kMaxItemSet, text)) return kFileFailed;
    // The result holds either a problem or the parsed value, so the std::get below is valid only
    // once the problem case has returned.
    auto read = ReadStrictJson(text);
    if (const auto* problem = std::get_if<JsonProblem>(&read)) {
        const std::string at =
            "line " + std::to_string(problem->line) + ", column " + std::to_string(problem->column);
        // Only the last two kinds tell the position; a repeated key is named instead, and excess
        // depth is told by its limit.
        switch (problem->kind) {
        case JsonProblem::Kind::DuplicateKey:
            Report(io, jsonFile, "gives the key \"" + TerminalText(problem->key) + "\" twice in one object");
            break;
        case JsonProblem::Kind::TooDeep:
            Report(
                io, jsonFile,
                "nests deeper than an item set does (" + std::to_string(kMaxJsonDepth) +
                    " levels): nothing is written"
            );
            break;
        case JsonProblem::Kind::NumberTooLarge:
            Report(io, jsonFile, "holds a number too large to read at " + at);
            break;
        case JsonProblem::Kind::Malformed:
            Report(io, jsonFile, "is not JSON: it goes wrong at " + at);
            break;
        }
        return kUsageError;
    }
    Json json = std::move(std::get<Json>(read));
    // A dump holds one item set per file; one of them may be applied.
    if (json.is_array()) {
        // An empty array is refused here as well, with "holds 0 item sets".
        if (json.size() != 1) {
            Report(io, jsonFile, "holds " + std::to_string(json.size()) + " item sets: apply takes one");
            return kUsageError;
        }
        // The element lives inside the array being replaced, so it is copied into a temporary
        // before the assignment.
        json = Json(json[0]);
    }
    FileChangeLock lock;
    const auto image = LoadForWriting(io, file, options, lock);
    if (!image) return IsStandardStream(file) ? kUsageError : kFileFailed;
    // A full copy, kept to tell after the merge whether any byte changed.
    const CharacterImage before = *image;
    // Whatever was already put into the image when an error turns up is dropped with it, because
    // the return comes before Save.
    if (auto error = ImageFromJson(*image, json, options.raw)) {
        Report(io, jsonFile, TerminalText(*error));
        return kUsageError; // nothing is written
    }
    if (image->AllBytes() == before.AllBytes()) return kDone; // nothing changes: nothing is written
    return Save(io, file, *image, options) ? kDone : kFileFailed;
}

namespace {

// What a name matched, or null after saying why nothing did.
template <class T>
const T* Chosen(Output io, const std::string& what, const std::string& given, const NameMatch<T>& match) {
    // The outcomes are tested in order: a match, then a stated reason, and last a list of
    // candidates for a name that fits none or several. A null result therefore means the user has
    // been told, and callers only return their exit code.
    if (match.found) return match.found;
    if (match.why)
        io.err << "quillmarrow-cli: " << TerminalText(Utf8FromCp1252(EnglishWords(*match.why))) << '\n';
    else
        ReportCandidates(io, what, given, match.candidates);
    return nullptr;
}

// Null means either that no affix was asked for or that the choice failed; failed tells the two
// apart. It is only ever set, never cleared, so one flag can serve the prefix and the suffix call.
// The lists are drawn up for the highest item level, so the requested level plays no part here.
const Affix* ChooseAffixAnyLevel(
    Output io, bool prefix, const std::string& given, const BaseItem& base, bool staffSpell, bool& failed
) {
    if (given.empty()) return nullptr;
    const auto allowed = prefix ? AllowedPrefixes(base, kHighestItemLevel, staffSpell)
                                : AllowedSuffixes(base, kHighestItemLevel, staffSpell, nullptr);
    // With nothing allowed there would be no candidates to offer, so this case gets a message of
    // its own.
    if (allowed.empty()) {
        failed = true;
        io.err << "quillmarrow-cli: " << (prefix ? "prefix" : "suffix") << " \"" << TerminalText(given)
               << "\" cannot be given: " << TerminalText(TrimmedName(base.gameName)) << " carries no "
               << (prefix ? "prefix" : "suffix")
               << " (affixes come on weapons, staves, armour, shields and jewellery)\n";
        return nullptr;
    }
    const Affix* chosen = Chosen(io, prefix ? "prefix" : "suffix", given, MatchAffix(given, allowed));
    // Keeps a failure from an earlier call with the same flag.
    failed = failed || !chosen;
    return chosen;
}

} // namespace

namespace {

// new --find-seed: the seeds searched until the game makes the item asked for, which is written.
int NewItemBySeedSearch(
    Output io, const std::string& file, const SlotRef& slot, const NewItemRequest& request,
    const Options& options
) {
    SeedWish wish;
    const auto source = std::find_if(kSeedSources.begin(), kSeedSources.end(), [&](const SeedSource& s) {
        return s.word == request.source;
    });
    // The words accepted are listed from the same table that is searched, so a new source needs no
    // change here.
    if (source == kSeedSources.end()) {
        io.err << "quillmarrow-cli: --source takes";
        for (const SeedSource& s : kSeedSources) io.err << ' ' << s.word;
        io.err << ", not \"" << TerminalText(request.source) << "\"\n";
        return kUsageError;
    }
    wish.source = source->source;
    wish.level = request.level;
    wish.mode = request.multiplayer ? GameMode::Multiplayer : GameMode::SinglePlayer;
    // Unlike the affixes, spells and uniques below, the base item is matched against the requested
    // level.
    wish.base = Chosen(io, "base item", request.base, MatchBase(request.base, request.level));
    if (!wish.base) return kUsageError;
    if (const auto misplaced = SlotProblem(slot, *wish.base)) {
        io.err << "quillmarrow-cli: " << TerminalText(Utf8FromCp1252(EnglishWords(*misplaced))) << '\n';
        return kUsageError;
    }
    // Without a spell in the request, wish.spell keeps its default.
    if (!request.spell.empty()) {
        const auto spells = AllowedSpells(*wish.base, kHighestItemLevel);
        const Spell* spell = Chosen(io, "spell", request.spell, MatchSpell(request.spell, spells));
        if (!spell) return kUsageError;
        wish.spell = spell->number;
    }
    bool failed = false;
    // Here the base's kind alone decides, whether or not a spell was asked for; NewItem asks
    // IsChargedStaff about the spell chosen.
    const bool staff = wish.base->kind == ItemKind::Staff;
    // Both affixes are looked up before failed is tested, so two wrong names are reported in one
    // run.
    wish.prefix = ChooseAffixAnyLevel(io, true, request.prefix, *wish.base, staff, failed);
    wish.suffix = ChooseAffixAnyLevel(io, false, request.suffix, *wish.base, staff, failed);
    if (failed) return kUsageError;
    if (!request.unique.empty()) {
        wish.unique = Chosen(
            io, "unique item", request.unique,
            MatchUnique(request.unique, AllowedUniques(*wish.base, kHighestItemLevel))
        );
        if (!wish.unique) return kUsageError;
    }
    for (const std::string& least : request.atLeast) {
        const auto equals = least.find('=');
        // Without an equals sign substr takes the whole text as the name; value is then empty, and
        // the test below refuses the entry.
        const std::string name = least.substr(0, equals);
        // Text and opaque fields are passed over, since a least value has a meaning only for
        // numbers.
        const auto field = std::find_if(kItemFields.begin(), kItemFields.end(), [&](const FieldDesc& f) {
            return f.name == name && f.kind != FieldKind::Text && f.kind != FieldKind::Opaque;
        });
        const auto value =
            equals == std::string::npos ? std::nullopt : WholeNumberOf(least.substr(equals + 1));
        if (field == kItemFields.end() || !value) {
            io.err
                << "quillmarrow-cli: --at-least takes FIELD=N with a number field of the record (show lists "
                   "them), not \""
                << TerminalText(least) << "\"\n";
            return kUsageError;
        }
        // Entries are appended without a test for repeats: a field given twice yields two
        // conditions.
        wish.atLeast.emplace_back(field->field, *value);
    }
    // The finished wish is judged before the search starts, which may otherwise run through every
    // seed up to the bound.
    if (const auto problem = SeedWishProblem(wish)) {
        io.err << "quillmarrow-cli: " << TerminalText(Utf8FromCp1252(EnglishWords(*problem))) << '\n';
        return kUsageError;
    }

    // Seeds from a random one on, so that two searches give two items; progress on standard error.
    std::random_device device;
    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    // Progress rewrites one line with carriage returns, which suits a terminal but would fill a
    // redirected log.
    const bool shown = StandardErrorIsTerminal();
    // Zero means no limit was given, and the bound is then kEverySeed.
    const std::uint64_t bound = request.maxSeeds > 0 ? request.maxSeeds : kEverySeed;
    const SeedSearchResult found = FindSeed(wish, device(), bound, [&](std::uint64_t tried) {
        // Multiplying before dividing keeps the whole-number percentage: 500 of 2000 gives 50000 /
        // 2000 = 25, where 500 / 2000 alone would be 0.
        if (shown)
            io.err << "\rquillmarrow-cli: seeds tried: " << tried << " (" << (100 * tried / bound) << " %)"
                   << std::flush;
        // False stops the search. A time limit of zero or less never does, and the clock is read
        // only when the search reports, so it may run a little past the limit.
        return request.timeLimit <= 0 || seconds() < request.timeLimit;
    });
    // Blanks out the progress line. With a ten-digit count and 100 % it is 48 characters long, so
    // 60 spaces cover it.
    if (shown) io.err << "\r" << std::string(60, ' ') << '\r';
    // Two endings come here, a search cut short and one that ran out of seeds. The character file
    // has not been opened yet.
    if (!found.seed) {
        io.err << "quillmarrow-cli: "
               << EnglishWords(
                      Say(found.stopped ? MessageId::SeedSearchStopped : MessageId::SeedNotFound,
                          {Value(std::to_string(found.tried))})
                  )
               << (found.stopped ? " (--time-limit): none of them makes such an item" : "")
               << "; nothing was written\n";
        return kNotFound;
    }
    // Sent to the error stream, so the regular output holds only the item's description and stays
    // valid JSON when that is asked for.
    io.err << "quillmarrow-cli: seed " << *found.seed << " (create info " << CreateInfoFor(wish)
           << ") found; seeds tried: " << found.tried << "\n";
    return WriteNewItem(io, file, slot, found.record, options);
}

} // namespace

// Picks one of three ways to make an item: from a given seed, by searching for a seed, or from a
// design put together here. A given seed wins over a search when both are requested, and neither
// of those two ways reaches the checks of roll and level below.
int NewItem(
    Output io, const std::string& file, const std::string& slotName, const NewItemRequest& request,
    const Options& options
) {
    const auto slot = Slot(io, slotName);
    if (!slot) return kUsageError;
    if (!request.seed.empty()) return NewItemFromSeed(io, file, *slot, request, options);
    if (request.findSeed) return NewItemBySeedSearch(io, file, *slot, request, options);
    // An unknown word also ends up as Max, but the test that follows refuses it before roll is
    // used.
    const RollChoice roll = request.roll == "min"      ? RollChoice::Min
                            : request.roll == "mid"    ? RollChoice::Mid
                            : request.roll == "random" ? RollChoice::Random
                                                       : RollChoice::Max;
    if (request.roll != "min" && request.roll != "mid" && request.roll != "random" && request.roll != "max") {
        io.err << "quillmarrow-cli: --roll takes max, min, mid or random, not \""
               << TerminalText(request.roll) << "\"\n";
        return kUsageError;
    }
    // Zero is let through: it stands for no level chosen, and the lowest one that fits the design
    // is filled in further down.
    if (request.level < 0 || request.level > kHighestItemLevel) {
        io.err << "quillmarrow-cli: --level takes 1..63\n";
        return kUsageError;
    }
    const BaseItem* base = Chosen(io, "base item", request.base, MatchBase(request.base, request.level));
    if (!base) return kUsageError;
    if (const auto misplaced = SlotProblem(*slot, *base)) {
        io.err << "quillmarrow-cli: " << TerminalText(Utf8FromCp1252(EnglishWords(*misplaced))) << '\n';
        return kUsageError;
    }

    // The order of the steps matters: the spell decides staffSpell, staffSpell decides which
    // affixes are allowed, and the level can be worked out only from the finished design.
    ItemDesign d;
    d.classCode = base->classCode;
    d.identified = !request.unidentified;
    if (!request.spell.empty()) {
        const auto spells = AllowedSpells(*base, kHighestItemLevel);
        if (spells.empty()) {
            io.err << "quillmarrow-cli: spell \"" << TerminalText(request.spell)
                   << "\" cannot be given: " << TerminalText(TrimmedName(base->gameName))
                   << " carries no spell (a spell needs a staff or a book)\n";
            return kUsageError;
        }
        const Spell* spell = Chosen(io, "spell", request.spell, MatchSpell(request.spell, spells));
        if (!spell) return kUsageError;
        d.spell = spell->number;
    }
    const bool staffSpell = IsChargedStaff(*base, d.spell);
    bool failed = false;
    // A unique item and affixes exclude each other, so an affix given along with it is an error,
    // not something to drop quietly.
    if (!request.unique.empty()) {
        if (!request.prefix.empty() || !request.suffix.empty()) {
            io.err << "quillmarrow-cli: a unique item takes no prefix or suffix\n";
            return kUsageError;
        }
        const auto uniques = AllowedUniques(*base, kHighestItemLevel);
        const auto match = MatchUnique(request.unique, uniques);
        // Only when the list is empty and the match gives no reason of its own; otherwise Chosen
        // explains the failure below.
        if (!match.found && !match.why && uniques.empty()) {
            io.err << "quillmarrow-cli: the game makes no unique item on a " << base->gameName << '\n';
            return kUsageError;
        }
        d.unique = Chosen(io, "unique item", request.unique, match);
        if (!d.unique) return kUsageError;
        d.quality = ItemQuality::Unique;
    } else {
        d.prefix = ChooseAffixAnyLevel(io, true, request.prefix, *base, staffSpell, failed);
        d.suffix = ChooseAffixAnyLevel(io, false, request.suffix, *base, staffSpell, failed);
        if (failed) return kUsageError;
        // A staff with a spell is magic even without an affix. If none of the three holds, the
        // quality stays at the design's default.
        if (d.prefix || d.suffix || staffSpell) d.quality = ItemQuality::Magic;
    }
    // A spell number of 0 means that none was chosen.
    if (base->kind == ItemKind::Book && d.spell == 0) {
        io.err << "quillmarrow-cli: a book needs --spell\n";
        return kUsageError;
    }
    // Must come after the spell, affixes and unique are set, because LowestLevelFor reads them
    // from the design. A requested 12 stays 12 and is then judged by DesignProblem.
    d.level = request.level > 0 ? request.level : LowestLevelFor(d);
    if (const auto problem = DesignProblem(d)) {
        io.err << "quillmarrow-cli: " << TerminalText(Utf8FromCp1252(EnglishWords(*problem))) << '\n';
        return kUsageError;
    }
    std::random_device device;
    std::mt19937 random(device());
    // The generator yields 32 bits at a time, so the cast loses nothing. The random rolls below
    // draw on from the same generator.
    d.seed = static_cast<std::uint32_t>(random());
    // The distribution includes both ends, hence bound - 1: a bound of 6 gives 0 to 5. The bound
    // must be at least 1, since 0 - 1 would wrap to the largest 32-bit number.
    const ItemBytes item =
        MakeGameItem(d, ChosenRolls(RollsOf(d), roll, [&](std::uint32_t bound) {
                         return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(random);
                     }));

    return WriteNewItem(io, file, *slot, item, options);
}

} // namespace qm::cli
