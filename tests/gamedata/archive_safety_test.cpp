// Damaged archives: the layout check refuses what would crash or exhaust the archive library, the
// picture reader survives the rest in a process of its own, and its reply is checked.
#include "gamedata/archive_layout.h"
#include "gamedata/game_archive.h"
#include "gamedata/game_pictures.h"
#include "gamedata/picture_transfer.h"

#include "support/game_data_builder.h"
#include "support/raw_archive.h"
#include "support/words.h"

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
    EXPECT_EQ(Words(CheckArchiveLayout(bytes, bytes.size())), "");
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
        EXPECT_EQ(Words(CheckArchiveLayout(bytes, bytes.size())), expected.at(what)) << what;
        if (!expected.at(what).empty()) {
            // Read in this process: refused before the library sees it.
            const GamePicturesRead read = ReadGamePictures(WriteFile("damaged.mpq", bytes));
            EXPECT_FALSE(read.pictures) << what;
            EXPECT_EQ(Words(read.problem), expected.at(what)) << what;
        }
    }
    // A name whose block is the first past the block table, and the last in it.
    for (const auto& [shift, said] :
         {std::pair{1, "is damaged: its hash table names files it does not hold"}, std::pair{0, ""}}) {
        RawArchive past;
        past.files = {{"(listfile)", {'a'}, 1, 0x80000000, shift}};
        const std::vector<std::uint8_t> bytes = past.Bytes();
        EXPECT_EQ(Words(CheckArchiveLayout(bytes, bytes.size())), said) << shift;
    }
    // Tables that would reach past the file.
    RawArchive outside;
    outside.files = {{"(listfile)", {'a'}, 1}};
    std::vector<std::uint8_t> cut = outside.Bytes();
    cut.resize(40);
    EXPECT_EQ(Words(CheckArchiveLayout(cut, cut.size())), "is damaged: its tables lie outside the file");
}

