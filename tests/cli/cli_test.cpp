// The command-line program, run as a user runs it: its output, its files and its exit status.
#include "items/game_items.h"
#include "gamedata/archive_layout.h"
#include "saves/game_save.h"
#include "saves/save_cipher.h"
#include "exchange/item_json.h"
#include "exchange/item_files.h"
#include "model/character_image.h"
#include "model/slot_names.h"
#include "platform/file_io.h"
#include "support/made_items.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;
using namespace qm;

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

#ifndef _WIN32
// A word for sh, quoted.
std::string Quote(const std::string& word) {
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
#endif

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const fs::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// How a run is wired: standard input from a file, standard output to another place (then not read
// back; empty for the test's own), and shell words before the command (a ulimit, say).
#ifdef _WIN32
constexpr const char* kNullDevice = "NUL";
#else
constexpr const char* kNullDevice = "/dev/null";
#endif

struct Wiring {
    std::string input = kNullDevice;
    std::string output;
    std::string before;
};

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("qm_cli_" + std::to_string(ProcessNumber()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Path(const std::string& name) const { return dir_ / name; }

#ifdef _WIN32
    static unsigned long ProcessNumber() {
        return ::GetCurrentProcessId();
    }

    // The program started as Windows starts it: one command line of quoted words (the program
    // reads it as Unicode), its standard streams on files.
    static std::wstring Wide(const std::string& utf8) {
        const int n =
            ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
        std::wstring w(static_cast<std::size_t>(n), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
        return w;
    }
    static std::wstring QuoteWindows(const std::wstring& word) {
        std::wstring out = L"\"";
        std::size_t slashes = 0;
        for (wchar_t c : word) {
            if (c == L'\\') {
                ++slashes;
                continue;
            }
            out.append(c == L'"' ? 2 * slashes + 1 : slashes, L'\\');
            slashes = 0;
            out += c;
        }
        out.append(2 * slashes, L'\\');
        return out + L"\"";
    }
    Result Cli(const std::vector<std::string>& words, const Wiring& wiring = Wiring()) const {
        std::wstring command = QuoteWindows(Wide(QUILLMARROW_CLI));
        for (const auto& w : words) command += L" " + QuoteWindows(Wide(w));
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        const auto open = [&](const std::wstring& path, bool write) {
            return ::CreateFileW(
                path.c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                &inherit, write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr
            );
        };
        const fs::path out = wiring.output.empty() ? Path("stdout") : fs::path(Wide(wiring.output));
        STARTUPINFOW start{};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdInput = open(Wide(wiring.input), false);
        start.hStdOutput = open(out.wstring(), true);
        start.hStdError = open(Path("stderr").wstring(), true);
        PROCESS_INFORMATION process{};
        DWORD status = static_cast<DWORD>(-1);
        if (::CreateProcessW(
                nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process
            )) {
            ::WaitForSingleObject(process.hProcess, INFINITE);
            ::GetExitCodeProcess(process.hProcess, &status);
            ::CloseHandle(process.hProcess);
            ::CloseHandle(process.hThread);
        }
        for (HANDLE h : {start.hStdInput, start.hStdOutput, start.hStdError}) ::CloseHandle(h);
        return {
            static_cast<int>(status), wiring.output.empty() ? ReadText(Path("stdout")) : std::string(),
            ReadText(Path("stderr"))};
    }
#else
    static long ProcessNumber() {
        return ::getpid();
    }

    Result Cli(const std::vector<std::string>& words, const Wiring& wiring = Wiring()) const {
        std::string command = wiring.before + Quote(QUILLMARROW_CLI);
        for (const auto& w : words) command += " " + Quote(w);
        const std::string out = wiring.output.empty() ? Path("stdout").string() : wiring.output;
        command += " >" + Quote(out) + " 2>" + Quote(Path("stderr").string()) + " <" + Quote(wiring.input);
        const int raw = std::system(("sh -c " + Quote(command)).c_str());
        return {
            WIFEXITED(raw) ? WEXITSTATUS(raw) : -1,
            wiring.output.empty() ? ReadText(Path("stdout")) : std::string(), ReadText(Path("stderr"))};
    }
#endif

    // A small character: a named helm, two inventory records (the second past the count), a belt potion.
    std::string Hero(const std::string& name = "hero.CHA") const {
        CharacterImage image;
        const auto name_ = [&](std::size_t offset, const char* text) {
            ItemView item = image.Item(offset);
            StoreItemName(item.Name(Field::FinalItemName), text);
            StoreItemName(item.Name(Field::OriginalItemName), text);
        };
        name_(BodySlotOffset(BodySlot::Helm), "Great Helm");
        image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::ArmorClass, 14);
        image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::ClassCode, 54);
        image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::Graphic, 95);
        image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::Identified, 1);
        image.Item(BodySlotOffset(BodySlot::Helm)).Set(Field::PlusStrength, 300);
        name_(InventoryOffset(1), "Short Bow");
        name_(InventoryOffset(2), "Old Axe");
        name_(BeltOffset(1), "Potion of Healing");
        image.SetInventoryCount(1);
        image.WriteHeader();
        WriteBytes(Path(name), image.AllBytes().data(), kImageSize);
        return Path(name).string();
    }

    fs::path dir_;
};

TEST_F(CliTest, ListShowsNamedSlotsWithClassPictureAndOldGhosts) {
    const Result run = Cli({"list", Hero()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(
        run.out, "helm       Great Helm                class    54  picture  95\n"
                 "inv1       Short Bow                 class     0  picture   0\n"
                 "inv2       Old Axe                   class     0  picture   0  old ghost\n"
                 "belt1      Potion of Healing         class     0  picture   0\n"
    );
    const Result all = Cli({"list", "--all", Hero()});
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 55);
    const auto json = Json::parse(Cli({"list", "--json", Hero()}).out);
    ASSERT_TRUE(json.is_array());
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0]["file"], Path("hero.CHA").string());
    EXPECT_EQ(json[0]["slots"].size(), 4u);
    EXPECT_EQ(json[0]["slots"][2]["slot"], "inv2");
    EXPECT_EQ(json[0]["slots"][2]["oldGhost"], true);
    // Many files in one call, each under its name.
    const Result two = Cli({"list", Hero("a.CHA"), Hero("b.CHA")});
    EXPECT_NE(two.out.find("a.CHA:\nhelm"), std::string::npos);
    EXPECT_NE(two.out.find("b.CHA:\nhelm"), std::string::npos);
}

TEST_F(CliTest, ShowPrintsEveryFieldAndWhatTheItemDoes) {
    const Result run = Cli({"show", Hero(), "helm"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("FinalItemName:            \"Great Helm\"\n"), std::string::npos);
    EXPECT_NE(run.out.find("ArmorClass:               14\n"), std::string::npos);
    EXPECT_NE(run.out.find("Hueco:                    000000000000\n"), std::string::npos);
    // Described as stored, as the window describes it: a value beyond the panel's bounds is marked.
    EXPECT_NE(
        run.out.find(
            "What it does:\n  Cape \u2014 normal cape, item level 0\n  Named \"Great Helm\"\n  Armor: 14\n"
            "  +300 to strength (outside the editor's -255..255)\n"
        ),
        std::string::npos
    ) << run.out;
    const auto json = Json::parse(Cli({"show", "--json", Hero(), "helm"}).out);
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0]["fields"]["ClassCode"], 54);
    EXPECT_EQ(json[0]["fields"]["FinalItemName"]["text"], "Great Helm");
    EXPECT_EQ(json[0]["summary"][0], "Cape \u2014 normal cape, item level 0"); // class code 54
    EXPECT_EQ(json[0]["summary"][2], "Armor: 14");
}

TEST_F(CliTest, ExportThenImportCarriesTheRecordByExtension) {
    const std::string hero = Hero();
    for (const char* extension : {"ITM", "did", "MIF", "DIE", "bin"}) {
        const std::string item = Path(std::string("helm.") + extension).string();
        ASSERT_EQ(Cli({"export", hero, "helm", item}).status, 0);
        const auto& format = ItemFileFormatFor(item);
        EXPECT_EQ(fs::file_size(item), format.header.size() + kItemSize) << extension;
        ASSERT_EQ(Cli({"import", hero, "belt8", item}).status, 0);
        const Result shown = Cli({"show", hero, "belt8"});
        EXPECT_NE(shown.out.find("\"Great Helm\""), std::string::npos) << extension;
    }
}

TEST_F(CliTest, SetWritesFieldsAndRefusesMisfitsWritingNothing) {
    const std::string hero = Hero();
    ASSERT_EQ(
        Cli({"set", hero, "inv1", "FinalItemName=Grim Bow", "ReqDexterity=40", "ArmorClass=-3"}).status, 0
    );
    const auto json = Json::parse(Cli({"show", "--json", hero, "inv1"}).out)[0];
    EXPECT_EQ(json["fields"]["FinalItemName"]["text"], "Grim Bow");
    EXPECT_EQ(json["fields"]["ReqDexterity"], 40);
    EXPECT_EQ(json["fields"]["ArmorClass"], -3);

    const std::string before = ReadText(hero);
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"set", hero, "inv1", "ReqStrength=40", "ReqDexterity=256"},
         2,
         "inv1: ReqDexterity is 1 byte, from 0 to 255: 256 does not fit"},
        {{"set", hero, "inv1", "MinDamage=-2147483649"},
         2,
         "MinDamage is 4 bytes, from -2147483648 to 2147483647"},
        {{"set", hero, "inv1", "Hueco=00ff"}, 2, "Hueco holds 6 bytes, written as 12 hex digits"},
        {{"set", hero, "inv1", "Sharpness=3"}, 2, "the record has no field \"Sharpness\""},
        {{"set", hero, "inv41", "ReqMagic=3"}, 2, "no slot is called \"inv41\""},
        {{"set", hero, "inv1", "ReqMagic"}, 2, "is not FIELD=VALUE"},
        {{"set", Path("missing.CHA").string(), "inv1", "ReqMagic=1"}, 1, "missing.CHA: File not found."},
        {{"frobnicate"}, 2, "A subcommand is required"},
        {{"list"}, 2, "FILE.CHA is required"},
    };
    for (const Case& c : cases) {
        const Result run = Cli(c.words);
        EXPECT_EQ(run.status, c.status) << c.words.back() << "\n" << run.err;
        ASSERT_FALSE(c.message.empty());
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(ReadText(hero), before) << c.words.back();
    }
    // A file shorter than a character is an error; one longer is read up to its image.
    WriteBytes(Path("short.CHA"), before.data(), kImageSize - 1);
    EXPECT_EQ(Cli({"list", Path("short.CHA").string()}).status, 1);
    const std::string longer = before + "tail";
    WriteBytes(Path("long.CHA"), longer.data(), longer.size());
    EXPECT_EQ(Cli({"list", Path("long.CHA").string()}).status, 0);
}

