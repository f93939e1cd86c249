// quillmarrow-cli: every item of every character file from a shell or a script.
#include "cli/commands.h"
#include "exchange/item_files.h"
#include "exchange/utf8_text.h"
#include "items/game_tables.h"
#include "model/app_identity.h"
#include "model/slot_names.h"
#include "platform/file_io.h"
#include "platform/process.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <vector>

namespace {

// The last of several positional words names the slot.
bool SplitSlot(std::vector<std::string>& words, std::string& slot) {
    // At least one file must remain beside the slot, so a single word is refused and left in
    // place. For example, a.CHA b.CHA inv3 leaves the two files in words and puts inv3 in slot.
    if (words.size() < 2) return false;
    slot = words.back();
    words.pop_back();
    return true;
}

// An option given with an empty value is a mistake, not a request for the default.
const CLI::Validator kNotEmpty(
    [](std::string& value) { return value.empty() ? std::string("must not be empty") : std::string(); },
    "TEXT"
);

// Shown as the footer of the program's help. The numbers are those of ExitStatus in commands.h,
// where 3 has several names, so a change there has to be made here too.
constexpr const char* kExitStatus =
    "Exit status: 0 done; 1 a file could not be read or written (standard output included); 2 a wrong\n"
    "request (a slot, field, value or option that does not exist or fit), when nothing is written;\n"
    "3 the files differ (diff), or the check found an error or a warning (check). \"-\" stands for standard "
    "input, or standard output where a file is written.";

} // namespace