TEST(PictureReader, EndsWithAnAnswerOrAloneNeverHangs) {
    for (const auto& [what, bytes] : DamagedArchives()) {
        const RunResult run = RunReader(WriteFile("damaged.mpq", bytes));
        const auto reply = DecodePictureReply(run.out);
        if (run.exited && run.status == 0) {
            ASSERT_TRUE(reply) << what;
            EXPECT_FALSE(reply->pictures) << what;
            EXPECT_TRUE(IsArchiveProblem(reply->problem)) << what;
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
    const auto problem = DecodePictureReply(EncodePictureReply({std::nullopt, MessageId::NoItemPictures}));
    ASSERT_TRUE(problem);
    EXPECT_EQ(Words(problem->problem), "holds no item pictures");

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
    // A problem is one the reading of an archive can have: not the editor's own, nor one of another
    // kind, nor an id past the last.
    for (const MessageId id :
         {MessageId::None, MessageId::ReaderStopped, MessageId::FileNotFound, MessageId::Count})
        EXPECT_FALSE(DecodePictureReply(EncodePictureReply({std::nullopt, id}))) << static_cast<int>(id);
    for (const MessageId id : {MessageId::ArchiveUnreadable, MessageId::ItemPicturesDoNotDecode})
        EXPECT_TRUE(DecodePictureReply(EncodePictureReply({std::nullopt, id}))) << static_cast<int>(id);
    auto longer = EncodePictureReply({std::nullopt, MessageId::NoItemPictures});
    longer.push_back(0);
    longer[8] = 3; // a length of three that takes the extra byte in
    EXPECT_FALSE(DecodePictureReply(longer));
}

namespace {
const std::vector<std::uint8_t>& SmallCel() {
    static const std::vector<std::uint8_t> cel = CelFile({EncodeCelFrame({{1, 2}}, false)});
    return cel;
}
RawFile Plain(std::string_view name, const std::vector<std::uint8_t>& bytes) {
    return {std::string(name), bytes, static_cast<std::uint32_t>(bytes.size())};
}
} // namespace

// The game's own archive is about 517 MB with its tables at its end: the reader reads the header,
// the tables and the two files where they lie, never the whole span up to the tables.
TEST(PictureReader, AnArchiveOfTheGamesSizeWithItsTablesAtItsEndGivesPictures) {
    RawArchive raw;
    raw.files = {Plain(kItemPicturesFile, SmallCel()), Plain(kTownPaletteFile, TestPalette())};
    const fs::path path = Scratch("large.mpq");
    ASSERT_TRUE(WriteWithTablesAtEnd(path.string(), raw.Bytes(), 520ull << 20));
    ASSERT_EQ(fs::file_size(path), 520ull << 20);
    const RunResult run = RunReader(path); // under the reader's own memory limit
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0);
    const auto reply = DecodePictureReply(run.out);
    ASSERT_TRUE(reply && reply->pictures) << (reply ? Words(reply->problem) : "no reply");
    EXPECT_EQ(reply->pictures->pictures, SmallCel());
}

// The size limit is for the files the editor reads: a large file beside them is no damage.
TEST(ArchiveLayout, TheSizeLimitHoldsForTheFilesTheEditorReads) {
    RawArchive raw;
    RawFile large{"data\\video.smk", std::vector<std::uint8_t>(16, 3), 100u << 20, 0x81000200};
    raw.files = {Plain(kItemPicturesFile, SmallCel()), Plain(kTownPaletteFile, TestPalette()), large};
    const fs::path path = WriteFile("beside.mpq", raw.Bytes());
    const GamePicturesRead read = ReadGamePictures(path);
    ASSERT_TRUE(read.pictures) << Words(read.problem);
    EXPECT_EQ(read.pictures->pictures, SmallCel());

    // The same size as the pictures themselves is refused, read or listed.
    RawFile hugePictures{
        std::string(kItemPicturesFile), std::vector<std::uint8_t>(16, 3), 100u << 20, 0x81000200};
    raw.files = {hugePictures, Plain(kTownPaletteFile, TestPalette())};
    const GamePicturesRead refused = ReadGamePictures(WriteFile("huge.mpq", raw.Bytes()));
    EXPECT_FALSE(refused.pictures);
    EXPECT_EQ(Words(refused.problem), "is damaged: its item pictures do not unpack");

    // A few kilobytes that unpack to 4 MiB and one byte more are refused before they are unpacked
    // (taken, they would unpack and then not decode); 4 MiB exactly is read.
    for (const std::uint32_t size : {(4u << 20) + 1, 4u << 20}) {
        std::vector<std::uint8_t> zeros(size, 0);
        std::vector<std::uint8_t> packed(size);
        int packedSize = static_cast<int>(packed.size());
        ASSERT_TRUE(SCompCompress(packed.data(), &packedSize, zeros.data(), static_cast<int>(size), 0x02, 0, 0));
        packed.resize(static_cast<std::size_t>(packedSize));
        raw.files = {
            {std::string(kItemPicturesFile), packed, size, 0x81000200}, Plain(kTownPaletteFile, TestPalette())};
        const GamePicturesRead read = ReadGamePictures(WriteFile("bomb.mpq", raw.Bytes()));
        EXPECT_FALSE(read.pictures);
        EXPECT_EQ(
            read.problem,
            size > (4u << 20) ? MessageId::ItemPicturesDoNotUnpack : MessageId::ItemPicturesDoNotDecode
        ) << size;
    }
}

// The game packs the files the editor reads with zlib (2) or PKWARE's implode (8); a sector of
// any other method, or of a mix (Huffman with a sound codec: 0x41, 0x81), is refused before the
// archive library unpacks it.
TEST(ArchiveLayout, OnlyTheGamesOwnCompressionsAreUnpacked) {
    std::vector<std::uint8_t> content(3000);
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i % 11);
    for (const std::uint8_t method : {0x02, 0x08}) {
        std::vector<std::uint8_t> packed(content.size());
        int packedSize = static_cast<int>(packed.size());
        ASSERT_TRUE(SCompCompress(
            packed.data(), &packedSize, content.data(), static_cast<int>(content.size()), method, 0, 0
        ));
        packed.resize(static_cast<std::size_t>(packedSize));
        ASSERT_EQ(packed[0], method);
        RawArchive raw;
        raw.files = {{std::string(kItemPicturesFile), packed, static_cast<std::uint32_t>(content.size()), 0x81000200}};
        const auto archive = GameArchive::Open(WriteFile("method.mpq", raw.Bytes()));
        ASSERT_TRUE(archive);
        EXPECT_EQ(archive->Read(kItemPicturesFile), content) << int{method};
        for (const std::uint8_t other : {0x01, 0x12, 0x10, 0x41, 0x81, 0x22, 0x0A}) {
            raw.files[0].stored[0] = other;
            const auto damaged = GameArchive::Open(WriteFile("other.mpq", raw.Bytes()));
            ASSERT_TRUE(damaged);
            EXPECT_FALSE(damaged->Read(kItemPicturesFile)) << int{other};
        }
    }
}