TEST_F(CliTest, DumpThenApplyLeavesRandomFilesByteIdentical) {
    std::mt19937 random(7);
    for (int round = 0; round < 4; ++round) {
        std::string bytes(kImageSize, '\0');
        for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
        std::copy(kHeader.begin(), kHeader.end(), bytes.begin()); // the header a save writes
        WriteBytes(Path("random.CHA"), bytes.data(), bytes.size());
        const Result dump = Cli({"dump", Path("random.CHA").string()});
        ASSERT_EQ(dump.status, 0) << dump.err;
        WriteBytes(Path("items.json"), dump.out.data(), dump.out.size());
        // Applied to a blank character, the item set rebuilds every item byte (with --raw: random
        // bytes are far outside what the panel keeps).
        CharacterImage blank;
        WriteBytes(Path("blank.CHA"), blank.AllBytes().data(), kImageSize);
        ASSERT_EQ(Cli({"apply", "--raw", Path("items.json").string(), Path("blank.CHA").string()}).status, 0);
        const std::string rebuilt = ReadText(Path("blank.CHA"));
        EXPECT_EQ(
            rebuilt.substr(kFirstBodyOffset, kTailOffset - kFirstBodyOffset),
            bytes.substr(kFirstBodyOffset, kTailOffset - kFirstBodyOffset)
        );
        ASSERT_EQ(Cli({"apply", Path("items.json").string(), Path("random.CHA").string()}).status, 0);
        EXPECT_EQ(ReadText(Path("random.CHA")), bytes);
    }
}

// The inventory count the game keeps is 0 to 40: apply writes another only with --raw, and a
// count kept as it was passes.
TEST_F(CliTest, ApplyKeepsTheInventoryCountWithinTheInventory) {
    const std::string hero = Hero();
    const auto apply = [&](const std::string& json, bool raw) {
        std::ofstream(Path("count.json")) << json;
        std::vector<std::string> words{"apply", Path("count.json").string(), hero};
        if (raw) words.insert(words.begin() + 1, "--raw");
        return Cli(words);
    };
    struct Case {
        int count;
        bool raw;
        int status;
    };
    for (const Case c : {Case{0, false, 0}, Case{40, false, 0}, Case{41, false, 2}, Case{44, false, 2},
                         Case{-1, false, 2}, Case{44, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.count) + (c.raw ? " --raw" : ""));
        const std::string before = ReadText(hero);
        const Result run = apply("[{\"inventoryCount\": " + std::to_string(c.count) + "}]", c.raw);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.status != 0) {
            EXPECT_NE(run.err.find("inventoryCount must be from 0 to 40"), std::string::npos) << run.err;
            EXPECT_EQ(ReadText(hero), before);
        }
    }
    // 44 is stored now: a dump applied as it is passes without --raw.
    EXPECT_EQ(apply("[{\"inventoryCount\": 44}]", false).status, 0);
}

TEST_F(CliTest, ApplyOfAChangedNameUsesTheNameRuleAndRefusesBadSets) {
    const std::string hero = Hero();
    auto json = Json::parse(Cli({"dump", hero}).out)[0];
    json["slots"]["helm"]["FinalItemName"]["text"] = "Crown of Ages";
    json["slots"]["inv3"]["ReqMagic"] = 17;
    std::string text = json.dump();
    WriteBytes(Path("items.json"), text.data(), text.size());
    ASSERT_EQ(Cli({"apply", Path("items.json").string(), hero}).status, 0);
    const auto shown = Json::parse(Cli({"show", "--json", hero, "helm"}).out)[0];
    EXPECT_EQ(shown["fields"]["FinalItemName"]["text"], "Crown of Ages");
    EXPECT_EQ(
        shown["fields"]["FinalItemName"]["hex"].get<std::string>().substr(82, 46),
        ToHex(std::span(reinterpret_cast<const std::uint8_t*>("Edited with Quillmarrow"), 23))
    );

    const std::string before = ReadText(hero);
    for (const auto& [change, message] : std::vector<std::pair<std::function<void(Json&)>, std::string>>{
             {[](Json& j) { j["slots"]["inv99"] = Json::object(); }, "no slot is called \"inv99\""},
             {[](Json& j) { j["slots"]["belt2"]["Prefix"] = 300; }, "belt2: Prefix is 1 byte"},
             {[](Json& j) { j["grid"][3] = -1; }, "grid cell 4 must be a byte"},
         }) {
        Json bad = json;
        change(bad);
        text = bad.dump();
        WriteBytes(Path("bad.json"), text.data(), text.size());
        const Result run = Cli({"apply", Path("bad.json").string(), hero});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(ReadText(hero), before);
    }
    // Malformed JSON is a wrong request that says where it goes wrong.
    WriteBytes(Path("broken.json"), "{\n  \"grid\": [1,\n  }", 20);
    const Result broken = Cli({"apply", Path("broken.json").string(), hero});
    EXPECT_EQ(broken.status, 2);
    EXPECT_NE(
        broken.err.find("broken.json: is not JSON: it goes wrong at line 3, column 3"), std::string::npos
    ) << broken.err;
}

TEST_F(CliTest, DiffNamesTheSlotsAndFieldsThatDiffer) {
    const std::string a = Hero("a.CHA"), b = Hero("b.CHA");
    const Result same = Cli({"diff", a, b});
    EXPECT_EQ(same.out, "");
    EXPECT_EQ(same.status, 0);
    ASSERT_EQ(Cli({"set", b, "belt1", "FinalItemName=Elixir", "MaxCharges=3"}).status, 0);
    ASSERT_EQ(Cli({"set", b, "helm", "Hueco=000000000001"}).status, 0);
    const Result run = Cli({"diff", a, b});
    EXPECT_EQ(run.status, 3); // the files differ
    EXPECT_EQ(
        run.out, "helm.Hueco: \"000000000000\" -> \"000000000001\"\n"
                 "belt1.FinalItemName: \"Potion of Healing\" -> \"Elixir\"\n"
                 "belt1.MaxCharges: 0 -> 3\n"
    );
    // The grid's first and last cells, and the count, are compared too.
    std::string grid = "[";
    for (int k = 1; k <= kGridCells; ++k) grid += (k > 1 ? "," : "") + std::string(k == 1 || k == kGridCells ? "7" : "0");
    std::ofstream(Path("grid.json")) << "[{\"grid\": " + grid + "], \"inventoryCount\": 39}]";
    ASSERT_EQ(Cli({"apply", "--raw", Path("grid.json").string(), a}).status, 0);
    const Result cells = Cli({"diff", a, b});
    EXPECT_NE(cells.out.find("grid1:"), std::string::npos) << cells.out;
    EXPECT_NE(cells.out.find("grid40:"), std::string::npos) << cells.out;
    EXPECT_NE(cells.out.find("inventoryCount:"), std::string::npos) << cells.out;
}

TEST_F(CliTest, NewMakesTheGamesItemIntoOneSlotAndCheckFindsNothingAgainstIt) {
    const std::string hero = Hero();
    const std::string before = ReadText(hero);
    const Result made = Cli({"new", hero, "helm", "--base", "great helm", "--roll", "max"});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out.substr(0, made.out.find('\n')), "Great Helm \u2014 normal great helm, item level 20");
    const auto json = Json::parse(Cli({"show", "--json", hero, "helm"}).out)[0]["fields"];
    EXPECT_EQ(json["ClassCode"], 53);
    EXPECT_EQ(json["Graphic"], 98);
    EXPECT_EQ(json["ArmorClass"], 15);
    EXPECT_EQ(json["CurrentDurability"], 60);
    EXPECT_EQ(json["MaxDurability"], 60);
    EXPECT_EQ(json["ReqStrength"], 50);
    EXPECT_EQ(json["FinalItemName"]["text"], "Great Helm");
    // Only the helm's record changed.
    const std::string after = ReadText(hero);
    ASSERT_EQ(after.size(), before.size());
    const std::size_t helm = BodySlotOffset(BodySlot::Helm);
    EXPECT_EQ(after.substr(0, helm), before.substr(0, helm));
    EXPECT_EQ(after.substr(helm + kItemSize), before.substr(helm + kItemSize));

    // The other slots of this small character are names without items of the game: only the helm
    // is the game's, so check it alone by clearing the rest.
    CharacterImage image;
    std::copy(after.begin(), after.end(), image.AllBytes().begin());
    CharacterImage helmOnly;
    std::copy_n(image.Record(helm).begin(), kItemSize, helmOnly.Record(helm).begin());
    helmOnly.WriteHeader();
    WriteBytes(Path("helm.CHA"), helmOnly.AllBytes().data(), kImageSize);
    const Result clean = Cli({"check", Path("helm.CHA").string()});
    EXPECT_EQ(clean.status, 0) << clean.out;
    EXPECT_EQ(clean.out, "No findings: the game could have made every item.\n");

    ASSERT_EQ(Cli({"set", Path("helm.CHA").string(), "helm", "ArmorClass=200"}).status, 0);
    const Result warned = Cli({"check", Path("helm.CHA").string()});
    EXPECT_EQ(warned.status, 3);
    EXPECT_EQ(
        warned.out,
        "helm       warning  ArmorClass 200: the game allows 10..15 (base item Great Helm (class code 53))"
        "  [value-range]\n"
    );
    const auto findings =
        Json::parse(Cli({"check", "--json", Path("helm.CHA").string()}).out)[0]["findings"];
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0]["severity"], "warning");
    EXPECT_EQ(findings[0]["field"], "ArmorClass");
    EXPECT_EQ(findings[0]["allowed"], "10..15");
    EXPECT_EQ(Cli({"check", Path("missing.CHA").string()}).status, 1);
}

// new --seed writes the item the game makes from its seed: the Cap of seed 1 dropped on level 1
// draws armour 1 + 346 % 3 = 2, no powers, and durability 1090 % 7 + 3 + 1 = 9.
// new --find-seed: the seeds are searched until the game makes the item asked for; the check then
// finds it made from its seed. A wish no seed meets is refused at once; a bound that is reached
// writes nothing and says so.
TEST_F(CliTest, FindSeedWritesAnItemTheGameMakesWithTheChoicesAsked) {
    const std::string hero = Hero();
    Result run = Cli({"new", hero, "inv1", "--find-seed", "--base", "Long Sword", "--prefix", "King's", "--suffix",
                      "haste", "--source", "wirt", "--level", "30"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("found; seeds tried: "), std::string::npos) << run.err;
    const auto json = Json::parse(Cli({"show", "--json", hero, "inv1"}).out)[0]["fields"];
    EXPECT_EQ(json["FinalItemName"]["text"], "King's Long Sword of haste");
    EXPECT_EQ(json["ControlCode"], 0x1000 | 30);
    EXPECT_EQ(json["Identified"], 1);
    EXPECT_NE(Cli({"check", hero}).out.find("Made by the game from their seeds: inv1"), std::string::npos);

    const std::string before = ReadText(hero);
    run = Cli({"new", hero, "helm", "--find-seed", "--base", "Great Helm", "--suffix", "the stars", "--source",
               "monster", "--level", "30", "--at-least", "PlusStrength=100", "--max-seeds", "70000"});
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("none of the 70000 seeds tried makes such an item"), std::string::npos) << run.err;
    for (const auto& [options, why] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--base", "Great Helm", "--prefix", "Godly", "--source", "monster", "--level", "30"},
              "Godly (level 60) never comes on a Great Helm from a monster at level 30"},
             {{"--base", "Great Helm", "--source", "tavern", "--level", "30"}, "--source takes monster"},
             {{"--base", "Great Helm", "--source", "monster", "--level", "30", "--at-least", "Strength=1"},
              "--at-least takes FIELD=N"},
             {{"--base", "Great Helm", "--level", "30"}, "needs --base, --source and --level"},
         }) {
        std::vector<std::string> args = {"new", hero, "helm", "--find-seed"};
        args.insert(args.end(), options.begin(), options.end());
        run = Cli(args);
        EXPECT_EQ(run.status, 2) << why;
        EXPECT_NE(run.err.find(why), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadText(hero), before);
}

