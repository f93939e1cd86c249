// The save files' password cipher against the game's known answers, and what deciphering refuses.
#include "saves/save_cipher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace qm;

namespace {

// Two lowercase digits a byte, the form the known answers are written in: 16 bytes give 32
// characters.
std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Two digits and the terminating null that snprintf writes.
    char two[3];
    for (const std::uint8_t b : bytes) {
        std::snprintf(two, sizeof two, "%02x", b);
        out += two;
    }
    return out;
}

// Bytes 0, 1, 2 and so on, starting again at 0 after 255, so a byte out of place shows up when the
// text comes back.
std::vector<std::uint8_t> Counting(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i % 256);
    return bytes;
}

} // namespace

TEST(SaveCipher, EnciphersAsTheGameDoes) {
    struct Answer {
        std::string_view password;
        // n is the plain size, length the enciphered one: whole blocks of 64, then 8 bytes more.
        // 64 bytes still fit one block (72), 100 need two (136).
        std::size_t n, length;
        // In last8 the sixth byte is how much of the last block is used: 0x01 for 1, 0x40 for 64,
        // 0x24 (36) for 100, which is 64 + 36.
        std::string_view first16, last8;
    };
    const Answer answers[] = {
        {kSinglePlayerPassword, 1, 72, "62e9f9a1a264b53b85e85c1e53d751e6", "20fd3fe200010000"},
        {kSinglePlayerPassword, 64, 72, "62dbaa26ee4fb6e872745b8eab847a64", "97907ac419dd6dfa"},
        {kSinglePlayerPassword, 100, 136, "62dbaa26ee4fb6e872745b8eab847a64", "09cfecc500240000"},
        {kMultiplayerPassword, 1, 72, "b918cc4252145f514691842424723bf8", "871e415500010000"},
        {kMultiplayerPassword, 64, 72, "b9e9c5a47d4e0d8ae4bcd826af5e8296", "1895292100400000"},
        {kMultiplayerPassword, 100, 136, "b9e9c5a47d4e0d8ae4bcd826af5e8296", "eb15785000240000"},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(std::string(a.password) + " " + std::to_string(a.n));
        const std::vector<std::uint8_t> plain = Counting(a.n);
        const std::vector<std::uint8_t> out = EncipherSaveFile(plain, a.password);
        // Stops here on a wrong size, since first(16) and last(8) must not be asked of a shorter
        // span.
        ASSERT_EQ(out.size(), a.length);
        EXPECT_EQ(Hex(std::span(out).first(16)), a.first16);
        EXPECT_EQ(Hex(std::span(out).last(8)), a.last8);
        const Deciphered back = DecipherSaveFile(out, a.password);
        EXPECT_EQ(back.problem, DecipherProblem::None);
        // Equal sizes too: the filling of the last block must not come back with the text.
        EXPECT_EQ(back.plain, plain);
    }
}

TEST(SaveCipher, DecipheringRefusesWhatTheGameRefuses) {
    const std::vector<std::uint8_t> good = EncipherSaveFile(Counting(100), kSinglePlayerPassword);
    // The other mode's password: the checksum differs.
    EXPECT_EQ(DecipherSaveFile(good, kMultiplayerPassword).problem, DecipherProblem::Checksum);
    // One byte changed anywhere in the blocks.
    for (const std::size_t at : {std::size_t{0}, std::size_t{70}, std::size_t{127}}) {
        std::vector<std::uint8_t> changed = good;
        // Flipping a bit always changes the byte. The blocks take bytes 0 to 127, so 127 lies in
        // the filling after the 100 plain bytes.
        changed[at] ^= 0x01;
        EXPECT_EQ(DecipherSaveFile(changed, kSinglePlayerPassword).problem, DecipherProblem::Checksum) << at;
    }
    // A length that is not 64k + 8, nothing at all, an error byte, a last block longer than 64.
    for (const std::size_t size : {std::size_t{0}, std::size_t{8}, std::size_t{71}, std::size_t{73}, std::size_t{135}}) {
        // 8 leaves no block at all, 71 and 73 lie either side of the valid 72, and 135 is one
        // short of the whole file.
        const std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(std::min(size, good.size())));
        EXPECT_EQ(DecipherSaveFile(cut, kSinglePlayerPassword).problem, DecipherProblem::Length) << size;
    }
    std::vector<std::uint8_t> error = good;
    // Byte 132, past the blocks, which stay as they were.
    error[good.size() - 4] = 1;
    EXPECT_EQ(DecipherSaveFile(error, kSinglePlayerPassword).problem, DecipherProblem::ErrorByte);
    std::vector<std::uint8_t> longer = good;
    // Byte 133 held 36; 65 is the first value too large for a block.
    longer[good.size() - 3] = 65;
    EXPECT_EQ(DecipherSaveFile(longer, kSinglePlayerPassword).problem, DecipherProblem::LastBlock);
}
