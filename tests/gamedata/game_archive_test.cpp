// The game's archive, opened read-only: an archive of the test's own, built with StormLib.
#include "gamedata/archive_layout.h"
#include "gamedata/game_archive.h"
#include "gamedata/game_pictures.h"

#include "support/game_data_builder.h"
#include "support/raw_archive.h"
#include "support/words.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <process.h>
// Windows spells the call with an underscore; the alias lets ScratchFolder be written once for
// both platforms.
#define getpid _getpid
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>

using namespace qm;
using namespace qm::test;
namespace fs = std::filesystem;

namespace {
// The process id in the name keeps test programs running at the same time out of each other's
// files.
fs::path ScratchFolder() {
    return fs::temp_directory_path() / ("qm_archive_" + std::to_string(getpid()));
}
// Makes the folder but not the file, so a name that no test has written yet stands for a missing
// archive.
fs::path Scratch(const char* name) {
    fs::create_directories(ScratchFolder());
    return ScratchFolder() / name;
}
// Runs once after the last test, so files left by a failed assertion go too.
struct RemoveScratch : ::testing::Environment {
    void TearDown() override { fs::remove_all(ScratchFolder()); }
};
// Registered while globals are initialised, before the tests run. GoogleTest takes ownership of
// the object, so nothing here deletes it.
const auto* const kRemoveScratch = ::testing::AddGlobalTestEnvironment(new RemoveScratch);
} // namespace

TEST(GameArchiveTest, ReadsImplodedEncryptedFilesByTheirBackslashedNames) {
    const fs::path path = Scratch("DIABDAT.MPQ");
    const ByteVector cel = CelFile({EncodeCelFrame({{1, 2, 3}}, true)}), palette = TestPalette();
    ASSERT_TRUE(WriteArchive(
        path.string(), {{std::string(kItemPicturesFile), cel}, {std::string(kTownPaletteFile), palette}}
    ));
    // Taken after the archive is written and before it is opened, so that only opening and reading
    // could change it.
    const auto before = fs::last_write_time(path);
    const auto archive = GameArchive::Open(path);
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->Read(kItemPicturesFile), cel);
    EXPECT_EQ(archive->Read(kTownPaletteFile), palette);
    EXPECT_FALSE(archive->Read("data\\inv\\none.cel"));
    EXPECT_FALSE(archive->Read(kItemPicturesFile, cel.size() - 1)) << "larger than allowed";
    EXPECT_EQ(fs::last_write_time(path), before); // never written
}

// A block is refused when its stored bytes reach even one byte past the archive's end.
TEST(GameArchiveTest, ABlockPastTheArchivesEndIsRefused) {
    ArchiveHeader header;
    header.hashEntries = 1;
    header.blockEntries = 1;
    header.sectorShift = 3;
    const std::vector<std::uint32_t> hashes = {1, 2, 0, 0}; // one entry, naming block 0
    const auto blocks = [](std::uint32_t at, std::uint32_t stored) {
        return std::vector<std::uint32_t>{at, stored, stored, kFileExists}; // stored as is
    };
    // 1000 + 24 = 1024, exactly the archive's end, is still inside; with 25 stored bytes the block
    // ends at 1025.
    EXPECT_EQ(Words(CheckArchiveTables(header, hashes, blocks(1000, 24), 1024)), "");
    EXPECT_EQ(
        Words(CheckArchiveTables(header, hashes, blocks(1000, 25), 1024)),
        "is damaged: a file in it lies outside it"
    );
    // In 32 bits 0xFFFFFFF0 + 0x20 wraps round to 0x10, which would look well inside 1024 bytes;
    // the end has to be worked out without that overflow.
    EXPECT_EQ(
        Words(CheckArchiveTables(header, hashes, blocks(0xFFFFFFF0u, 0x20), 1024)),
        "is damaged: a file in it lies outside it"
    );
}

TEST(GameArchiveTest, WhatIsNoArchiveDoesNotOpen) {
    const fs::path junk = Scratch("junk.MPQ");
    // The unnamed stream closes at the end of the statement, so the text is on disk before Open
    // looks at it.
    std::ofstream(junk) << "not an archive at all";
    EXPECT_FALSE(GameArchive::Open(junk));
    EXPECT_FALSE(GameArchive::Open(Scratch("missing.MPQ")));
    EXPECT_FALSE(GameArchive::Open(junk.parent_path())) << "a folder";
#ifndef _WIN32
    const fs::path fifo = Scratch("fifo.MPQ");
    // mkfifo fails on a name that exists, so a leftover from an earlier run has to go first.
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(GameArchive::Open(fifo)) << "a FIFO, without waiting for a writer";
#endif
}

// A file the archive lists but whose one sector is no zlib stream: damage, named as such.
TEST(GameArchiveTest, AListedFileThatDoesNotUnpackIsDamageNotAbsence) {
    const std::vector<std::uint8_t> garbled = {8,    0,    0,    0,    19,   0,    0,    0,    0x02, 0xFF,
                                               0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const ByteVector cel = CelFile({EncodeCelFrame({{1, 2, 3}}, true)});
    const struct {
        const char* what;
        // The garbled file stands last in each row, which is why the checks below use back(). The
        // palette row puts good pictures before it, so that reading gets past them and the palette
        // is what fails.
        std::vector<RawFile> files;
        const char* problem;
    } cases[] = {
        {"pictures",
         {{std::string(kItemPicturesFile), garbled, 100, 0x80000200}},
         "is damaged: its item pictures do not unpack"},
        {"palette",
         {{std::string(kItemPicturesFile), cel, static_cast<std::uint32_t>(cel.size())},
          {std::string(kTownPaletteFile), garbled, 768, 0x80000200}},
         "is damaged: its town palette does not unpack"},
    };
    for (const auto& c : cases) {
        RawArchive raw;
        raw.files = c.files;
        const fs::path path = Scratch("garbled.MPQ");
        const std::vector<std::uint8_t> bytes = raw.Bytes();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        const auto archive = GameArchive::Open(path);
        // Opening succeeds in spite of the garbled file; the damage shows only when that file is
        // read.
        ASSERT_TRUE(archive) << c.what;
        // Contains tells the two failures apart: a listed file that Read can't return is damaged,
        // an unlisted one is merely absent.
        EXPECT_TRUE(archive->Contains(c.files.back().name)) << c.what;
        EXPECT_FALSE(archive->Read(c.files.back().name)) << c.what;
        EXPECT_FALSE(archive->Contains("data\\inv\\none.cel")) << c.what;
        const GamePicturesRead read = ReadGamePictures(path);
        EXPECT_FALSE(read.pictures) << c.what;
        EXPECT_EQ(Words(read.problem), c.problem) << c.what;
    }
}
