// The game's archive, opened read-only: an archive of the test's own, built with StormLib.
#include "gamedata/game_archive.h"

#include "support/game_data_builder.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <process.h>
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
fs::path ScratchFolder() {
    return fs::temp_directory_path() / ("qm_archive_" + std::to_string(getpid()));
}
fs::path Scratch(const char* name) {
    fs::create_directories(ScratchFolder());
    return ScratchFolder() / name;
}
struct RemoveScratch : ::testing::Environment {
    void TearDown() override { fs::remove_all(ScratchFolder()); }
};
const auto* const kRemoveScratch = ::testing::AddGlobalTestEnvironment(new RemoveScratch);
} // namespace

TEST(GameArchiveTest, ReadsImplodedEncryptedFilesByTheirBackslashedNames) {
    const fs::path path = Scratch("DIABDAT.MPQ");
    const ByteVector cel = CelFile({EncodeCelFrame({{1, 2, 3}}, true)}), palette = TestPalette();
    ASSERT_TRUE(WriteArchive(
        path.string(), {{std::string(kItemPicturesFile), cel}, {std::string(kTownPaletteFile), palette}}
    ));
    const auto before = fs::last_write_time(path);
    const auto archive = GameArchive::Open(path);
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->Read(kItemPicturesFile), cel);
    EXPECT_EQ(archive->Read(kTownPaletteFile), palette);
    EXPECT_FALSE(archive->Read("data\\inv\\none.cel"));
    EXPECT_FALSE(archive->Read(kItemPicturesFile, cel.size() - 1)) << "larger than allowed";
    EXPECT_EQ(fs::last_write_time(path), before); // never written
}

TEST(GameArchiveTest, WhatIsNoArchiveDoesNotOpen) {
    const fs::path junk = Scratch("junk.MPQ");
    std::ofstream(junk) << "not an archive at all";
    EXPECT_FALSE(GameArchive::Open(junk));
    EXPECT_FALSE(GameArchive::Open(Scratch("missing.MPQ")));
    EXPECT_FALSE(GameArchive::Open(junk.parent_path())) << "a folder";
#ifndef _WIN32
    const fs::path fifo = Scratch("fifo.MPQ");
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(GameArchive::Open(fifo)) << "a FIFO, without waiting for a writer";
#endif
}
