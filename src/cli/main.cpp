// quillmarrow-cli: every item of every character file from a shell or a script.
#include "cli/commands.h"
#include "model/app_identity.h"
#include "model/file_io.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

// The last of several positional words names the slot.
bool SplitSlot(std::vector<std::string>& words, std::string& slot) {
    if (words.size() < 2) return false;
    slot = words.back();
    words.pop_back();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qm::IgnoreFileSizeSignal();
    std::ios::sync_with_stdio(false);
    using namespace qm::cli;
    CLI::App app{"Reads and edits the items of Diablo trainer character files (.CHA)", "quillmarrow-cli"};
    app.set_version_flag("--version", std::string(qm::kStartCaption));
    app.require_subcommand(1);
    const Output io{std::cout, std::cerr};
    int status = kDone;

    std::vector<std::string> files, words, assignments;
    std::string file, slot, other;
    bool all = false, json = false;

    auto* list = app.add_subcommand("list", "One line for every named slot of each file");
    list->add_option("FILE.CHA", files, "Character files")->required();
    list->add_flag("--all", all, "Empty slots too");
    list->add_flag("--json", json, "As JSON");
    list->callback([&] { status = ListSlots(io, files, all, json); });

    auto* show = app.add_subcommand("show", "Every field of one slot by its name, and what the item does");
    show->add_option("FILE.CHA... SLOT", words, "Character files, then the slot (helm, inv3, belt1, ...)")
        ->required();
    show->add_flag("--json", json, "As JSON");
    show->callback([&] {
        if (!SplitSlot(words, slot)) throw CLI::ValidationError("show", "needs at least one file and a slot");
        status = ShowSlot(io, words, slot, json);
    });

    auto* exportItem = app.add_subcommand("export", "Writes one slot to an item file (format by extension)");
    exportItem->add_option("FILE.CHA", file)->required();
    exportItem->add_option("SLOT", slot)->required();
    exportItem->add_option("OUT", other, "Item file: .ITM, .DID, .MIF, or a bare record for any other")
        ->required();
    exportItem->callback([&] { status = ExportItem(io, file, slot, other); });

    auto* importItem = app.add_subcommand("import", "Reads an item file into one slot (format by extension)");
    importItem->add_option("FILE.CHA", file)->required();
    importItem->add_option("SLOT", slot)->required();
    importItem->add_option("IN", other, "Item file")->required();
    importItem->callback([&] { status = ImportItem(io, file, slot, other); });

    auto* set = app.add_subcommand("set", "Sets fields of one slot by the record's field names");
    set->add_option("FILE.CHA", file)->required();
    set->add_option("SLOT", slot)->required();
    set->add_option("FIELD=VALUE", assignments, "For example FinalItemName=\"Grim Helm\" ReqStrength=40")
        ->required();
    set->callback([&] { status = SetFields(io, file, slot, assignments); });

    auto* dump = app.add_subcommand("dump", "The whole item set of each file as JSON");
    dump->add_option("FILE.CHA", files)->required();
    dump->callback([&] { status = DumpItems(io, files); });

    auto* apply = app.add_subcommand("apply", "Writes an item set from JSON (as dump writes it) into a file");
    apply->add_option("FILE.json", other)->required();
    apply->add_option("FILE.CHA", file)->required();
    apply->callback([&] { status = ApplyItems(io, other, file); });

    auto* diff = app.add_subcommand("diff", "The slots and fields in which two files differ");
    diff->add_option("A.CHA", file)->required();
    diff->add_option("B.CHA", other)->required();
    diff->add_flag("--json", json, "As JSON");
    diff->callback([&] { status = DiffItems(io, file, other, json); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kUsageError;
    }
    std::cout.flush();
    return status;
}
