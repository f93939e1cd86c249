// The save files' password cipher.
#include "saves/save_cipher.h"

#include "model/little_endian.h"

#include <algorithm>

namespace qm {

namespace {

// Enciphers and deciphers a buffer with a keystream that depends on the password and on the plain
// bytes already passed. SaveCipherStart turns the password into five state words; each 64-byte
// block is XORed with those words, then its plain form goes through CompressSaveBlock to make the
// state for the next block. Both directions must therefore walk the blocks in order from the
// first. The first state word left at the end is the checksum stored after the blocks.
constexpr SaveHashState kInitialState = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};

// The sixteen words the password's digest is mixed into.
constexpr std::array<std::uint32_t, 16> kKeyWords = {
    2908958655u, 4146550480u, 658981742u, 1113311088u, 3927878744u, 679301322u,  1760465731u, 3305370375u,
    2269115995u, 3928541685u, 580724401u, 2607446661u, 2233092279u, 2416822349u, 4106933702u, 3046442503u};

// The game shifts the word as a signed number: a set top bit fills the vacated bits with ones.
std::uint32_t RotateLeft(std::uint32_t w, int n) {
    // With the top bit set, every bit from n up becomes one and only the low n bits still come
    // from w: 0x80000000 by 5 gives 0xFFFFFFE0 | 0x10 = 0xFFFFFFF0, where a true rotate gives
    // 0x10. n must be 1 to 31, since a shift by 32 is undefined.
    const std::uint32_t high = (w & 0x80000000u) != 0 ? 0xFFFFFFFFu << n : w << n;
    return high | (w >> (32 - n));
}

} // namespace

void CompressSaveBlock(SaveHashState& state, std::span<const std::uint8_t, 64> block) {
    std::array<std::uint32_t, 80> w{};
    for (std::size_t i = 0; i < 16; ++i) w[i] = ReadU32Le(block, 4 * i);
    for (std::size_t i = 16; i < 80; ++i) w[i] = w[i - 16] ^ w[i - 14] ^ w[i - 8] ^ w[i - 3];
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    for (std::size_t i = 0; i < 80; ++i) {
        std::uint32_t f = 0, k = 0;
        if (i < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (i < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (i < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        const std::uint32_t next = RotateLeft(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = RotateLeft(b, 30);
        b = a;
        a = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

SaveHashState SaveCipherStart(std::string_view password) {
    std::array<std::uint8_t, 64> block{};
    // Repeats the password until the block is full, eight times over for eight characters; the
    // check for an empty one keeps the modulo from dividing by zero.
    for (std::size_t i = 0; i < block.size() && !password.empty(); ++i)
        block[i] = static_cast<std::uint8_t>(password[i % password.size()]);
    SaveHashState digest = kInitialState;
    CompressSaveBlock(digest, block);
    for (std::size_t i = 0; i < kKeyWords.size(); ++i)
        WriteU32Le(block, 4 * i, kKeyWords[i] ^ digest[(i + 3) % 5]);
    SaveHashState start = kInitialState;
    CompressSaveBlock(start, block);
    return start;
}

std::vector<std::uint8_t> EncipherSaveFile(std::span<const std::uint8_t> plain, std::string_view password) {
    // Empty input still gets one block, so the output is at least 72 bytes, the least
    // DecipherSaveFile accepts; 100 bytes take 2 blocks and give 136.
    const std::size_t blocks = std::max<std::size_t>(1, (plain.size() + 63) / 64);
    std::vector<std::uint8_t> out(blocks * 64 + 8, 0);
    SaveHashState state = SaveCipherStart(password);
    for (std::size_t b = 0; b < blocks; ++b) {
        std::array<std::uint8_t, 64> block{};
        const std::size_t from = b * 64;
        const std::size_t length = std::min<std::size_t>(64, plain.size() > from ? plain.size() - from : 0);
        std::copy_n(plain.begin() + static_cast<std::ptrdiff_t>(from), length, block.begin());
        const std::span<std::uint8_t> cipher(out.data() + from, 64);
        for (std::size_t i = 0; i < 16; ++i)
            WriteU32Le(cipher, 4 * i, ReadU32Le(block, 4 * i) ^ state[i % 5]);
        CompressSaveBlock(state, block);
    }
    // A full last block is recorded as 64, not 0; 100 bytes record 36.
    const std::size_t lastLength = plain.empty() ? 0 : plain.size() - (blocks - 1) * 64;
    const std::span<std::uint8_t> tail(out.data() + blocks * 64, 8);
    WriteU32Le(tail, 0, state[0]);
    tail[4] = 0;
    tail[5] = static_cast<std::uint8_t>(lastLength);
    return out;
}

Deciphered DecipherSaveFile(std::span<const std::uint8_t> enciphered, std::string_view password) {
    Deciphered result;
    if (enciphered.size() < 72 || (enciphered.size() - 8) % 64 != 0) {
        result.problem = DecipherProblem::Length;
        return result;
    }
    const std::size_t blocks = (enciphered.size() - 8) / 64;
    const std::span<const std::uint8_t> tail = enciphered.subspan(blocks * 64);
    if (tail[4] != 0) {
        result.problem = DecipherProblem::ErrorByte;
        return result;
    }
    const std::size_t lastLength = tail[5];
    if (lastLength > 64) {
        result.problem = DecipherProblem::LastBlock;
        return result;
    }
    result.plain.resize(blocks * 64);
    SaveHashState state = SaveCipherStart(password);
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::span<std::uint8_t, 64> block(result.plain.data() + b * 64, 64);
        for (std::size_t i = 0; i < 16; ++i)
            WriteU32Le(block, 4 * i, ReadU32Le(enciphered.subspan(b * 64, 64), 4 * i) ^ state[i % 5]);
        // The block holds plain bytes by now, as it did when enciphering; compressing the
        // enciphered ones would garble every block after the first.
        CompressSaveBlock(state, block);
    }
    if (ReadU32Le(tail, 0) != state[0]) {
        result.plain.clear();
        result.problem = DecipherProblem::Checksum;
        return result;
    }
    // Cuts the zero padding off: 2 blocks with a last length of 36 give 128 - 64 + 36 = 100 bytes.
    result.plain.resize(blocks * 64 - 64 + lastLength);
    return result;
}

} // namespace qm