TEST_F(CliTest, NewFromASeedWritesTheItemTheGameMakesAndRefusesWhatItNeverMakes) {
    const std::string hero = Hero();
    const Result made = Cli({"new", hero, "helm", "--seed", "1", "--create-info", "0x0101", "--index", "48"});
    ASSERT_EQ(made.status, 0) << made.err;
    const auto json = Json::parse(Cli({"show", "--json", hero, "helm"}).out)[0]["fields"];
    EXPECT_EQ(json["ItemGeneratorSeed"], 1);
    EXPECT_EQ(json["ControlCode"], 257);
    EXPECT_EQ(json["ClassCode"], 48);
    EXPECT_EQ(json["ArmorClass"], 2);
    EXPECT_EQ(json["CurrentDurability"], 9);
    EXPECT_EQ(json["MaxDurability"], 15);
    EXPECT_EQ(json["FinalItemName"]["text"], "Cap");

    const std::string before = ReadText(hero);
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"--seed", "1", "--create-info", "0", "--index", "48"}, "a starting item"},
        {{"--seed", "1", "--create-info", "0x1400", "--index", "48"}, "two sources at once"},
        {{"--seed", "1", "--create-info", "0x0400", "--index", "48"}, "names a shop"},
        {{"--seed", "1", "--create-info", "257", "--index", "33"}, "Staff of Lazarus, which the game never makes"},
        {{"--seed", "1", "--create-info", "257", "--index", "500"}, "--index 500 is no base item"},
        {{"--seed", "1", "--create-info", "257", "--index", "151"}, "Helm does not hold a Ring"},
        {{"--seed", "4294967296", "--create-info", "257", "--index", "48"}, "--seed takes 0..4294967295"},
        {{"--seed", "0x1g", "--create-info", "257", "--index", "48"}, "--seed takes"},
        {{"--seed", "1", "--index", "48"}, "--seed: needs --create-info and --index"},
        {{"--seed", "1", "--create-info", "257", "--index", "48", "--prefix", "King's"}, "excludes"},
        {{"--create-info", "257", "--index", "48"}, "go with --seed"},
    };
    for (const auto& [options, why] : refused) {
        std::vector<std::string> args = {"new", hero, "helm"};
        args.insert(args.end(), options.begin(), options.end());
        const Result run = Cli(args);
        EXPECT_EQ(run.status, 2) << why;
        EXPECT_NE(run.err.find(why), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadText(hero), before);
}

// The demo character is one the game could have; the odd one shows one finding of each kind.
TEST_F(CliTest, TheExamplesShowACleanCharacterAndOneFindingOfEachKind) {
    const Result hero = Cli({"check", QUILLMARROW_EXAMPLES "/hero.CHA"});
    EXPECT_EQ(hero.status, 0) << hero.out;
    EXPECT_EQ(hero.out, "No findings: the game could have made every item.\n");
    const Result odd = Cli({"check", QUILLMARROW_EXAMPLES "/odd.CHA"});
    EXPECT_EQ(odd.status, 3);
    EXPECT_EQ(
        odd.out,
        "helm       error    CurrentDurability 61: the game allows at most MaxDurability 60 (an item wears "
        "down from its maximum durability)  [durability-order]\n"
        "weapon     warning  ClassCode 53: Weapon does not hold a Great Helm; it goes in: Helm, the "
        "inventory  [placement]\n"
        "inv1       note     ClassCode 1: the game allows as a starting or quest item (base item Short Sword "
        "(class code 1))  [never-dropped]\n"
    );
}

// find reads every character and item file under a folder, and lists the items that match.
TEST_F(CliTest, FindListsTheMatchingItemsOfEveryFileUnderTheFolders) {
    fs::create_directories(Path("library/mules"));
    fs::copy_file(QUILLMARROW_EXAMPLES "/hero.CHA", Path("library/hero.CHA"));
    fs::copy_file(QUILLMARROW_EXAMPLES "/odd.CHA", Path("library/mules/odd.cha"));
    ASSERT_EQ(
        Cli({"export", Path("library/hero.CHA").string(), "weapon", Path("library/mules/sword.ITM").string()})
            .status,
        0
    );
    WriteBytes(Path("library/broken.CHA"), "short", 5);
    WriteBytes(Path("library/notes.txt"), "not read", 8);
    const std::string library = Path("library").string();
    // One line an item: its file, slot ("-" for an item file) and what it is; the worst finding.
    const auto lines = [](const std::string& out) {
        std::vector<std::string> found;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            found.push_back(line.substr(line.find_last_of("/\\") + 1));
        return found;
    };
    const Result haste = Cli({"find", library, "--affix", "of haste"});
    EXPECT_EQ(haste.status, 0);
    EXPECT_EQ(
        lines(haste.out),
        (std::vector<std::string>{
            "hero.CHA  weapon     King's Long Sword of haste \xE2\x80\x94 magic long sword, item level 28",
            "sword.ITM  -          King's Long Sword of haste \xE2\x80\x94 magic long sword, item level 28"})
    );
    // The damaged file is named, and the rest is read all the same.
    EXPECT_NE(haste.err.find("broken.CHA: 5 bytes, not a character file of 21064"), std::string::npos)
        << haste.err;

    struct Case {
        std::vector<std::string> words;
        int status;
        std::size_t items;
    };
    const Case cases[] =
        {
            {{"--quality", "unique"}, 0, 2}, // Ring of Engagement, Stormshield
            {{"--unique", "stormshield"}, 0, 1},
            {{"--base", "Great Helm"}, 0, 3}, // the hero's helm, the odd helm and the helm in the odd hand
            {{"--kind", "potion"}, 0, 10},    // two in the inventory, eight on the belt
            {{"--finding", "error"}, 0, 1},
            {{"--finding", "warning"}, 0, 1},
            {{"--finding", "note"}, 0, 1},
            {{"--name", "ENGAG"}, 0, 1},
            {{"--base", "Dagger"}, 0, 1},        // an old ghost, past the inventory's count
            {{"--name", "Sword of Doom"}, 3, 0}, // nothing matched
            {{"--quality", "rare"}, 2, 0},
            {{"--kind", "dragon"}, 2, 0},
            {{"--finding", "fatal"}, 2, 0},
            // Names the game's tables do not hold, and empty values, are refused, not "nothing matched".
            {{"--unique", "Stormshiled"}, 2, 0},
            {{"--base", "Great Hlem"}, 2, 0},
            {{"--affix", "of hast"}, 2, 0},
            {{"--name", ""}, 2, 0},
            {{"--unique", ""}, 2, 0},
            {{"--base", ""}, 2, 0},
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[0] + " " + c.words[1]);
        std::vector<std::string> words = {"find", library};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const Result run = Cli(words);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(lines(run.out).size(), c.items) << run.out;
    }
    // As JSON, one object a line; a file that cannot be read at all is a failure.
    const Result json = Cli({"find", "--jsonl", Path("library/mules").string(), "--finding", "error"});
    ASSERT_EQ(json.status, 0);
    const auto found = Json::parse(json.out);
    EXPECT_EQ(found["slot"], "helm");
    EXPECT_EQ(found["findings"][0]["rule"], "durability-order");
    EXPECT_EQ(Cli({"find", Path("missing.CHA").string()}).status, 1);
    // Records past the inventory's count are found, and said to be old ghosts.
    EXPECT_EQ(
        lines(Cli({"find", library, "--base", "Club"}).out),
        std::vector<std::string>{
            "hero.CHA  inv12      Club \xE2\x80\x94 normal club, item level 1  (old ghost)"}
    );
}

// Names reach find as UTF-8 and stand in the records as Windows-1252; a name holding control bytes
// is shown whole, escaped, by list, show and find alike; a misspelt unique names the candidates.
TEST_F(CliTest, FindAndListTakeAndShowNamesWhole) {
    fs::create_directories(Path("names"));
    const std::string file = Path("names/hero.CHA").string();
    fs::copy_file(QUILLMARROW_EXAMPLES "/hero.CHA", file);
    CharacterImage image;
    const std::string bytes = ReadText(file);
    std::copy(bytes.begin(), bytes.end(), image.AllBytes().begin());
    const auto rename = [&](std::size_t offset, const std::string& name) {
        auto field = image.Item(offset).Name(Field::FinalItemName);
        std::fill(field.begin(), field.end(), 0);
        std::copy(name.begin(), name.end(), field.begin());
    };
    rename(BodySlotOffset(BodySlot::Weapon), "\xC9p\xE9" "e de Roland");   // "Épée de Roland"
    rename(BodySlotOffset(BodySlot::Helm), "A\x1B[2Jcleared");           // an escape sequence inside
    WriteBytes(fs::path(file), reinterpret_cast<const char*>(image.AllBytes().data()), kImageSize);

    const Result epee = Cli({"find", Path("names").string(), "--name", "\xC3\x89p\xC3\xA9" "e"});
    EXPECT_EQ(epee.status, 0) << epee.err;
    EXPECT_NE(epee.out.find("weapon"), std::string::npos) << epee.out;
    const Result lossy = Cli({"find", Path("names").string(), "--name", "\xE6\x97\xA5"}); // 日
    EXPECT_EQ(lossy.status, 2);

    const std::string escaped = "A\\x1b[2Jcleared";
    const Result list = Cli({"list", file});
    EXPECT_NE(list.out.find(escaped), std::string::npos) << list.out;
    const Result show = Cli({"show", file, "helm"});
    EXPECT_NE(show.out.find(escaped), std::string::npos) << show.out;
    const Result found = Cli({"find", "--jsonl", Path("names").string(), "--name", "cleared"});
    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(Json::parse(found.out)["name"], "A\x1B[2Jcleared");
    EXPECT_EQ(found.out.find('\x1B'), std::string::npos) << "JSON escapes the control byte";

    const Result misspelt = Cli({"find", Path("names").string(), "--unique", "Stormshiled"});
    EXPECT_EQ(misspelt.status, 2);
    EXPECT_NE(misspelt.err.find("unique item \"Stormshiled\" is not one the game has here"), std::string::npos)
        << misspelt.err;
    EXPECT_NE(misspelt.err.find("Stormshield"), std::string::npos) << misspelt.err;
}

