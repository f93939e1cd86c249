// Damaged archives: the layout check refuses what would crash or exhaust the archive library, the
// picture reader survives the rest in a process of its own, and its reply is checked.
#include "gamedata/archive_layout.h"
#include "gamedata/game_archive.h"
#include "gamedata/game_pictures.h"
#include "gamedata/picture_transfer.h"

#include "support/game_data_builder.h"
#include "support/raw_archive.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

using namespace qm;
using namespace qm::test;
namespace fs = std::filesystem;

namespace {

fs::path ScratchFolder() {
    return fs::temp_directory_path() / ("qm_archive_safety_" + std::to_string(::getpid()));
}
// A fresh name in the test's own folder: the archive library will not create over a file.
fs::path Scratch(const std::string& name) {
    fs::create_directories(ScratchFolder());
    fs::remove(ScratchFolder() / name);
    return ScratchFolder() / name;
}
struct RemoveScratch : ::testing::Environment {
    void TearDown() override { fs::remove_all(ScratchFolder()); }
};
const auto* const kRemoveScratch = ::testing::AddGlobalTestEnvironment(new RemoveScratch);

fs::path WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const fs::path path = Scratch(name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

struct RunResult {
    bool exited = false;
    int status = 0;
    std::vector<std::uint8_t> out;
};

// Runs the picture reader on an archive, as the editor does.
RunResult RunReader(const fs::path& archive) {
    const fs::path out = Scratch("reply");
    const std::string command = std::string("'") + QUILLMARROW_PICTURE_READER + "' '" + archive.string() +
                                "' >'" + out.string() + "' 2>/dev/null";
    const int raw = std::system(command.c_str());
    RunResult r;
    r.exited = WIFEXITED(raw) && WEXITSTATUS(raw) < 128;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(out, std::ios::binary);
    r.out.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

} // namespace

TEST(ArchiveLayout, TheFormatsHashesAreTheKnownOnes) {
    // The table keys every reader of the format uses.
    EXPECT_EQ(ArchiveHash("(hash table)", 3), 0xC3AF3770u);
    EXPECT_EQ(ArchiveHash("(block table)", 3), 0xEC83B3A3u);
    EXPECT_EQ(ArchiveHash("(HASH TABLE)", 3), 0xC3AF3770u); // without regard to case
}

TEST(ArchiveLayout, AnArchiveLikeTheGamesFits) {
    const fs::path path = Scratch("good.mpq");
    ASSERT_TRUE(WriteArchive(
        path.string(), {{std::string(kItemPicturesFile), CelFile({EncodeCelFrame({{1}}, false)})},
                        {std::string(kTownPaletteFile), TestPalette()}}
    ));
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(CheckArchiveLayout(bytes, bytes.size()), "");
    EXPECT_LE(ArchiveLayoutExtent(bytes), bytes.size());
}

TEST(ArchiveLayout, WhatWouldCrashOrExhaustTheLibraryIsRefusedBeforeItOpens) {
    const std::map<std::string, std::string> expected = {
        {"a sector size shift of 23", "is damaged: its sector size is out of range"},
        {"a sector compressed with method 0x12", ""}, // the layout is sound: the reader must survive it
        {"a single unit stored larger than the file",
         "is damaged: a file in it does not fit its stored size"},
        {"hash and block tables of gigabytes", "is damaged: its tables are of an impossible size"},
    };
    for (const auto& [what, bytes] : DamagedArchives()) {
        EXPECT_GE(bytes.size(), 60u);
        EXPECT_LE(bytes.size(), 112u);
        EXPECT_EQ(CheckArchiveLayout(bytes, bytes.size()), expected.at(what)) << what;
        if (!expected.at(what).empty()) {
            // Read in this process: refused before the library sees it.
            const GamePicturesRead read = ReadGamePictures(WriteFile("damaged.mpq", bytes));
            EXPECT_FALSE(read.pictures) << what;
            EXPECT_EQ(read.problem, expected.at(what)) << what;
        }
    }
    // Tables that would reach past the file.
    RawArchive outside;
    outside.files = {{"(listfile)", {'a'}, 1}};
    std::vector<std::uint8_t> cut = outside.Bytes();
    cut.resize(40);
    EXPECT_EQ(CheckArchiveLayout(cut, cut.size()), "is damaged: its tables lie outside the file");
}

TEST(PictureReader, EndsWithAnAnswerOrAloneNeverHangs) {
    for (const auto& [what, bytes] : DamagedArchives()) {
        const RunResult run = RunReader(WriteFile("damaged.mpq", bytes));
        const auto reply = DecodePictureReply(run.out);
        if (run.exited && run.status == 0) {
            ASSERT_TRUE(reply) << what;
            EXPECT_FALSE(reply->pictures) << what;
            EXPECT_FALSE(reply->problem.empty()) << what;
        } else {
            EXPECT_FALSE(reply) << what << ": a reader that died leaves no answer to trust";
        }
    }
    // A good archive: the pictures and palette, whole.
    const fs::path good = Scratch("good.mpq");
    const std::vector<std::uint8_t> cel = CelFile({EncodeCelFrame({{1}}, false)});
    ASSERT_TRUE(WriteArchive(
        good.string(), {{std::string(kItemPicturesFile), cel}, {std::string(kTownPaletteFile), TestPalette()}}
    ));
    const RunResult run = RunReader(good);
    EXPECT_EQ(run.status, 0);
    const auto reply = DecodePictureReply(run.out);
    ASSERT_TRUE(reply && reply->pictures);
    EXPECT_EQ(reply->pictures->pictures, cel);
    EXPECT_EQ(reply->pictures->palette[3], (std::array<std::uint8_t, 3>{3, 252, 7}));
}

TEST(PictureReply, OnlyAWellFormedReplyIsTaken) {
    GamePictures pictures{CelFile({EncodeCelFrame({{1}}, false)}), *ParsePalette(TestPalette())};
    const auto good = EncodePictureReply({pictures, {}});
    const auto decoded = DecodePictureReply(good);
    ASSERT_TRUE(decoded && decoded->pictures);
    EXPECT_EQ(decoded->pictures->pictures, pictures.pictures);
    const auto problem = DecodePictureReply(EncodePictureReply({std::nullopt, "holds no item pictures"}));
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->problem, "holds no item pictures");

    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    const std::vector<Case> cases = {
        {"another magic", [](auto& b) { b[0] = 'X'; }},
        {"cut short", [](auto& b) { b.pop_back(); }},
        {"a byte too many", [](auto& b) { b.push_back(0); }},
        {"an unknown kind", [](auto& b) { b[7] = 9; }},
        {"a length that claims more", [](auto& b) { b[11] = 1; }},
        {"nothing at all", [](auto& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        auto bytes = good;
        c.damage(bytes);
        EXPECT_FALSE(DecodePictureReply(bytes)) << c.what;
    }
    // A problem is one plain line: no control characters reach the window.
    auto line = EncodePictureReply({std::nullopt, "is damaged"});
    line.back() = '\n';
    EXPECT_FALSE(DecodePictureReply(line));
}
