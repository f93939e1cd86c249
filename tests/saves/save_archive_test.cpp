// The save archive: written in the game's layout to the byte, read back, and refused where it is
// laid out otherwise or damaged.
#include "gamedata/archive_layout.h"
#include "saves/save_archive.h"
#include "support/raw_archive.h"
#include "words/message_words.h"

#include <gtest/gtest.h>

#include <random>

using namespace qm;
using namespace qm::test;

namespace {

// Reads four bytes, lowest first: 4D 50 51 1A gives 0x1A51504D. Each byte is widened to unsigned
// before its shift, since a byte of 0x80 or more moved up by 24 would overflow an int.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}

// 4096 bytes of one value, then 904 bytes no implosion shrinks.
std::vector<std::uint8_t> TwoSectors() {
    std::vector<std::uint8_t> bytes(4096, 7);
    // With a fixed seed the standard generator gives the same numbers each time, so separate calls
    // of TwoSectors can be compared with each other.
    std::mt19937 gen(3);
    for (int i = 0; i < 904; ++i) bytes.push_back(static_cast<std::uint8_t>(gen()));
    return bytes;
}

std::string Why(const Message& m) {
    return EnglishWords(m);
}

} // namespace

TEST(SaveArchive, IsWrittenInTheGamesLayout) {
    SaveArchive archive;
    ASSERT_TRUE(PutSaveFile(archive, "hero", TwoSectors()));
    const std::vector<std::uint8_t> bytes = WriteSaveArchive(archive);
    // The header, field by field.
    EXPECT_EQ(U32(bytes, 0), 0x1A51504Du);
    EXPECT_EQ(U32(bytes, 4), 32u);
    // The whole file's length, so it varies with how well the contents shrink.
    EXPECT_EQ(U32(bytes, 8), bytes.size());
    EXPECT_EQ(U32(bytes, 12), 3u << 16); // format 0, sectors of 512 << 3
    // The hash table follows the block table: 104 + 32768. Both have 2048 entries of four words,
    // 2048 * 16 = 32768 bytes.
    EXPECT_EQ(U32(bytes, 16), 32872u);
    EXPECT_EQ(U32(bytes, 20), 104u);
    EXPECT_EQ(U32(bytes, 24), 2048u);
    EXPECT_EQ(U32(bytes, 28), 2048u);
    for (std::size_t i = 32; i < 104; ++i) ASSERT_EQ(bytes[i], 0) << i;
    // The tables: the file in block 0 at 65640, named at its hash's place; everything else unused.
    const auto blocks = DecryptArchiveTable(std::span(bytes).subspan(104, 32768), "(block table)");
    // Each table is encrypted with a key made from its own name, so the two names cannot be
    // swapped.
    const auto hashes = DecryptArchiveTable(std::span(bytes).subspan(32872, 32768), "(hash table)");
    EXPECT_EQ(blocks[0], 65640u);
    // Four words describe a block: where it starts, its stored size, its unpacked size (4096 + 904
    // = 5000) and its flags.
    EXPECT_EQ(blocks[1], bytes.size() - 65640);
    EXPECT_EQ(blocks[2], 5000u);
    EXPECT_EQ(blocks[3], 0x80000100u);
    for (std::size_t i = 4; i < blocks.size(); ++i) ASSERT_EQ(blocks[i], 0u) << i;
    // Hash type 0 picks the place, and the mask works because 2048 is a power of two. Types 1 and
    // 2 are stored there to tell the name, as the archive holds no plain names.
    const std::uint32_t slot = RawArchive::Hash("hero", 0) & 2047;
    EXPECT_EQ(hashes[4 * slot], RawArchive::Hash("hero", 1));
    EXPECT_EQ(hashes[4 * slot + 1], RawArchive::Hash("hero", 2));
    EXPECT_EQ(hashes[4 * slot + 2], 0u);
    // The last word is the block number, 0 for the only file.
    EXPECT_EQ(hashes[4 * slot + 3], 0u);
    std::size_t unused = 0;
    for (std::size_t i = 0; i < hashes.size(); ++i) unused += hashes[i] == 0xFFFFFFFF;
    // All four words of an unused place are 0xFFFFFFFF, and one of the 2048 places is taken.
    EXPECT_EQ(unused, 4u * 2047);
    // Its sector table: three offsets, the first its own size; the first sector shrank, the second
    // did not and is stored as it is.
    EXPECT_EQ(U32(bytes, 65640), 12u);
    // The offsets count from the start of the file's block, not of the archive, so 65640 has to be
    // added to find the bytes.
    const std::uint32_t second = U32(bytes, 65644), end = U32(bytes, 65648);
    EXPECT_LT(second - 12, 4096u);
    EXPECT_EQ(end - second, 904u);
    // The last offset is the stored size in the block table, so nothing follows the last sector.
    EXPECT_EQ(end, blocks[1]);
    const std::vector<std::uint8_t> plain = TwoSectors();
    EXPECT_TRUE(std::equal(plain.begin() + 4096, plain.end(), bytes.begin() + 65640 + second));

    // Read back whole.
    const SaveArchiveRead read = ReadSaveArchive(bytes);
    ASSERT_TRUE(read.archive) << Why(read.problem);
    const SaveFileRead hero = ReadSaveFile(*read.archive, "hero");
    ASSERT_TRUE(hero.bytes) << Why(hero.problem);
    EXPECT_EQ(*hero.bytes, plain);
    const SaveFileRead none = ReadSaveFile(*read.archive, "heroitems");
    EXPECT_FALSE(none.bytes);
    // A file that is not there gives no bytes and no problem, which is how a caller tells it from
    // a damaged one.
    EXPECT_TRUE(none.problem.Empty());
}