#ifndef _WIN32
// A reader that goes away (find | head -1) ends the command with exit 1 and its reason, not a
// signal, and no more files are read.
TEST_F(CliTest, AClosedPipeEndsTheOutputWithAFailure) {
    fs::create_directories(Path("many"));
    for (int n = 0; n < 300; ++n)
        fs::copy_file(QUILLMARROW_EXAMPLES "/hero.CHA", Path("many/hero" + std::to_string(n) + ".CHA"));
    for (const std::string command : {"find --jsonl", "dump", "check"}) {
        SCOPED_TRACE(command);
        const std::string words = command == "find --jsonl" ? command + " " + Quote(Path("many").string())
                                                            : command + " " + Quote(Path("many").string()) + "/*.CHA";
        const std::string line = "(" + Quote(QUILLMARROW_CLI) + " " + words + " 2>" + Quote(Path("stderr").string()) +
                                 "; echo $? >" + Quote(Path("status").string()) + ") | head -c 1 >/dev/null";
        ASSERT_EQ(std::system(("sh -c " + Quote(line)).c_str()), 0);
        EXPECT_EQ(ReadText(Path("status")), "1\n");
        EXPECT_NE(ReadText(Path("stderr")).find("standard output"), std::string::npos) << ReadText(Path("stderr"));
    }
}
#endif

// move takes an item out of one character and puts it into another (or another slot of the same),
// keeping both inventories as the game keeps them; a refusal writes nothing.
TEST_F(CliTest, MoveKeepsBothCharactersAsTheGameKeepsThem) {
    const std::string a = Path("a.CHA").string(), b = Path("b.CHA").string();
    fs::copy_file(QUILLMARROW_EXAMPLES "/hero.CHA", a);
    fs::copy_file(QUILLMARROW_EXAMPLES "/odd.CHA", b);
    const auto image = [](const std::string& file) {
        CharacterImage read;
        const std::string bytes = ReadText(file);
        std::copy(bytes.begin(), bytes.end(), read.AllBytes().begin());
        return read;
    };
    const CharacterImage heroBefore = image(a);
    const auto sword = heroBefore.Record(BodySlotOffset(BodySlot::Weapon));

    // Into b's inventory: its second record (b holds one), on the first free cells of a 1x3 sword:
    // column 1 of rows 0..2 (column 0 holds b's short sword in rows 1..3).
    const Result moved = Cli({"move", a, "weapon", b});
    ASSERT_EQ(moved.status, 0) << moved.err;
    EXPECT_EQ(moved.out.substr(0, 16), "moved weapon of ");
    EXPECT_NE(moved.out.find(" to inv2 of "), std::string::npos) << moved.out;
    const CharacterImage odd = image(b);
    EXPECT_EQ(odd.InventoryCount(), 2);
    EXPECT_TRUE(std::equal(sword.begin(), sword.end(), odd.Record(InventoryOffset(2)).begin()));
    EXPECT_EQ(odd.GridCell(22), 2);   // row 2, column 1: the corner
    EXPECT_EQ(odd.GridCell(12), 254); // rows 1 and 0: the rest of record 2
    EXPECT_EQ(odd.GridCell(2), 254);
    EXPECT_TRUE(IsEmptyItem(image(a).Record(BodySlotOffset(BodySlot::Weapon))));
    EXPECT_EQ(Cli({"check", b}).out.find("inv2"), std::string::npos); // the sword stands where it fits

    // Within one character and out of it: record 2 (a staff) leaves the inventory; the last live
    // record, 10 (gold), takes its number and its cell, and the count is one less.
    const Result copied = Cli({"move", a, "inv6", a, "--copy"}); // a potion's copy goes to record 11
    ASSERT_EQ(copied.status, 0) << copied.err;
    EXPECT_EQ(image(a).InventoryCount(), 11);
    ASSERT_EQ(Cli({"move", a, "inv11", b}).status, 0);
    const CharacterImage hero = image(a);
    EXPECT_EQ(hero.InventoryCount(), 10);
    ASSERT_EQ(Cli({"move", a, "inv2", b}).status, 0);
    const CharacterImage after = image(a);
    EXPECT_EQ(after.InventoryCount(), 9);
    EXPECT_TRUE(std::equal(
        hero.Record(InventoryOffset(10)).begin(), hero.Record(InventoryOffset(10)).end(),
        after.Record(InventoryOffset(2)).begin()
    ));
    EXPECT_EQ(after.GridCell(9), 2); // gold's cell, row 0 column 8, now names record 2
    for (int k = 1; k <= kGridCells; ++k) EXPECT_NE(after.GridCell(k), 10) << k;
    EXPECT_EQ(Cli({"check", a}).status, 0);

    // Refused, nothing written: a slot that holds an item, one that does not hold this kind, an
    // empty slot, an inventory slot named.
    const std::string aBefore = ReadText(a), bBefore = ReadText(b);
    struct Refusal {
        std::vector<std::string> words;
        std::string says;
    };
    const Refusal refusals[] = {
        {{"move", a, "helm", b, "helm"}, "Helm holds an item already (--replace puts this one over it)"},
        {{"move", a, "helm", b, "shield", "--replace"}, "Shield does not hold a Great Helm"},
        {{"move", a, "weapon", b}, "weapon is empty"},
        {{"move", a, "helm", b, "inv5"}, "give no slot"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.says);
        const Result run = Cli(r.words);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadText(a), aBefore);
    EXPECT_EQ(ReadText(b), bBefore);
    // --replace puts the hero's helm over the odd one.
    ASSERT_EQ(Cli({"move", a, "helm", b, "helm", "--replace", "--backup"}).status, 0);
    EXPECT_EQ(
        PanelNameText(NameBytes(image(b).Record(BodySlotOffset(BodySlot::Helm)), Field::FinalItemName)),
        "Great Helm of the lion"
    );
    EXPECT_TRUE(fs::exists(Path("b.CHA.bak")));
}

TEST_F(CliTest, NewRefusesNamesItCannotPlaceAndListsCandidates) {
    const std::string hero = Hero();
    struct Case {
        std::vector<std::string> words;
        std::string message; // a part of what it says
    };
    const std::vector<Case> cases = {
        {{"new", hero, "inv1", "--base", "Great Hat"},
         "base item \"Great Hat\" is not one the game has here"},
        {{"new", hero, "inv1", "--base", "Helm", "--prefix", "King's"},
         "prefix \"King's\" is not one the game has here"},
        {{"new", hero, "inv1", "--base", "Dagger", "--level", "34"}, ""},
        {{"new", hero, "inv1", "--base", "Long Staff", "--unique", "Staff of Shadows", "--spell", "Fireball"},
         "A unique item carries only the spell its powers give it."},
        {{"new", hero, "inv1", "--base", "Potion of Healing", "--prefix", "King's"},
         "prefix \"King's\" cannot be given: Potion of Healing carries no prefix"},
        {{"new", hero, "inv1", "--base", "Long Sword", "--spell", "Fireball"},
         "Long Sword carries no spell (a spell needs a staff or a book)"},
        {{"new", hero, "inv1", "--base", "Ring", "--unique", "Empyrean Band"},
         "Empyrean Band is a quest item, which the game makes only through its quest"},
        {{"new", hero, "inv1", "--base", "Short Staff of Charged Bolt"},
         "Short Staff of Charged Bolt is a starting item, which the game never drops or sells"},
        // Two prefixes share the word Crimson: what it does, or its row in the table, tells them apart.
        {{"new", hero, "inv1", "--base", "Long Sword", "--prefix", "Crimson"},
         "it may be: Crimson (+21-30% fire resistance) or 48, Crimson (+31-40% fire resistance) or 49"},
        {{"new", hero, "inv1", "--base", "Long Sword", "--prefix", "Crimson (+31-40)"}, ""},
        {{"new", hero, "inv1", "--base", "Long Sword", "--prefix", "48"}, ""},
        {{"new", hero, "inv1", "--base", "Long Sword", "--prefix", "fine", "--suffix", "structure"},
         ""}, // Fine for weapons: the armour's Fine is not offered on a sword
        // Haste (27) asks for an item of level 27, whose affixes lie at 13..27: never Bronze (1).
        {{"new", hero, "inv1", "--base", "Dagger", "--prefix", "Bronze", "--suffix", "haste"},
         "Bronze (level 1) never comes on an item of level 27: the game gives it affixes of level 13..27."},
        {{"new", hero, "inv1", "--base", "Dagger", "--level", "35"}, "above level 34"},
        {{"new", hero, "inv1", "--base", "Long Sword", "--prefix", "Cr"}, "it may be: Crimson"},
        {{"new", hero, "inv1", "--base", "Helm", "--unique", "Stormshield"}, "unique item \"Stormshield\""},
        {{"new", hero, "inv1", "--base", "Great Helm", "--level", "19"}, "at least 20"},
        {{"new", hero, "inv1", "--base", "Great Helm", "--roll", "most"},
         "--roll takes max, min, mid or random"},
        {{"new", hero, "nowhere", "--base", "Great Helm"}, "no slot is called"},
        {{"new", hero, "weapon", "--base", "Great Helm"},
         "Weapon does not hold a Great Helm; it goes in: Helm, the inventory"},
        {{"new", hero, "belt2", "--base", "Full Plate Mail"},
         "Belt 2 does not hold a Full Plate Mail; it goes in: Armor, the inventory"},
        {{"new", hero, "right-ring", "--base", "Potion of Healing"}, "it goes in: the belt, the inventory"},
        {{"new", hero, "shield", "--base", "Long Sword"}, ""}, // either hand holds a sword
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[4]);
        const std::string before = ReadText(hero);
        const Result run = Cli(c.words);
        if (c.message.empty()) {
            EXPECT_EQ(run.status, 0) << run.err;
            continue;
        }
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(ReadText(hero), before); // nothing is written
    }
    // A character file that cannot be read is a failure of the file (1), not of the words (2).
    const Result missing = Cli({"new", Path("missing.CHA").string(), "helm", "--base", "Great Helm"});
    EXPECT_EQ(missing.status, 1) << missing.err;
    EXPECT_NE(missing.err.find("File not found."), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(Path("missing.CHA")));
    // Each Crimson as asked for: 31..40 % at level 16, 21..30 % at level 10 (the most drawn).
    for (const auto& [spelling, resistance, level] :
         {std::tuple{"Crimson (+31-40)", 40, 16}, std::tuple{"48", 30, 10}}) {
        ASSERT_EQ(Cli({"new", hero, "inv2", "--base", "Long Sword", "--prefix", spelling}).status, 0);
        const auto crimson = Json::parse(Cli({"show", "--json", hero, "inv2"}).out)[0]["fields"];
        EXPECT_EQ(crimson["PlusFireResistance"], resistance) << spelling;
        EXPECT_EQ(crimson["ControlCode"], level) << spelling;
    }
    // The fine sword was made with the weapon's Fine, at its level.
    const auto json = Json::parse(Cli({"show", "--json", hero, "inv1"}).out)[0]["fields"];
    // Level 12, for structure; its affixes lie at 6..12, Fine's 6 among them.
    EXPECT_EQ(json["FinalItemName"]["text"], "Fine Long Sword of structure");
    EXPECT_EQ(json["IncDamage"], 50);
    EXPECT_EQ(json["ControlCode"], 12);
}