// Each subcommand binds its options to local variables and has a callback that passes them to one
// command function. Parsing fills the variables and runs the callback of the subcommand given,
// which leaves its result in status. The variables are captured by reference, so they must stay in
// main's own scope, where they outlive the parse.
int main(int argc, char** argv) {
    qm::IgnoreWriteSignals();
    // Item files and character files pass through the standard streams byte for byte, and what is
    // printed is UTF-8; the words are UTF-8 too, which PathOf turns back into the system's paths.
    qm::UseBinaryStandardStreams();
    qm::UseUtf8Console();
    // These strings own the characters that argv will point to, so the vector must not grow or
    // change once the pointers are taken.
    std::vector<std::string> programWords = qm::ProgramArguments(argc, argv);
    std::vector<char*> utf8Argv;
    for (std::string& word : programWords) utf8Argv.push_back(word.data());
    // The language ends argv with a null pointer that argc does not count; argc is therefore taken
    // from programWords, which lacks this extra entry.
    utf8Argv.push_back(nullptr);
    argc = static_cast<int>(programWords.size());
    argv = utf8Argv.data();
    // This has to come before the first input or output on the standard streams. Afterwards
    // std::cout and C's stdout no longer share a buffer, so mixing the two could put output out of
    // order.
    std::ios::sync_with_stdio(false);
    using namespace qm::cli;
    CLI::App app{"Reads and edits the items of Diablo trainer character files (.CHA)", "quillmarrow-cli"};
    // CLI11 answers this flag by throwing CallForVersion, which has its own handler below.
    app.set_version_flag(
        "--version", std::string(qm::kStartCaption) + ", version " + std::string(qm::kVersion)
    );
    // Exactly one subcommand has to be given. Without one the parse throws a ParseError, so the
    // program ends with a usage error and not with the initial kDone.
    app.require_subcommand(1);
    app.footer(kExitStatus);
    // A name such as /home/a.CHA is a file, never a Windows-style option.
    app.allow_windows_style_options(false);
    const Output io{std::cout, std::cerr, std::cin};
    int status = kDone;

    // The subcommands share these variables, which is possible because only one of them runs. The
    // meaning of other depends on the command: the item file for export and import, the JSON file
    // for apply, the second character file for diff.
    std::vector<std::string> files, words, assignments;
    std::string file, slot, other;
    Options options;
    const auto addJson = [&](CLI::App* command) {
        command->add_flag("--json", options.json, "As one JSON array of objects, each with its \"file\"");
        command->add_flag(
            "--jsonl", options.jsonl, "As JSON, one object a line, written as each file is read"
        );
    };

    auto* list = app.add_subcommand("list", "One line for every named slot of each file");
    list->add_option("FILE.CHA", files, "Character files (\"-\": standard input)")->required();
    list->add_flag("--all", options.all, "Empty slots too");
    addJson(list);
    // The callback runs inside app.parse, after the options have been stored, so it sees the
    // values given and anything it throws reaches the handlers around the parse.
    list->callback([&] { status = ListSlots(io, files, options); });

    auto* show = app.add_subcommand("show", "Every field of one slot by its name, and what the item does");
    // A positional that takes many words leaves none for a second one, so files and slot arrive in
    // one list and SplitSlot separates them afterwards.
    show->add_option(
            "FILE.CHA... SLOT", words,
            "One or more character files, then one slot (helm, inv3, belt1, ...); for several slots, run "
            "show again"
    )
        ->required();
    addJson(show);
    show->add_flag(
        "--game-units", options.gameUnits,
        "AddToMana and AddToHP in points, LightRadius in percent, as the game shows them (stored: 64 times "
        "the points, steps of 10 percent)"
    );
    // With show a.CHA helm inv3, SplitSlot takes inv3 and leaves a.CHA and helm. As helm is a slot
    // name and no such file exists, the request is refused; a file really called helm would be
    // read.
    show->callback([&] {
        // A ValidationError is one of CLI11's parse errors, so throwing it from a callback ends in
        // the ParseError handler below, with exit 2.
        if (!SplitSlot(words, slot)) throw CLI::ValidationError("show", "needs at least one file and a slot");
        // One slot, after the files: a second slot name would be read as a file.
        for (const std::string& word : words)
            if (qm::FindSlot(word) && !std::filesystem::exists(qm::cli::PathOf(word)))
                throw CLI::ValidationError(
                    "show", "\"" + qm::TerminalText(word) +
                                "\" is a slot, not a file: show takes files, then one slot"
                );
        status = ShowSlot(io, words, slot, options);
    });

    // The formats and the kinds as their tables hold them.
    std::string formats;
    // The help text is built from the table, so a format added there shows up here. substr(1)
    // drops the extension's first character, the dot, to leave the name that --format takes; a
    // format with an empty header is marked as a bare record.
    for (const qm::ItemFileFormat& f : qm::kItemFileFormats) {
        if (!formats.empty()) formats += ", ";
        formats += f.extension.substr(1);
        if (f.header.empty()) formats += " (a bare record)";
    }
    std::string kinds;
    for (const qm::ItemKindName& k : qm::kItemKindNames)
        kinds += (kinds.empty() ? "" : ", ") + std::string(k.name);
    const std::string formatHelp =
        "Item file format: " + formats + "; by default the file's extension, and a bare record for \"-\"";
    auto* exportItem = app.add_subcommand("export", "Writes one slot to an item file (format by extension)");
    exportItem->add_option("FILE.CHA", file)->required();
    exportItem->add_option("SLOT", slot)->required();
    exportItem->add_option("OUT", other, "Item file (\"-\": standard output), of a format below")->required();
    // An empty format means "go by the extension" to the commands, and import's test for an .ITM
    // header on standard input relies on that too. Refusing --format "" keeps it from passing as
    // if the option had not been given.
    exportItem->add_option("--format", options.format, formatHelp)->check(kNotEmpty);
    // All commands share options.force, but what it permits differs: here an existing item file,
    // elsewhere a character file of another size, and for move an item with findings going into
    // the multiplayer stash.
    exportItem->add_flag(
        "--force", options.force, "Write over an existing item file (never over a character file)"
    );
    exportItem->callback([&] { status = ExportItem(io, file, slot, other, options); });

    const char* forceHelp = "Write into a file that is not exactly 21064 bytes, as a character file is";
    const char* backupHelp = "Keep the file as it was as FILE.CHA.bak before writing into it";
    auto* importItem = app.add_subcommand("import", "Reads an item file into one slot (format by extension)");
    importItem->add_option("FILE.CHA", file)->required();
    importItem->add_option("SLOT", slot)->required();
    importItem->add_option("IN", other, "Item file (\"-\": standard input)")->required();
    importItem->add_option("--format", options.format, formatHelp)->check(kNotEmpty);
    importItem->add_flag("--force", options.force, forceHelp);
    importItem->add_flag("--backup", options.backup, backupHelp);
    importItem->callback([&] { status = ImportItem(io, file, slot, other, options); });

    const char* rawHelp =
        "Allow any value the field's bytes hold, not only the values the editor's panel keeps";
    auto* set = app.add_subcommand(
        "set",
        "Sets fields of one slot by the record's field names. Values are stored as they are: AddToMana and "
        "AddToHP hold 64 times the points, LightRadius steps of 10 percent (show --game-units)"
    );
    set->add_option("FILE.CHA", file)->required();
    set->add_option("SLOT", slot)->required();
    // Takes all the words after the slot, so one run can set several fields in one go; at least
    // one is required.
    set->add_option("FIELD=VALUE", assignments, "For example FinalItemName=\"Grim Helm\" ReqStrength=40")
        ->required();
    set->add_flag("--raw", options.raw, rawHelp);
    set->add_flag("--force", options.force, forceHelp);
    set->add_flag("--backup", options.backup, backupHelp);
    set->callback([&] { status = SetFields(io, file, slot, assignments, options); });

    auto* dump = app.add_subcommand("dump", "The whole item set of each file as JSON, streamed");
    dump->add_option("FILE.CHA", files, "Character files (\"-\": standard input)")->required();
    // Only --jsonl is offered, not addJson's pair, because dump writes JSON in any case and the
    // flag merely picks its layout.
    dump->add_flag("--jsonl", options.jsonl, "One object a line");
    dump->callback([&] { status = DumpItems(io, files, options); });

    auto* apply = app.add_subcommand("apply", "Writes an item set from JSON (as dump writes it) into a file");
    // The JSON comes first on the command line but is bound to other, so that file is the one
    // written into, as with import, set and new.
    apply->add_option("FILE.json", other, "The item set (\"-\": standard input)")->required();
    apply->add_option("FILE.CHA", file)->required();
    apply->add_flag("--raw", options.raw, rawHelp);
    apply->add_flag("--force", options.force, forceHelp);
    apply->add_flag("--backup", options.backup, backupHelp);
    apply->callback([&] { status = ApplyItems(io, other, file, options); });

    auto* diff = app.add_subcommand(
        "diff", "The regions, slots and fields in which two files differ; exit 3 when they differ, 0 when not"
    );
    diff->add_option("A.CHA", file)->required();
    diff->add_option("B.CHA", other)->required();
    addJson(diff);
    // Both 0 and 3 are regular results of a comparison; a script has to tell 3 from 1 and 2, which
    // mean that no comparison was completed.
    diff->callback([&] { status = DiffItems(io, file, other, options); });

    auto* check = app.add_subcommand(
        "check", "Whether the game (1.09) could have made every item: errors, warnings and notes by slot; "
                 "exit 3 when an "
                 "error or a warning is found"
    );
    check->add_option("FILE.CHA", files, "Character files (\"-\": standard input)")->required();
    addJson(check);
    check->callback([&] { status = CheckItems(io, files, options); });

    FindRequest findRequest;
    auto* find = app.add_subcommand(
        "find", "Every item of the character and item files under the paths (folders searched through) that "
                "matches; exit 3 when none does"
    );
    // Not marked as required: without a PATH the list stays empty and is handed to FindItems like
    // that.
    find->add_option("PATH", files, "Files and folders (default: the working folder)");
    // An empty value would match every item: a search names something.
    const CLI::Validator notEmpty(
        [](std::string& value) {
            // CLI11 takes the returned text as the reason for a refusal, and an empty text as
            // acceptance.
            return value.empty() ? std::string("takes a value, not nothing") : std::string();
        },
        "TEXT"
    );
    find->add_option("--name", findRequest.name, "A part of the item's name")->check(notEmpty);
    find->add_option("--base", findRequest.base, "A base item, by its name")->check(notEmpty);
    find->add_option("--quality", findRequest.quality, "normal, magic or unique");
    find->add_option(
            "--affix", findRequest.affix, "A prefix or suffix, by its word (\"haste\" or \"of haste\")"
    )
        ->check(notEmpty);
    find->add_option("--unique", findRequest.unique, "A unique item, by its name")->check(notEmpty);
    find->add_option("--kind", findRequest.kind, kinds);
    find->add_option("--finding", findRequest.finding, "error, warning or note");
    addJson(find);
    find->callback([&] { status = FindItems(io, files, findRequest, options); });

    MoveRequest moveRequest;
    // The move has two ends: file and slot hold where the item comes from, and these hold where it
    // goes.
    std::string toFile, toSlot;
    auto* move = app.add_subcommand(
        "move",
        "Moves an item into another character (or another slot of the same): into a body or belt slot, "
        "or without one into the first free place of the inventory. The game's stash.sv takes and gives "
        "items too: its slots are sp1.. and mp1..; TO-SLOT sp or mp puts an item into that stash as the "
        "game does"
    );
    move->add_option("FROM.CHA", file)->required();
    move->add_option("SLOT", slot)->required();
    move->add_option("TO.CHA", toFile)->required();
    // When left out, toSlot stays empty, which is how MoveItem is asked for the first free place
    // in the inventory.
    move->add_option(
        "TO-SLOT", toSlot,
        "A body or belt slot (default: the inventory's first free place); sp or mp into a stash.sv"
    );
    move->add_flag("--copy", moveRequest.copy, "Leave the item where it was as well");
    move->add_flag("--replace", moveRequest.replace, "Put the item over one in the slot it goes to");
    move->add_flag("--backup", options.backup, backupHelp);
    move->add_flag(
        "--force", options.force,
        "Into the multiplayer stash all the same where the check finds an error or warning"
    );
    move->callback([&] { status = MoveItem(io, file, slot, toFile, toSlot, moveRequest, options); });

    // The fields start with the defaults from NewItemRequest, such as "max" for roll and 0 for
    // level, and keep them when their option is not given. The values alone therefore don't show
    // whether the user chose them.
    NewItemRequest request;
    auto* newItem = app.add_subcommand(
        "new",
        "Makes an item as the game makes it, from its tables, into one slot (what was there is replaced)"
    );
    newItem->add_option("FILE.CHA", file)->required();
    newItem->add_option("SLOT", slot)->required();
    // The pointers to this and some later options are kept for the rules further down: excludes()
    // forbids pairs, and count() tells an option that was given from one left at its default.
    auto* baseOption =
        newItem->add_option("--base", request.base, "The base item: its name (\"Great Helm\") or class code");
    newItem->add_option("--prefix", request.prefix, "A prefix by its word (\"King's\")");
    newItem->add_option("--suffix", request.suffix, "A suffix by its word (\"haste\" for \"of haste\")");
    newItem->add_option("--unique", request.unique, "A unique item made on the base: its name or code");
    newItem->add_option(
        "--spell", request.spell, "A staff's charged spell or a book's spell: its name or number"
    );
    newItem->add_option(
        "--roll", request.roll, "Every value the game draws at its max (the default), min, mid or random"
    );
    auto* levelOption = newItem->add_option(
        "--level", request.level, "The item level, 1..63 (default: the lowest the choices need)"
    );
    newItem->add_flag("--unidentified", request.unidentified, "Not identified yet");
    auto* seedOption = newItem->add_option(
        "--seed", request.seed,
        "Instead of the choices: the item the game makes from this seed (0x.. for hex)"
    );
    auto* createInfoOption = newItem->add_option(
        "--create-info", request.createInfo, "With --seed: where the game made it (the record's ControlCode)"
    );
    auto* indexOption =
        newItem->add_option("--index", request.index, "With --seed: the base item's class code");
    newItem->add_flag(
        "--multiplayer", request.multiplayer, "With --seed: as a game of several players makes it"
    );
    auto* findSeedOption = newItem->add_flag(
        "--find-seed", request.findSeed,
        "Search the seeds for the item the game makes with the choices asked, from --source at --level"
    );
    auto* sourceOption = newItem->add_option(
        "--source", request.source,
        "With --find-seed: where the game makes it: monster, unique-monster, smith, premium, wirt, adria "
        "or pepin"
    );
    newItem->add_option(
        "--at-least", request.atLeast, "With --find-seed: FIELD=N, a value at least this (repeatable)"
    );
    // A limit of 0 stands for no limit. The field has 64 bits because the full number of seeds,
    // 2^32 = 4294967296, is one more than an unsigned 32-bit number can hold.
    newItem->add_option(
        "--max-seeds", request.maxSeeds, "With --find-seed: try at most this many seeds (default: all 2^32)"
    );
    newItem->add_option(
        "--time-limit", request.timeLimit, "With --find-seed: stop after this many seconds (default: none)"
    );
    // A seed makes every choice itself.
    seedOption->excludes(baseOption);
    // One option supplies a seed and the other looks for one. CLI11 applies an exclusion in both
    // directions and refuses the pair while parsing, before the callback runs.
    seedOption->excludes(findSeedOption);
    // Exclusion goes by whether an option was given, not by its value: --find-seed --roll max is
    // refused although max is the default. get_option throws for a name that has not been added,
    // so both loops must stay below the add_option and add_flag calls.
    for (const char* choice : {"--roll", "--unidentified", "--create-info", "--index"})
        findSeedOption->excludes(newItem->get_option(choice));
    // --level is in this list but not in the one above, since a search needs a level while a given
    // seed does not take one.
    for (const char* choice :
         {"--prefix", "--suffix", "--unique", "--spell", "--roll", "--level", "--unidentified"})
        seedOption->excludes(newItem->get_option(choice));
    newItem->add_flag("--json", options.json, "The new record as JSON");
    newItem->add_flag("--force", options.force, forceHelp);
    newItem->add_flag("--backup", options.backup, backupHelp);
    newItem->footer(
        "Names are matched without regard to case; an unknown or ambiguous name lists the candidates."
    );
    // These are the rules that excludes() cannot express: ranges, and options that need each
    // other. They all come before NewItem, so a refused combination touches no file, and the first
    // rule broken is the one reported. For --level 64 the message reads "--level: takes 1..63".
    newItem->callback([&] {
        // A level given is one of the game's, never a way to ask for the default.
        if (levelOption->count() > 0 && (request.level < 1 || request.level > 63))
            throw CLI::ValidationError("--level", "takes 1..63");
        // A seed alone does not determine an item: the creation info and the base item's index
        // have to come with it, and one of the two is not enough.
        if (seedOption->count() > 0 && (createInfoOption->count() == 0 || indexOption->count() == 0))
            throw CLI::ValidationError("--seed", "needs --create-info and --index");
        // For a search the level has to be given outright; the default of 0, the lowest level the
        // choices need, is not accepted here.
        if (request.findSeed &&
            (sourceOption->count() == 0 || levelOption->count() == 0 || baseOption->count() == 0))
            throw CLI::ValidationError("--find-seed", "needs --base, --source and --level");
        // Without a search these two would have no effect, so they are refused rather than
        // silently ignored.
        if (!request.findSeed && (sourceOption->count() > 0 || !request.atLeast.empty()))
            throw CLI::ValidationError("--source and --at-least", "go with --find-seed");
        // The same for the options that accompany a seed. The rule is skipped during a search,
        // where --create-info and --index are already excluded, so --multiplayer gets through with
        // either --seed or --find-seed.
        if (seedOption->count() == 0 && !request.findSeed &&
            (createInfoOption->count() > 0 || indexOption->count() > 0 || request.multiplayer))
            throw CLI::ValidationError("--create-info, --index and --multiplayer", "go with --seed");
        // A search without a base was refused above, so this catches the plain request, made from
        // choices, that names no base item.
        if (seedOption->count() == 0 && baseOption->count() == 0)
            throw CLI::ValidationError("--base", "is needed (or --seed with --create-info and --index)");
        status = NewItem(io, file, slot, request, options);
    });

    try {
        // The command itself runs in here through its callback, so the handlers below cover
        // failures of the work as well as mistakes on the command line.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Help and version requests are thrown as kinds of ParseError, so their handlers must
        // stand before that one or they would end as usage errors. app.exit prints the text and
        // returns 0; FinishOutput then makes it 1 if the text could not be written.
        return FinishOutput(io, app.exit(e));
    } catch (const CLI::CallForAllHelp& e) {
        return FinishOutput(io, app.exit(e));
    } catch (const CLI::CallForVersion& e) {
        return FinishOutput(io, app.exit(e));
    } catch (const CLI::ParseError& e) {
        // app.exit is not used for real errors: CLI11's own exit codes start at 100 and would
        // break the 0 to 3 promised in the help.
        io.err << "quillmarrow-cli: " << e.what() << "\nRun with --help for more information.\n";
        return kUsageError;
    } catch (const nlohmann::json::exception& e) {
        // What a command's JSON input did not foresee: a wrong request, and nothing is written.
        io.err << "quillmarrow-cli: " << qm::TerminalText(e.what()) << '\n';
        // This handler must come before the one for std::exception, from which the JSON exceptions
        // derive; there the same failure would end with exit 1.
        return kUsageError;
    } catch (const std::bad_alloc&) {
        // A fixed text is printed because passing the reason through TerminalText would build
        // another string, for which there may be no memory.
        io.err << "quillmarrow-cli: out of memory\n";
        return kFileFailed;
    } catch (const std::exception& e) {
        // Every other failure ends here with its reason, never by an abort: files are written
        // whole or not at all, so nothing half-written is left behind.
        io.err << "quillmarrow-cli: " << qm::TerminalText(e.what()) << '\n';
        // Exit 1 and not 2: what gets this far is treated as a failure of the work, not as a wrong
        // request.
        return kFileFailed;
    }
    // Reached when the parse and the command ended without an exception, including commands that
    // returned a failure status. Output may still be sitting in the stream's buffer, so the exit
    // status is final only after FinishOutput has flushed it.
    return FinishOutput(io, status);
}