// A packed file's sector table is checked before a sector is read: its first offset is the
// table's own size, offsets never run backwards, the last lies within the stored bytes.
TEST(ArchiveLayout, SectorTablesThatDoNotFitTheirFileAreRefused) {
    const ArchiveBlock block{100, 40, 5000, 0x80000200}; // two sectors of 4096: three offsets
    const struct {
        const char* what;
        std::vector<std::uint32_t> offsets;
        bool fits;
    } cases[] = {
        {"a table that fits", {12, 20, 40}, true},
        {"the first offset one word above the table", {16, 20, 40}, false},
        {"the first offset below the table", {8, 20, 40}, false},
        {"offsets running backwards", {12, 30, 20}, false},
        {"the last offset one past the stored bytes", {12, 20, 41}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckSectorTable(c.offsets, block) == MessageId::None, c.fits) << c.what;
    EXPECT_EQ(SectorTableEntries(block, 4096), 3u);
    EXPECT_EQ(SectorTableEntries({0, 40, 4096, 0x84000200}, 4096), 3u) << "one sector with checksums";

    // Through the reader, in an archive whose pictures are one sector stored as they are.
    RawArchive raw;
    raw.files = {
        OneSectorFile(std::string(kItemPicturesFile), SmallCel()), Plain(kTownPaletteFile, TestPalette())};
    const GamePicturesRead sound = ReadGamePictures(WriteFile("sectors.mpq", raw.Bytes()));
    ASSERT_TRUE(sound.pictures) << Words(sound.problem);
    EXPECT_EQ(sound.pictures->pictures, SmallCel());
    raw.files[0].stored[0] = 12; // the first offset one word above its true value
    const GamePicturesRead raised = ReadGamePictures(WriteFile("raised.mpq", raw.Bytes()));
    EXPECT_FALSE(raised.pictures);
    EXPECT_EQ(Words(raised.problem), "is damaged: its item pictures do not unpack");
}

// A sector that unpacks to fewer bytes than it holds is damage: the file is not taken with a tail
// the library never wrote.
TEST(ArchiveLayout, ASectorThatUnpacksShortIsDamage) {
    std::vector<std::uint8_t> content(600);
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i % 7);
    std::vector<std::uint8_t> packed(1024);
    int packedSize = static_cast<int>(packed.size());
    ASSERT_TRUE(SCompImplode(packed.data(), &packedSize, content.data(), static_cast<int>(content.size())));
    packed.resize(static_cast<std::size_t>(packedSize));
    ASSERT_LT(packed.size(), content.size());
    RawFile file = OneSectorFile(std::string(kItemPicturesFile), packed);
    file.flags = 0x80000100; // imploded
    file.size = static_cast<std::uint32_t>(content.size());
    RawArchive raw;
    raw.files = {file};
    const auto whole = GameArchive::Open(WriteFile("whole.mpq", raw.Bytes()));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Read(kItemPicturesFile), content);

    raw.files[0].size += 40; // states more than the sector unpacks to
    const auto archive = GameArchive::Open(WriteFile("short.mpq", raw.Bytes()));
    ASSERT_TRUE(archive);
    EXPECT_TRUE(archive->Contains(kItemPicturesFile));
    EXPECT_FALSE(archive->Read(kItemPicturesFile));
}