// A name outside the ANSI code page, as Explorer hands it over: read, written and named back.
TEST_F(CliTest, ANameOutsideTheCodePageOpensAndSaves) {
    const fs::path unicode = Path("x").parent_path() / fs::path(u8"\u00c6r\u00f8 \u9b54.CHA");
    fs::copy_file(fs::path(Hero()), unicode);
    const std::u8string utf8 = unicode.u8string();
    const std::string name(utf8.begin(), utf8.end());
    const Result set = Cli({"set", name, "inv1", "ReqMagic=7"});
    ASSERT_EQ(set.status, 0) << set.err;
    const auto json = Json::parse(Cli({"show", "--json", name, "inv1"}).out)[0];
    EXPECT_EQ(json["file"], name);
    EXPECT_EQ(json["fields"]["ReqMagic"], 7);
}

TEST_F(CliTest, HelpAndVersion) {
    EXPECT_EQ(Cli({"--version"}).status, 0);
    EXPECT_NE(Cli({"--version"}).out.find("Build 5, version 5.0.0"), std::string::npos);
    for (const char* command : {"list", "show", "export", "import", "set", "dump", "apply", "diff"}) {
        const Result help = Cli({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_NE(help.out.find("Usage"), std::string::npos) << command;
    }
}

} // namespace

namespace {

// Scripts' view of the command line: nothing aborts, nothing is lost or written by mistake, one
// output shape, and the standard streams as files.
class ScriptTest : public CliTest {};

#ifndef _WIN32 // names that are not UTF-8, FIFOs, /proc, /dev/full, ulimit and sh are POSIX
TEST_F(ScriptTest, FileNamesThatAreNotUtf8AreEscapedInJsonAndNothingAborts) {
    const std::string latin1 = Hero("caf\xe9.CHA"), good = Hero("good.CHA");
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"list", "--json", latin1, good},
             {"show", "--json", latin1, good, "helm"},
             {"dump", latin1, good}}) {
        const Result run = Cli(words);
        EXPECT_EQ(run.status, 0) << words[0] << run.err;
        const auto json = Json::parse(run.out); // valid UTF-8, or this throws
        ASSERT_EQ(json.size(), 2u) << words[0];
        EXPECT_EQ(json[0]["file"], Path("caf").string() + "\\xe9.CHA") << words[0];
        EXPECT_EQ(json[1]["file"], good) << words[0];
    }
    // A name of the bytes FF FE and one written with the characters \xff\xfe stay apart.
    const std::string bytes = Hero("\xff\xfe.CHA"), written = Hero("\\xff\\xfe.CHA");
    const auto json = Json::parse(Cli({"list", "--json", bytes, written}).out);
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[0]["file"], Path("").string() + "\\xff\\xfe.CHA");
    EXPECT_EQ(json[1]["file"], Path("").string() + "\\x5cxff\\x5cxfe.CHA");
}
#endif

#ifndef _WIN32 // names that are not UTF-8, FIFOs, /proc, /dev/full, ulimit and sh are POSIX
TEST_F(ScriptTest, EveryFileArgumentIsCheckedAsCharacterFilesAre) {
    const std::string hero = Hero();
    const std::string before = ReadText(hero);
    ASSERT_EQ(::mkfifo(Path("fifo.json").c_str(), 0600), 0);
    fs::create_directories(Path("folder"));
    for (const std::string& json :
         {Path("folder").string(), Path("fifo.json").string(), std::string("/dev/zero"),
          std::string("/proc/self/mem")}) {
        // A FIFO with no writer would hold the program: the run has ten seconds.
        const Result run = Cli({"apply", json, hero}, {"/dev/null", "", "timeout 10 "});
        EXPECT_EQ(run.status, 1) << json << run.err;
        EXPECT_NE(run.err.find(json), std::string::npos) << run.err;
        EXPECT_EQ(ReadText(hero), before);
    }
}
#endif

#ifndef _WIN32 // names that are not UTF-8, FIFOs, /proc, /dev/full, ulimit and sh are POSIX
TEST_F(ScriptTest, AFailedWriteToStandardOutputIsAFailure) {
    const std::string hero = Hero();
    const Result full = Cli({"dump", hero}, {"/dev/null", "/dev/full", ""});
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("standard output"), std::string::npos) << full.err;
    // A dump of six files (about 160 KB) under a 20 KB file-size limit.
    std::vector<std::string> words{"dump"};
    for (int i = 0; i < 6; ++i) words.push_back(Hero("h" + std::to_string(i) + ".CHA"));
    const Result limited = Cli(words, {"/dev/null", Path("cut.json").string(), "ulimit -f 20; "});
    EXPECT_EQ(limited.status, 1);
    EXPECT_NE(limited.err.find("standard output"), std::string::npos) << limited.err;
    EXPECT_EQ(Cli(words, {"/dev/null", Path("whole.json").string(), ""}).status, 0);
    EXPECT_GT(fs::file_size(Path("whole.json")), 131000u);
}
#endif

TEST_F(ScriptTest, ExportNeverWritesOverACharacterAndOverAnItemOnlyWhenForced) {
    const std::string hero = Hero();
    const std::string before = ReadText(hero);
    const Result mistyped = Cli({"export", hero, "weapon", hero});
    EXPECT_EQ(mistyped.status, 2);
    EXPECT_NE(mistyped.err.find("is a character file"), std::string::npos) << mistyped.err;
    EXPECT_EQ(Cli({"export", "--force", hero, "weapon", hero}).status, 2); // not even when forced
    EXPECT_EQ(ReadText(hero), before);

    const std::string item = Path("helm.ITM").string();
    ASSERT_EQ(Cli({"export", hero, "helm", item}).status, 0);
    WriteBytes(item, "old", 3);
    const Result again = Cli({"export", hero, "helm", item});
    EXPECT_EQ(again.status, 2);
    EXPECT_NE(again.err.find("--force"), std::string::npos) << again.err;
    EXPECT_EQ(ReadText(item), "old");
    EXPECT_EQ(Cli({"export", "--force", hero, "helm", item}).status, 0);
    EXPECT_EQ(fs::file_size(item), 32 + kItemSize);
}

TEST_F(ScriptTest, OnlyFilesOfACharactersSizeAreWrittenInto) {
    const std::string hero = Hero();
    std::string bigger = ReadText(hero) + std::string(22952, 'x'); // 44016 bytes, as a small program is
    WriteBytes(Path("program"), bigger.data(), bigger.size());
    const std::string item = Path("p.DIE").string();
    ASSERT_EQ(Cli({"export", hero, "helm", item}).status, 0);
    WriteBytes(Path("set.json"), "{\"inventoryCount\": 1}", 21);
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"set", Path("program").string(), "inv1", "ReqMagic=3"},
             {"import", Path("program").string(), "inv1", item},
             {"apply", Path("set.json").string(), Path("program").string()}}) {
        const Result run = Cli(words);
        EXPECT_EQ(run.status, 1) << words[0];
        EXPECT_NE(run.err.find("is 44016 bytes, not a character file of 21064"), std::string::npos)
            << run.err;
        EXPECT_EQ(ReadText(Path("program")), bigger) << words[0];
    }
    EXPECT_EQ(Cli({"set", "--force", Path("program").string(), "inv1", "ReqMagic=3"}).status, 0);
    EXPECT_EQ(fs::file_size(Path("program")), kImageSize);
}

TEST_F(ScriptTest, ValuesBeyondThePanelNeedRawAndNumbersBeyondTheFieldAreRefused) {
    const std::string hero = Hero();
    const std::string before = ReadText(hero);
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"PlusStrength=400", "PlusStrength is kept by the editor from -255 to 255: 400 is outside"},
        {"Format=7", "Format is kept by the editor from 0 to 2: 7 is outside"},
        {"Spell=-1", "Spell is kept by the editor from 0 to 36: -1 is outside"},
        {"LightRadius=26", "LightRadius is kept by the editor from -25 to 25: 26 is outside"},
        {"Identified=5", "Identified is kept by the editor from 0 to 1: 5 is outside"},
    };
    for (const auto& [assignment, message] : refused) {
        const Result run = Cli({"set", hero, "helm", assignment});
        EXPECT_EQ(run.status, 2) << assignment;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--raw"), std::string::npos) << run.err;
        EXPECT_EQ(ReadText(hero), before);
    }
    EXPECT_EQ(Cli({"set", hero, "helm", "PlusStrength=255", "Spell=36"}).status, 0);
    EXPECT_EQ(Cli({"set", "--raw", hero, "helm", "PlusStrength=300", "Format=7"}).status, 0);
    // A value beyond the panel that is only kept as it was is no request to change it.
    const std::string dumped = Cli({"dump", hero}).out;
    WriteBytes(Path("same.json"), dumped.data(), dumped.size());
    EXPECT_EQ(Cli({"apply", Path("same.json").string(), hero}).status, 0);

    const std::string huge = "{\"inventoryCount\": 18446744073709551615}";
    WriteBytes(Path("huge.json"), huge.data(), huge.size());
    const Result wrapped = Cli({"apply", Path("huge.json").string(), hero});
    EXPECT_EQ(wrapped.status, 2);
    EXPECT_NE(wrapped.err.find("inventoryCount must be a 32-bit whole number"), std::string::npos);
}