TEST(SaveArchive, AFileWrittenAgainLeavesTheOthersAsTheyWereStored) {
    SaveArchive archive;
    ASSERT_TRUE(PutSaveFile(archive, "hero", std::vector<std::uint8_t>(1288, 1)));
    ASSERT_TRUE(PutSaveFile(archive, "game", TwoSectors()));
    // A copy of the stored, packed form, taken before the other files change; entries keep the
    // order in which they were put, so game is number 1.
    const std::vector<std::uint8_t> game = archive.entries[1].stored;
    ASSERT_TRUE(PutSaveFile(archive, "hero", std::vector<std::uint8_t>(1288, 2)));
    ASSERT_TRUE(PutSaveFile(archive, "heroitems", std::vector<std::uint8_t>(20000, 3)));
    const SaveArchiveRead read = ReadSaveArchive(WriteSaveArchive(archive));
    ASSERT_TRUE(read.archive);
    // Putting hero a second time replaced its entry, so there are three and not four, and game is
    // still number 1.
    ASSERT_EQ(read.archive->entries.size(), 3u);
    // Comparing the stored bytes, not the unpacked ones, shows that game was carried through
    // without being packed again.
    EXPECT_EQ(read.archive->entries[1].stored, game);
    EXPECT_EQ(*ReadSaveFile(*read.archive, "hero").bytes, std::vector<std::uint8_t>(1288, 2));
    EXPECT_EQ(*ReadSaveFile(*read.archive, "heroitems").bytes, std::vector<std::uint8_t>(20000, 3));
    EXPECT_EQ(*ReadSaveFile(*read.archive, "game").bytes, TwoSectors());
}

