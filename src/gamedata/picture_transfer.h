// The reply of the picture reader, the helper process that reads the game's archive for the
// editor: a crash or a hang in the archive library then costs a notice, never the user's edits.
// The editor trusts nothing in a reply it did not check.
#pragma once

#include "gamedata/game_pictures.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qm {

// "QMPICT2", a kind byte (1 pictures, 2 a problem), a 32-bit little-endian length, then the
// payload: the 768 palette bytes and the picture file, or the problem's message id (16 bits,
// little-endian), which the editor words in the user's language.
std::vector<std::uint8_t> EncodePictureReply(const GamePicturesRead& read);
// Nothing when the bytes are not exactly one well-formed reply: a problem must be one that
// ReadGamePictures can have.
std::optional<GamePicturesRead> DecodePictureReply(std::span<const std::uint8_t> bytes);

// The largest reply the editor takes: the largest picture file an archive may hold, and the palette.
inline constexpr std::size_t kMaxPictureReply = (64u << 20) + 1024;

// What the reader may use: memory and processor time. The editor waits as long for it.
inline constexpr std::uint64_t kReaderMemoryLimit = 256u << 20;
inline constexpr int kReaderSeconds = 5;

} // namespace qm