// Input the editor cannot store as given is refused with its reason, and nothing is written:
// what the panel keeps, characters outside the code page, text that is not UTF-8, a field or a
// key given twice, a name whose text and hex say different things, numbers past a double.
TEST_F(ScriptTest, LossyOrAmbiguousInputIsRefusedWritingNothing) {
    const std::string hero = Hero();
    const std::string before = ReadText(hero);
    const std::vector<std::pair<std::vector<std::string>, std::string>> sets = {
        {{"Graphic=-1"}, "Graphic is kept by the editor from 0 to 167: -1 is outside"},
        {{"Graphic=168"}, "Graphic is kept by the editor from 0 to 167: 168 is outside"},
        {{"Usable=2"}, "Usable is kept by the editor as 1: 2 is not"},
        {{"AddToMana=65"}, "AddToMana is kept by the editor in steps of 64"},
        {{"AddToHP=-63"}, "AddToHP is kept by the editor in steps of 64"},
        {{"FinalItemName=\xe6\x97\xa5\xe6\x9c\xac"},
         "(U+65E5) is a character the game's code page (Windows-1252) cannot hold"},
#ifndef _WIN32 // Windows hands the program its words as Unicode: a lone byte arrives as U+FFFD
        {{"FinalItemName=A\xff"}, "FinalItemName: the text is not UTF-8 (byte 2)"},
#endif
        {{"ReqMagic=5", "ReqMagic=6"}, "ReqMagic is given twice"},
        {{"Bogus=1"},
         "hero.CHA: helm: the record has no field \"Bogus\"; its fields are ItemGeneratorSeed, ControlCode"},
    };
    for (const auto& [assignments, message] : sets) {
        std::vector<std::string> words{"set", hero, "helm"};
        words.insert(words.end(), assignments.begin(), assignments.end());
        const Result run = Cli(words);
        EXPECT_EQ(run.status, 2) << assignments[0];
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(ReadText(hero), before);
    }
    // The last lawful values pass.
    EXPECT_EQ(
        Cli({"set", hero, "helm", "Graphic=167", "Usable=1", "AddToMana=-128",
             "FinalItemName=\xc3\x86gis \xe2\x82\xac"})
            .status,
        0
    );
    EXPECT_EQ(ReadText(hero).substr(BodySlotOffset(BodySlot::Helm) + 125, 7), std::string("\xc6gis \x80", 7));
    const std::string after = ReadText(hero);

    auto json = Json::parse(Cli({"dump", hero}).out)[0];
    std::string hex = json["slots"]["helm"]["FinalItemName"]["hex"];
    hex.replace(hex.size() - 2, 2, "7a");
    const std::string textAndHex =
        R"({"slots": {"helm": {"FinalItemName": {"text": "Other", "hex": ")" + hex + R"("}}}})";
    const std::vector<std::pair<std::string, std::string>> applied = {
        {R"([{"inventoryCount": 1e400}])", "holds a number too large to read at line 1, column 25"},
        {"{\"slots\": {}, \"grid\": [1e999]}", "holds a number too large to read"},
        {R"({"inventoryCount": 1, "inventoryCount": 2})",
         "gives the key \"inventoryCount\" twice in one object"},
        {R"({"slots": {"helm": {"ReqMagic": 1, "ReqMagic": 2}}})", "gives the key \"ReqMagic\" twice"},
        {textAndHex, "FinalItemName: its text and its hex were both changed and say different things"},
        {R"({"slots": {"helm": {"FinalItemName": "\u65e5"}}})", "cannot hold"},
        {"{\"inventoryCount\": 1,\n \"grid\": [}", "is not JSON: it goes wrong at line 2, column 11"},
        // Nine levels is one more than a dump has; 200 000 once took the reader down.
        {"[[[[[[[[[1]]]]]]]]]", "nests deeper than an item set does (8 levels)"},
        {std::string(200000, '[') + std::string(200000, ']'), "nests deeper than an item set does"},
        {R"({"slots": {"helm": {"FinalItemName": {"text": [[[[{"a": 1}]]]]}}}})", "nests deeper"},
    };
    for (const auto& [text, message] : applied) {
        WriteBytes(Path("in.json"), text.data(), text.size());
        const Result run = Cli({"apply", Path("in.json").string(), hero});
        EXPECT_EQ(run.status, 2) << text;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(ReadText(hero), after);
    }
    // An item set is at most a megabyte: a stream of zeros is refused without being read whole.
    const std::string zeros(1u << 20 | 1, '0');
    WriteBytes(Path("zeros.json"), zeros.data(), zeros.size());
    Wiring zerosIn;
    zerosIn.input = Path("zeros.json").string();
    const Result large = Cli({"apply", "-", hero}, zerosIn);
    EXPECT_EQ(large.status, 1);
    EXPECT_NE(large.err.find("is larger than 1048576 bytes"), std::string::npos) << large.err;
}

TEST_F(ScriptTest, ApplyRefusesUnknownKeysKeepsHexEditsAndWritesNothingForNoChange) {
    const std::string hero = Hero();
    const std::string before = ReadText(hero);
    for (const auto& [text, key] : std::vector<std::pair<std::string, std::string>>{
             {R"({"slot": {"helm": {"ReqMagic": 3}}})", "an item set has no key \"slot\""},
             {R"({"slots": {"helm": {"FinalItemName": {"text": "X", "hexx": "00"}}}})", "not \"hexx\""},
         }) {
        WriteBytes(Path("bad.json"), text.data(), text.size());
        const Result run = Cli({"apply", Path("bad.json").string(), hero});
        EXPECT_EQ(run.status, 2) << text;
        EXPECT_NE(run.err.find(key), std::string::npos) << run.err;
        EXPECT_EQ(ReadText(hero), before);
    }
    // An edit of a name's bytes alone, its text left as it was, is stored as given.
    auto json = Json::parse(Cli({"dump", hero}).out)[0];
    std::string hex = json["slots"]["helm"]["FinalItemName"]["hex"];
    hex.replace(hex.size() - 2, 2, "7a");
    json["slots"]["helm"]["FinalItemName"]["hex"] = hex;
    std::string text = json.dump();
    WriteBytes(Path("hex.json"), text.data(), text.size());
    ASSERT_EQ(Cli({"apply", Path("hex.json").string(), hero}).status, 0);
    EXPECT_EQ(ReadText(hero)[BodySlotOffset(BodySlot::Helm) + 125 + 63], 'z');
    // Applying what is already there writes nothing: the file is not replaced.
    const auto inode = [&] {
        struct stat info {};
        ::stat(hero.c_str(), &info);
        return info.st_ino;
    };
    const auto first = inode();
    ASSERT_EQ(Cli({"apply", Path("hex.json").string(), hero}).status, 0);
    EXPECT_EQ(inode(), first);
}

TEST_F(ScriptTest, JsonHasOneShapeWhateverTheNumberOfFilesAndStreamsAsLines) {
    const std::string a = Hero("a.CHA"), b = Hero("b.CHA");
    for (const std::string command : {"list", "show", "dump"}) {
        std::vector<std::string> one{command, "--json", a}, two{command, "--json", a, b};
        if (command == "dump") one.erase(one.begin() + 1), two.erase(two.begin() + 1);
        if (command == "show") one.push_back("helm"), two.push_back("helm");
        for (const auto& words : {one, two}) {
            const auto json = Json::parse(Cli(words).out);
            ASSERT_TRUE(json.is_array()) << command;
            EXPECT_EQ(json.size(), words.size() - (command == "dump" ? 1 : 2) - (command == "show" ? 1 : 0));
            for (const auto& object : json) EXPECT_TRUE(object.contains("file")) << command;
        }
    }
    const Result lines = Cli({"dump", "--jsonl", a, b});
    std::istringstream in(lines.out);
    std::string line;
    std::vector<std::string> files;
    while (std::getline(in, line)) files.push_back(Json::parse(line)["file"]);
    EXPECT_EQ(files, (std::vector<std::string>{a, b}));
    EXPECT_EQ(
        Json::parse(Cli({"list", "--json", Path("missing.CHA").string()}).out), Json::array()
    );
}

TEST_F(ScriptTest, TheStandardStreamsStandInForFiles) {
    const std::string hero = Hero();
    // dump - < a.CHA
    const Result dumped = Cli({"dump", "-"}, {hero, "", ""});
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    EXPECT_EQ(Json::parse(dumped.out)[0]["file"], "-");
    EXPECT_EQ(Json::parse(dumped.out)[0]["slots"]["helm"]["ArmorClass"], 14);
    // export a.CHA weapon - > w.ITM, then import a.CHA belt1 - < w.ITM
    ASSERT_EQ(
        Cli({"export", "--format", "ITM", hero, "helm", "-"}, {kNullDevice, Path("w.ITM").string(), ""})
            .status,
        0
    );
    const std::string item = ReadText(Path("w.ITM"));
    ASSERT_EQ(item.size(), 32 + kItemSize);
    EXPECT_EQ(item.substr(0, 5), "ITM01");
    ASSERT_EQ(
        Cli({"import", "--format", "itm", hero, "belt1", "-"}, {Path("w.ITM").string(), "", ""}).status, 0
    );
    const std::string after = ReadText(hero);
    EXPECT_EQ(
        after.substr(BeltOffset(1), kItemSize), after.substr(BodySlotOffset(BodySlot::Helm), kItemSize)
    );
    // apply - a.CHA < edits.json
    WriteBytes(Path("edits.json"), R"({"slots": {"inv1": {"ReqMagic": 9}}})", 37);
    ASSERT_EQ(Cli({"apply", "-", hero}, {Path("edits.json").string(), "", ""}).status, 0);
    EXPECT_EQ(static_cast<unsigned char>(ReadText(hero)[InventoryOffset(1) + 353]), 9);
    const Result badFormat = Cli({"export", "--format", "ZIP", hero, "helm", "-"});
    EXPECT_EQ(badFormat.status, 2);
    EXPECT_NE(badFormat.err.find("none of ITM, DID, MIF, DIE"), std::string::npos);
}

TEST_F(ScriptTest, DiffCoversEveryByteAndTellsByItsStatus) {
    const std::string a = Hero("a.CHA"), b = Hero("b.CHA");
    std::string bytes = ReadText(b);
    bytes[0] = 'd';  // header
    bytes[100] ^= 1; // character data
    bytes[300] ^= 1;
    bytes[kImageSize - 1] ^= 1; // tail
    WriteBytes(b, bytes.data(), bytes.size());
    const Result run = Cli({"diff", a, b});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(
        run.out, "header: 1 bytes differ, at 0..0\n"
                 "characterData: 2 bytes differ, at 100..300\n"
                 "tail: 1 bytes differ, at 21063..21063\n"
    );
    const auto json = Json::parse(Cli({"diff", "--json", a, b}).out);
    EXPECT_EQ(json[1]["where"], "characterData");
    EXPECT_EQ(json[1]["bytes"], 2);
    EXPECT_EQ(Cli({"diff", a, a}).status, 0);
    EXPECT_EQ(Cli({"diff", a, Path("missing.CHA").string()}).status, 1);
}

