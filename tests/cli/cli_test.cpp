// The command-line program, run as a user runs it: its output, its files and its exit status.
#include "cli/item_json.h"
#include "exchange/item_files.h"
#include "model/character_image.h"
#include "model/slot_names.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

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

std::string Quote(const std::string& word) {
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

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

class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("qm_cli_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Path(const std::string& name) const { return dir_ / name; }

    Result Cli(const std::vector<std::string>& words) const {
        std::string command = Quote(QUILLMARROW_CLI);
        for (const auto& w : words) command += " " + Quote(w);
        command +=
            " >" + Quote(Path("stdout").string()) + " 2>" + Quote(Path("stderr").string()) + " </dev/null";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(Path("stdout")), ReadText(Path("stderr"))};
    }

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
    const auto json = cli::Json::parse(Cli({"list", "--json", Hero()}).out);
    EXPECT_EQ(json["slots"].size(), 4u);
    EXPECT_EQ(json["slots"][2]["slot"], "inv2");
    EXPECT_EQ(json["slots"][2]["oldGhost"], true);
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
            "What it does:\n  Great Helm\n  Armor: 14\n  +300 to strength (outside the editor's -255..255)\n"
        ),
        std::string::npos
    ) << run.out;
    const auto json = cli::Json::parse(Cli({"show", "--json", Hero(), "helm"}).out);
    EXPECT_EQ(json["fields"]["ClassCode"], 54);
    EXPECT_EQ(json["fields"]["FinalItemName"]["text"], "Great Helm");
    EXPECT_EQ(json["summary"][1], "Armor: 14");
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
    const auto json = cli::Json::parse(Cli({"show", "--json", hero, "inv1"}).out);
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
        // Applied to a blank character, the item set rebuilds every item byte.
        CharacterImage blank;
        WriteBytes(Path("blank.CHA"), blank.AllBytes().data(), kImageSize);
        ASSERT_EQ(Cli({"apply", Path("items.json").string(), Path("blank.CHA").string()}).status, 0);
        const std::string rebuilt = ReadText(Path("blank.CHA"));
        EXPECT_EQ(
            rebuilt.substr(kFirstBodyOffset, kTailOffset - kFirstBodyOffset),
            bytes.substr(kFirstBodyOffset, kTailOffset - kFirstBodyOffset)
        );
        ASSERT_EQ(Cli({"apply", Path("items.json").string(), Path("random.CHA").string()}).status, 0);
        EXPECT_EQ(ReadText(Path("random.CHA")), bytes);
    }
}

TEST_F(CliTest, ApplyOfAChangedNameUsesTheNameRuleAndRefusesBadSets) {
    const std::string hero = Hero();
    auto json = cli::Json::parse(Cli({"dump", hero}).out);
    json["slots"]["helm"]["FinalItemName"]["text"] = "Crown of Ages";
    json["slots"]["inv3"]["ReqMagic"] = 17;
    std::string text = json.dump();
    WriteBytes(Path("items.json"), text.data(), text.size());
    ASSERT_EQ(Cli({"apply", Path("items.json").string(), hero}).status, 0);
    const auto shown = cli::Json::parse(Cli({"show", "--json", hero, "helm"}).out);
    EXPECT_EQ(shown["fields"]["FinalItemName"]["text"], "Crown of Ages");
    EXPECT_EQ(
        shown["fields"]["FinalItemName"]["hex"].get<std::string>().substr(82, 46),
        cli::ToHex(std::span(reinterpret_cast<const std::uint8_t*>("Edited with Quillmarrow"), 23))
    );

    const std::string before = ReadText(hero);
    for (const auto& [change, message] : std::vector<std::pair<std::function<void(cli::Json&)>, std::string>>{
             {[](cli::Json& j) { j["slots"]["inv99"] = cli::Json::object(); }, "no slot is called \"inv99\""},
             {[](cli::Json& j) { j["slots"]["belt2"]["Prefix"] = 300; }, "belt2: Prefix is 1 byte"},
             {[](cli::Json& j) { j["grid"][3] = -1; }, "grid cell 4 must be a byte"},
         }) {
        cli::Json bad = json;
        change(bad);
        text = bad.dump();
        WriteBytes(Path("bad.json"), text.data(), text.size());
        const Result run = Cli({"apply", Path("bad.json").string(), hero});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(ReadText(hero), before);
    }
    WriteBytes(Path("broken.json"), "{", 1);
    EXPECT_EQ(Cli({"apply", Path("broken.json").string(), hero}).status, 1);
}

TEST_F(CliTest, DiffNamesTheSlotsAndFieldsThatDiffer) {
    const std::string a = Hero("a.CHA"), b = Hero("b.CHA");
    EXPECT_EQ(Cli({"diff", a, b}).out, "");
    ASSERT_EQ(Cli({"set", b, "belt1", "FinalItemName=Elixir", "MaxCharges=3"}).status, 0);
    ASSERT_EQ(Cli({"set", b, "helm", "Hueco=000000000001"}).status, 0);
    const Result run = Cli({"diff", a, b});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(
        run.out, "helm.Hueco: \"000000000000\" -> \"000000000001\"\n"
                 "belt1.FinalItemName: \"Potion of Healing\" -> \"Elixir\"\n"
                 "belt1.MaxCharges: 0 -> 3\n"
    );
}

TEST_F(CliTest, HelpAndVersion) {
    EXPECT_EQ(Cli({"--version"}).status, 0);
    EXPECT_NE(Cli({"--version"}).out.find("Build 5"), std::string::npos);
    for (const char* command : {"list", "show", "export", "import", "set", "dump", "apply", "diff"}) {
        const Result help = Cli({command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_NE(help.out.find("Usage"), std::string::npos) << command;
    }
}

} // namespace