TEST(SaveArchive, WhatIsLaidOutOtherwiseOrDamagedIsRefusedSayingWhere) {
    SaveArchive archive;
    ASSERT_TRUE(PutSaveFile(archive, "hero", TwoSectors()));
    const std::vector<std::uint8_t> good = WriteSaveArchive(archive);
    struct Change {
        std::size_t at;
        std::uint8_t value;
        std::string_view said;
    };
    // One byte is changed at a time, and the numbers follow from its place in the little-endian
    // word: 32872 is 0x8068, and clearing its low byte at 16 leaves 0x8000, or 32768. Byte 25 is
    // the second of 2048 (0x0800), so 4 there gives 0x0400, or 1024.
    const Change changes[] = {
        {0, 'X', "its signature is 441536600, the game writes 441536589"},
        {4, 44, "its header size is 44, the game writes 32"},
        {8, 0, ""}, // the archive's size, worked out below
        {12, 1, "its format is 1, the game writes 0"},
        {14, 4, "its sector size factor is 4, the game writes 3"},
        {16, 0, "its hash table's place is 32768, the game writes 32872"},
        {20, 0, "its block table's place is 0, the game writes 104"},
        {25, 4, "its hash table's entries is 1024, the game writes 2048"},
        {29, 16, "its block table's entries is 4096, the game writes 2048"},
    };
    for (const Change& c : changes) {
        // Each change starts from the good archive again, so the message can only be about that
        // one byte.
        std::vector<std::uint8_t> bytes = good;
        bytes[c.at] = c.value;
        const SaveArchiveRead read = ReadSaveArchive(bytes);
        EXPECT_FALSE(read.archive) << c.at;
        // The archive size depends on how far the first sector shrank, so for that row only the
        // field's name is looked for in the message.
        if (!c.said.empty())
            EXPECT_EQ(Why(read.problem), "is not laid out as the game lays out its saves: " + std::string(c.said));
        else
            EXPECT_NE(Why(read.problem).find("its archive size is"), std::string::npos) << Why(read.problem);
    }
    // Too short to hold the tables.
    EXPECT_EQ(
        Why(ReadSaveArchive(std::vector<std::uint8_t>(good.begin(), good.begin() + 65639)).problem),
        "is not laid out as the game lays out its saves: its size is 65639, the game writes 65640"
    );
    // A file stored with other flags, one that reaches past the end, a sector that does not unpack.
    const auto withBlock = [&](std::uint32_t word, std::uint32_t value) {
        // The table has to be decrypted, changed and encrypted again; a byte altered in its
        // encrypted form would garble the entries instead of setting one word.
        auto blocks = DecryptArchiveTable(std::span(good).subspan(104, 32768), "(block table)");
        blocks[word] = value;
        // Hash type 3 of the table's name is the key.
        EncryptArchiveBlock(blocks, RawArchive::Hash("(block table)", 3));
        std::vector<std::uint8_t> bytes = good;
        // Puts the words back lowest byte first over the old table; word 3, the flags, lands on
        // bytes 116 to 119.
        for (std::size_t i = 0; i < blocks.size(); ++i)
            for (int b = 0; b < 4; ++b) bytes[104 + 4 * i + b] = static_cast<std::uint8_t>(blocks[i] >> (8 * b));
        return bytes;
    };
    EXPECT_EQ(
        Why(ReadSaveArchive(withBlock(3, 0x80010100)).problem),
        "is not laid out as the game lays out its saves: its file #0 is stored otherwise"
    );
    // A stored size of 65536 from 65640 would end at 131176, while this archive stays below 65640
    // + 12 + 4096 + 904 = 70652 bytes.
    EXPECT_EQ(Why(ReadSaveArchive(withBlock(1, 0x10000)).problem), Why(Say(MessageId::ArchiveFileOutside)));
    std::vector<std::uint8_t> broken = good;
    // The 12 bytes skipped are the sector table, which stays whole, so only the packed data is
    // broken.
    broken[65640 + 12] ^= 0xFF; // the first imploded byte
    broken[65640 + 13] ^= 0xFF;
    const SaveArchiveRead read = ReadSaveArchive(broken);
    // Reading the archive checks its layout but does not unpack the files, so the damage shows
    // only when hero itself is read.
    ASSERT_TRUE(read.archive);
    EXPECT_EQ(Why(ReadSaveFile(*read.archive, "hero").problem), "is damaged: its file hero does not unpack");
}