TEST_F(ScriptTest, GameUnitsAreShownOnRequestAndTheHelpNamesScaledFields) {
    const std::string hero = Hero();
    ASSERT_EQ(Cli({"set", hero, "helm", "AddToMana=768", "AddToHP=-192", "LightRadius=2"}).status, 0);
    const std::string stored = Cli({"show", hero, "helm"}).out;
    EXPECT_NE(stored.find("AddToMana:                768\n"), std::string::npos) << stored;
    const std::string shown = Cli({"show", "--game-units", hero, "helm"}).out;
    EXPECT_NE(shown.find("AddToMana:                12 points (stored 768)\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("AddToHP:                  -3 points (stored -192)\n"), std::string::npos);
    EXPECT_NE(shown.find("LightRadius:              20 percent (stored 2)\n"), std::string::npos);
    const auto json = Json::parse(Cli({"show", "--json", "--game-units", hero, "helm"}).out)[0];
    EXPECT_EQ(json["gameUnits"]["AddToMana"], 12);
    EXPECT_EQ(json["fields"]["AddToMana"], 768);
    const std::string help = Cli({"set", "--help"}).out;
    EXPECT_NE(help.find("AddToHP hold 64 times the points"), std::string::npos) << help;
    EXPECT_NE(help.find("LightRadius steps of 10 percent"), std::string::npos);
}

TEST_F(ScriptTest, ControlCharactersInNamesReachNoTerminal) {
    const std::string hero = Hero();
    // ESC [ 2 J clears a terminal; byte 0x81 reads as U+0081, a C1 control that some terminals act on.
    std::array<std::uint8_t, 64> bytes{};
    const std::string evil = "Evil\x81\x1b[2J";
    std::copy(evil.begin(), evil.end(), bytes.begin());
    Json json = {
        {"slots",
         {{"helm", {{"FinalItemName", {{"text", "Evil\xc2\x81\x1b[2J"}, {"hex", ToHex(bytes)}}}}}}}};
    const std::string text = json.dump();
    WriteBytes(Path("evil.json"), text.data(), text.size());
    ASSERT_EQ(Cli({"apply", Path("evil.json").string(), hero}).status, 0);
    const std::vector<std::pair<std::vector<std::string>, std::string>> runs = {
        {{"list", hero}, "Evil\\x81\\x1b[2J "},            // whole, escaped, as show shows it
        {{"show", hero, "helm"}, "\"Evil\\x81\\x1b[2J\""}, // the panel's reading goes on to the NUL
    };
    for (const auto& [words, expected] : runs) {
        const std::string out = Cli(words).out;
        EXPECT_EQ(out.find('\x1b'), std::string::npos) << words[0];
        EXPECT_EQ(out.find("\xc2\x81"), std::string::npos) << words[0];
        EXPECT_NE(out.find(expected), std::string::npos) << out;
    }
}

// Bytes past the character image and the files' lengths are differences too, and --force says
// what a write into a longer file cuts.
TEST_F(ScriptTest, DiffSeesPastTheCharacterImageAndForceSaysWhatItCuts) {
    const std::string a = Hero("a.CHA"), b = Hero("b.CHA");
    std::string longer = ReadText(a) + "tail of the trainer";
    WriteBytes(Path("b.CHA"), longer.data(), longer.size());
    Result run = Cli({"diff", a, b});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "length: 21064 -> 21083\n");
    longer[21064 + 3] = 'X';
    std::string other = ReadText(a) + "tail of the trainer";
    WriteBytes(Path("a.CHA"), other.data(), other.size());
    WriteBytes(Path("b.CHA"), longer.data(), longer.size());
    run = Cli({"diff", a, b});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "beyond: 1 bytes differ, at 21067..21067\n");

    // Every difference is an object with both files, as one array or one object a line.
    const auto json = Json::parse(Cli({"diff", "--json", a, b}).out);
    ASSERT_TRUE(json.is_array());
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0]["file"], a);
    EXPECT_EQ(json[0]["other"], b);
    EXPECT_EQ(json[0]["first"], 21067);
    ASSERT_EQ(Cli({"set", "--force", b, "helm", "ReqMagic=1"}).status, 0);
    const Result lines = Cli({"diff", "--jsonl", a, b});
    std::istringstream in(lines.out);
    std::vector<std::string> wheres;
    for (std::string line; std::getline(in, line);) {
        const auto object = Json::parse(line);
        EXPECT_EQ(object["file"], a);
        wheres.push_back(object["where"]);
    }
    EXPECT_EQ(wheres, (std::vector<std::string>{"helm.ReqMagic", "length"}));

    std::string cut = ReadText(a).substr(0, 21064) + "0123456789";
    WriteBytes(Path("c.CHA"), cut.data(), cut.size());
    const Result forced = Cli({"set", "--force", Path("c.CHA").string(), "helm", "ReqMagic=2"});
    EXPECT_EQ(forced.status, 0);
    EXPECT_NE(
        forced.err.find("is 21074 bytes: the write keeps a character file of 21064 and cuts the 10 after them"
        ),
        std::string::npos
    ) << forced.err;
    EXPECT_EQ(fs::file_size(Path("c.CHA")), 21064u);
}

// Names with DEL or C1 controls are escaped in JSON, as C0 controls are.
TEST_F(ScriptTest, JsonEscapesEveryControlCharacter) {
    const std::string hero = Hero();
    ASSERT_EQ(Cli({"set", hero, "helm", "FinalItemName=A\x7f\xc2\x81Z"}).status, 0);
    const std::string out = Cli({"show", "--json", hero, "helm"}).out;
    EXPECT_EQ(out.find('\x7f'), std::string::npos);
    EXPECT_EQ(out.find("\xc2\x81"), std::string::npos);
    EXPECT_NE(out.find(R"("text": "A\u007f\u0081Z")"), std::string::npos) << out;
    EXPECT_EQ(Json::parse(out)[0]["fields"]["FinalItemName"]["text"], "A\x7f\xc2\x81Z");
}

// What went wrong says what the name stands for, and the program's name leads every message.
TEST_F(ScriptTest, MessagesSayWhatHappened) {
    const std::string hero = Hero();
    const std::string shortFile = ReadText(hero).substr(0, 100);
    WriteBytes(Path("short.CHA"), shortFile.data(), shortFile.size());
    ASSERT_EQ(Cli({"export", hero, "helm", Path("helm.ITM").string()}).status, 0);
    Wiring itmIn;
    itmIn.input = Path("helm.ITM").string();
    const std::vector<std::tuple<std::vector<std::string>, Wiring, int, std::string>> cases = {
        {{"list", Path("short.CHA").string()}, {}, 1, "short.CHA: is 100 bytes; a character file has 21064"},
        {{"list", dir_.string()}, {}, 1, ": is a folder, not a character file"},
        {{"export", hero, "helm", Path("no/x.ITM").string()},
         {},
         1,
         "no: is not an existing folder: nothing is written"},
        {{"set", hero, "helm", "ReqMagic=5abc"}, {}, 2, "ReqMagic: \"5abc\" is not a number"},
        {{"set", hero, "helm", "ReqMagic=99999999999999999999"}, {}, 2, "does not fit"},
        {{"new", hero, "helm", "--base", "Cap", "--spell", "Nova"},
         {},
         2,
         "Cap carries no spell (a spell needs a staff or a book)"},
        {{"new", hero, "helm", "--base", "Cap", "--level", ""}, {}, 2, "--level: takes 1..63"},
        {{"new", hero, "helm", "--base", "Cap", "--level", "0"}, {}, 2, "--level: takes 1..63"},
        {{"export", hero, "helm", Path("y.ITM").string(), "--format", ""},
         {},
         2,
         "--format: must not be empty"},
        {{"show", hero, "helm", "weapon"},
         {},
         2,
         "\"helm\" is a slot, not a file: show takes files, then one slot"},
        {{"import", hero, "inv3", "-"},
         itmIn,
         2,
         "starts with the header of an .ITM file: give --format ITM"},
        {{"frobnicate"}, {}, 2, "quillmarrow-cli: A subcommand is required"},
    };
    const std::string before = ReadText(hero);
    for (const auto& [words, wiring, status, message] : cases) {
        const Result run = Cli(words, wiring);
        EXPECT_EQ(run.status, status) << words[0] << " " << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(ReadText(hero), before);
    }
    ASSERT_EQ(Cli({"import", "--format", "ITM", hero, "inv3", "-"}, itmIn).status, 0);
    // new --json prints the array every command prints.
    const auto made = Json::parse(Cli({"new", "--json", hero, "inv4", "--base", "Cap"}).out);
    ASSERT_TRUE(made.is_array());
    EXPECT_EQ(made[0]["slot"], "inv4");
}

} // namespace

namespace {

class SeveralWritersTest : public CliTest {};

// Eight runs at once on one file: each reads, changes and writes under the lock, so all eight
// changes are kept.
#ifndef _WIN32 // names that are not UTF-8, FIFOs, /proc, /dev/full, ulimit and sh are POSIX
TEST_F(SeveralWritersTest, EightSetsAtOnceKeepAllEightChanges) {
    const std::string hero = Hero();
    std::string script;
    for (int i = 1; i <= 8; ++i)
        script += Quote(QUILLMARROW_CLI) + " set " + Quote(hero) + " inv" + std::to_string(10 + i) +
                  " ReqMagic=" + std::to_string(i) + " & ";
    script += "wait";
    ASSERT_EQ(std::system(("sh -c " + Quote(script)).c_str()), 0);
    const std::string bytes = ReadText(hero);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(bytes[InventoryOffset(10 + i) + 353])), i) << i;
}
#endif

