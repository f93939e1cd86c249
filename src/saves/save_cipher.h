// The password cipher around every file inside a save: a hash built like SHA-1's compression of
// one block, with two differences the game's own code has (a rotate that fills with ones, a message
// schedule without a rotate), run as a stream cipher with a checksum at the end.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qm {

// The passwords of the game's modes.
inline constexpr std::string_view kSinglePlayerPassword = "xrgyrkj1";
inline constexpr std::string_view kMultiplayerPassword = "szqnlsk1";
inline constexpr std::string_view kShareSinglePassword = "adslhfb1";
inline constexpr std::string_view kShareMultiPassword = "lshbkfg1";

using SaveHashState = std::array<std::uint32_t, 5>;

// One compression of a 64-byte block (16 little-endian words) into state.
void CompressSaveBlock(SaveHashState& state, std::span<const std::uint8_t, 64> block);

// The state a password starts the cipher with.
SaveHashState SaveCipherStart(std::string_view password);

// The plain bytes enciphered: n rounded up to 64, then 8 bytes (the checksum, an error byte 0, the
// last block's own length, two zeros).
std::vector<std::uint8_t> EncipherSaveFile(std::span<const std::uint8_t> plain, std::string_view password);

// Why enciphered bytes were refused.
enum class DecipherProblem { None, Length, ErrorByte, LastBlock, Checksum };

struct Deciphered {
    std::vector<std::uint8_t> plain;
    DecipherProblem problem = DecipherProblem::None;
};
Deciphered DecipherSaveFile(std::span<const std::uint8_t> enciphered, std::string_view password);

} // namespace qm