TEST_F(SeveralWritersTest, ALockHeldTooLongFailsClearly) {
    const std::string hero = Hero();
    const std::string before = ReadText(hero);
    FileChangeLock held;
    ASSERT_TRUE(held.Acquire(hero));
    const Result run = Cli({"set", hero, "inv1", "ReqMagic=3"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is being changed by another program for more than 5 seconds"), std::string::npos)
        << run.err;
    EXPECT_EQ(ReadText(hero), before);
}

TEST_F(SeveralWritersTest, BackupKeepsTheFileAsItWasOnlyWhenAsked) {
    const std::string hero = Hero();
    const std::string before = ReadText(hero);
    ASSERT_EQ(Cli({"set", hero, "inv1", "ReqMagic=3"}).status, 0);
    EXPECT_FALSE(fs::exists(hero + ".bak")); // scripts get no files they did not ask for
    const std::string second = ReadText(hero);
    ASSERT_EQ(Cli({"set", "--backup", hero, "inv1", "ReqMagic=4"}).status, 0);
    EXPECT_EQ(ReadText(hero + ".bak"), second);
    EXPECT_NE(ReadText(hero), second);
    EXPECT_NE(before, second);
}

#ifndef _WIN32
// A move whose writes fail loses nothing: the file it goes into is written first, so the item is
// in both files or stays where it was, never in neither.
TEST_F(CliTest, AMoveThatCannotWriteLosesNothing) {
    const std::string a = Path("a.CHA").string(), b = Path("b.CHA").string();
    fs::copy_file(QUILLMARROW_EXAMPLES "/hero.CHA", a);
    fs::copy_file(QUILLMARROW_EXAMPLES "/odd.CHA", b);
    const std::string heroBefore = ReadText(a), oddBefore = ReadText(b);
    // b cannot be written: nothing changes, a keeps its sword.
    fs::permissions(b, fs::perms::owner_read | fs::perms::group_read);
    const Result intoReadOnly = Cli({"move", a, "weapon", b});
    EXPECT_EQ(intoReadOnly.status, 1);
    EXPECT_EQ(ReadText(a), heroBefore);
    EXPECT_EQ(ReadText(b), oddBefore);
    fs::permissions(b, fs::perms::owner_read | fs::perms::owner_write);
    // a cannot be written: known before the first write, so neither file changes.
    fs::permissions(a, fs::perms::owner_read | fs::perms::group_read);
    const Result outOfReadOnly = Cli({"move", a, "weapon", b});
    EXPECT_EQ(outOfReadOnly.status, 1);
    EXPECT_NE(outOfReadOnly.err.find("a.CHA: File access denied."), std::string::npos) << outOfReadOnly.err;
    EXPECT_EQ(ReadText(a), heroBefore);
    EXPECT_EQ(ReadText(b), oddBefore);
    fs::permissions(a, fs::perms::owner_read | fs::perms::owner_write);

    // A bare name that does not exist is not found at once, not waited on as locked.
    const fs::path was = fs::current_path();
    fs::current_path(Path(""));
    const Result missing = Cli({"move", "a.CHA", "weapon", "missing.CHA"});
    fs::current_path(was);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("missing.CHA: File not found."), std::string::npos) << missing.err;
    EXPECT_EQ(ReadText(a), heroBefore);
}
#endif

#ifndef _WIN32
// A write that fails after its backup was made leaves no fresh backup behind; a name too long for
// ".bak" gets a backup cut short to fit, and the user is told where it is.
TEST_F(SeveralWritersTest, BackupsOfFailedWritesAndOfLongNames) {
    const std::string hero = Hero();
    fs::permissions(hero, fs::perms::owner_read | fs::perms::group_read); // no write bits: the replace fails
    const Result failed = Cli({"set", "--backup", hero, "inv1", "ReqMagic=4"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_FALSE(fs::exists(hero + ".bak"));
    fs::permissions(hero, fs::perms::owner_read | fs::perms::owner_write);

    const std::string longName = std::string(250, 'n') + ".CHA"; // 254 bytes: ".bak" would pass 255
    const std::string path = Hero(longName);
    const Result run = Cli({"set", "--backup", path, "inv1", "ReqMagic=5"});
    EXPECT_EQ(run.status, 0) << run.err;
    const fs::path backup = Path(longName.substr(0, 251) + ".bak");
    EXPECT_TRUE(fs::exists(backup));
    EXPECT_NE(run.err.find("its backup is kept as " + backup.string()), std::string::npos) << run.err;
}
#endif

} // namespace

// The game's own saves read as character files are: a hero by its slots, the stash by sp1.. and
// mp1.., a save of 1.09 by its packed items.
class GameSavesTest : public CliTest {
protected:
    static ItemBytes Made(int classCode) {
        return test::MadeBase(classCode, 30); // a level every base item drops from
    }
    std::string WriteSave(const std::string& name, std::initializer_list<std::pair<const char*, std::vector<std::uint8_t>>> files, std::string_view password) const {
        SaveArchive archive;
        for (const auto& [inner, plain] : files) EXPECT_TRUE(PutSaveFile(archive, inner, EncipherSaveFile(plain, password)));
        const std::vector<std::uint8_t> bytes = WriteSaveArchive(archive);
        WriteBytes(Path(name), bytes.data(), bytes.size());
        return Path(name).string();
    }
    // A hero named Ann with a Great Helm (seed 77, level 20) and, where the save has records, its record.
    static std::vector<std::uint8_t> Ann() {
        std::vector<std::uint8_t> hero(1266, 0);
        hero[16] = 'A';
        hero[17] = 'n';
        hero[18] = 'n';
        hero[53] = 12;
        for (int slot = 0; slot < 55; ++slot) {
            const std::size_t at = slot < 7 ? 124 + 19 * slot : slot < 47 ? 257 + 19 * (slot - 7) : 1058 + 19 * (slot - 47);
            hero[at + 6] = hero[at + 7] = 0xFF;
        }
        hero[124] = 77;
        hero[128] = 20;
        hero[130] = 53;
        hero[131] = 0;
        hero[133] = 40;
        hero[134] = 60;
        return hero;
    }
};

TEST_F(GameSavesTest, ListAndShowReadHeroesAndTheStash) {
    std::vector<std::uint8_t> records(1 + 55 * 368, 0);
    const ItemBytes helm = Made(53);
    std::copy(helm.begin(), helm.end(), records.begin() + 1);
    const std::string hero = WriteSave("single_0.sv", {{"hero", Ann()}, {"heroitems", records}}, kSinglePlayerPassword);
    Result run = Cli({"list", hero});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "helm       Great Helm                class    53  picture  98\n");
    run = Cli({"check", hero});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(Cli({"show", hero, "helm"}).out.find("Great Helm"), std::string::npos);

    const std::string old = WriteSave("multi_1.sv", {{"hero", Ann()}}, kMultiplayerPassword);
    run = Cli({"list", old});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(
        run.out,
        "This save of 1.09 keeps packed items: the game makes their other values from their seeds when it "
        "loads the hero. Items dropped in the dungeon are named as it makes them; the others are shown packed.\n"
        "helm       Great Helm of vigor       class    53  seed         77  level 20  durability 40/60  charges 0/0\n"
    );
    // The helm the game makes from seed 77: armour 10 + 26665 % 6 = 11, the durability kept.
    run = Cli({"show", old, "helm"});
    EXPECT_NE(run.out.find("Great Helm of vigor"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Armor: 11"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Durability: 40/60"), std::string::npos) << run.out;

    Stash sp, mp;
    ASSERT_TRUE(PutIntoStash(sp, Made(151)).put);
    ASSERT_TRUE(PutIntoStash(sp, Made(53)).put);
    sp.gold = 250;
    ASSERT_TRUE(PutIntoStash(mp, Made(120)).put);
    const std::string stash = WriteSave("stash.sv", {{"spstashitems", SerializeStash(sp)}}, kSinglePlayerPassword);
    // The multiplayer stash goes in with its own password.
    {
        std::vector<std::uint8_t> bytes;
        std::ifstream in(Path("stash.sv"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        SaveArchive archive = *ReadSaveArchive(bytes).archive;
        ASSERT_TRUE(PutSaveFile(archive, "mpstashitems", EncipherSaveFile(SerializeStash(mp), kMultiplayerPassword)));
        const std::vector<std::uint8_t> both = WriteSaveArchive(archive);
        WriteBytes(Path("stash.sv"), both.data(), both.size());
    }
    run = Cli({"list", stash});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(
        run.out,
        "single player stash: gold 250, 2 items\n"
        "sp1        Ring                      class   151  page   1, column 1, row 1\n"
        "sp2        Great Helm                class    53  page   1, column 2, row 2\n"
        "multiplayer stash: gold 0, 1 item\n"
        "mp1        Long Sword                class   120  page   1, column 1, row 3\n"
    );
    EXPECT_NE(Cli({"show", stash, "sp2"}).out.find("Great Helm"), std::string::npos);
    EXPECT_NE(Cli({"show", stash, "mp1"}).out.find("Long Sword"), std::string::npos);
    run = Cli({"show", stash, "sp3"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("has no item sp3 in its stash"), std::string::npos) << run.err;
    run = Cli({"show", stash, "helm"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("its slots are sp1.. and mp1.."), std::string::npos) << run.err;
    run = Cli({"check", stash});
    EXPECT_EQ(run.status, 1);
    // A save of Hellfire is named, never guessed at.
    fs::copy_file(Path("single_0.sv"), Path("single_0.hsv"));
    run = Cli({"list", Path("single_0.hsv").string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is a save of Hellfire"), std::string::npos) << run.err;
}

TEST_F(GameSavesTest, ItemsGoIntoTheStashAndComeOutAsTheGameMovesThem) {
    fs::copy_file(QUILLMARROW_EXAMPLES "/hero.CHA", Path("clean.CHA"));
    const std::string clean = Path("clean.CHA").string();
    Stash mp;
    ASSERT_TRUE(PutIntoStash(mp, Made(151)).put);
    const std::string stash = WriteSave("stash.sv", {{"mpstashitems", SerializeStash(mp)}}, kMultiplayerPassword);
    const auto storedMp = [&] {
        std::ifstream in(Path("stash.sv"), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        const SaveArchiveRead read = ReadSaveArchive(bytes);
        EXPECT_TRUE(read.archive);
        for (const SaveArchiveEntry& e : read.archive->entries)
            if (e.nameA == ArchiveHash("mpstashitems", 1)) return e.stored;
        return std::vector<std::uint8_t>{};
    };
    const std::vector<std::uint8_t> mpBefore = storedMp();
    const std::string before = ReadText(Path("stash.sv"));

    // Into the single-player stash, as the game places it; the other stash keeps its stored bytes.
    Result run = Cli({"move", "--backup", clean, "helm", stash, "sp"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(
        run.out,
        "moved helm of " + clean + " to sp (page 1, column 1, row 2) of " + stash +
            "\nThe game must not be running while its stash is written: it reads the stash when a hero is loaded "
            "and writes it when one is saved.\n"
    );
    EXPECT_EQ(ReadText(Path("stash.sv.bak")), before);
    EXPECT_EQ(storedMp(), mpBefore);
    EXPECT_EQ(Cli({"list", clean}).out.find("helm "), std::string::npos); // it left the character
    run = Cli({"list", stash});
    EXPECT_NE(run.out.find("sp1        Great Helm of the lion"), std::string::npos) << run.out;

    // Out of the stash, back onto the character's head.
    run = Cli({"move", stash, "sp1", clean, "helm"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("moved sp1 of " + stash + " to helm of " + clean), std::string::npos) << run.out;
    EXPECT_EQ(Cli({"check", clean}).status, 0);
    EXPECT_NE(Cli({"list", stash}).out.find("single player stash: gold 0, 0 items"), std::string::npos);

    // Into the multiplayer stash: an item the check finds fault with is refused, naming the finding,
    // unless --force.
    const std::string faulty = Hero();
    run = Cli({"move", faulty, "helm", stash, "mp"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("the engine makes such items unusable in multiplayer: "), std::string::npos) << run.err;
    EXPECT_EQ(storedMp(), mpBefore);
    run = Cli({"move", "--force", faulty, "helm", stash, "mp"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(Cli({"list", stash}).out.find("mp2"), std::string::npos);

    // A hero's save is only read; a stash that cannot be written refuses before anything is written.
    const std::string hero = WriteSave("single_0.sv", {{"hero", Ann()}}, kSinglePlayerPassword);
    run = Cli({"move", clean, "weapon", hero, "inv1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("does not write them"), std::string::npos) << run.err;
    run = Cli({"move", clean, "weapon", stash, "inv1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("sp (single player) or mp (multiplayer)"), std::string::npos) << run.err;
#ifndef _WIN32
    // A stash marked read-only (which stays so for an administrator too), and a disk that fills
    // while the new save is written: the old save is as it was, the item still in the character.
    const std::string kept = ReadText(Path("stash.sv"));
    fs::permissions(Path("stash.sv"), fs::perms::owner_read);
    run = Cli({"move", clean, "weapon", stash, "sp"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("File access denied"), std::string::npos) << run.err;
    EXPECT_EQ(ReadText(Path("stash.sv")), kept);
    fs::permissions(Path("stash.sv"), fs::perms::owner_all);
    run = Cli({"move", clean, "weapon", stash, "sp"}, {"/dev/null", "", "ulimit -f 64; "}); // 32 KiB
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Disk full"), std::string::npos) << run.err;
    EXPECT_EQ(ReadText(Path("stash.sv")), kept);
    EXPECT_NE(Cli({"list", clean}).out.find("weapon"), std::string::npos);
    for (const auto& e : fs::directory_iterator(dir_))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
#endif
}
