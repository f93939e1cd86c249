// The game's inventory pictures: frames of a CEL file (data\inv\objcurs.cel in the game's
// archive) drawn in the 256 colours of a palette (levels\towndata\town.pal). Bytes in, pixels
// out; anything that does not decode exactly is no picture.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qm {

// A picture in palette indices, rows from the top; transparent pixels have opaque == 0.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> index;
    std::vector<std::uint8_t> opaque;
};

using Palette = std::array<std::array<std::uint8_t, 3>, 256>;

// The game's item picture file holds its 11 cursors and 168 item pictures: no CEL file the editor
// reads has more frames.
inline constexpr std::uint32_t kMaxCelFrames = 179;

// The frames of a CEL file: a 32-bit count N (1..179), then N + 1 offsets; frame k is bytes
// offset[k]..offset[k+1]. Nothing when the table does not fit the file or runs backwards.
std::optional<std::vector<std::span<const std::uint8_t>>> CelFrames(std::span<const std::uint8_t> file);
// Frame k alone, from its two offsets; nothing where CelFrames would refuse that frame or the count,
// or where it is longer than any frame of the game's sizes (kMaxCelFrameBytes).
std::optional<std::span<const std::uint8_t>> CelFrame(std::span<const std::uint8_t> file, std::size_t k);

// An item picture is one or two inventory cells of 28 pixels wide and at most three tall.
inline constexpr int kCellPixels = 28;
inline constexpr int kMaxPictureHeight = 3 * kCellPixels;
// The most bytes a frame of the game's sizes can take: its 10-byte header, then at worst two bytes
// a pixel (each pixel a run of one) of a picture two cells wide and three tall.
inline constexpr std::size_t kMaxCelFrameBytes = 10 + 2 * (2 * kCellPixels) * kMaxPictureHeight;

// Decodes one item picture frame of the given width (28 or 56). The data may start with a 10-byte
// header whose first 16-bit word is 10; then come runs from the bottom row up: a byte b below 128
// is followed by b palette indices, a byte of 128 or more stands for 256 - b transparent pixels;
// rows wrap at the width. Nothing when a run passes the frame's end, the rows do not come out
// whole, or the picture would be taller than three cells: a frame cannot make it grow past that.
std::optional<IndexedPicture> DecodeCelFrame(std::span<const std::uint8_t> frame, int width);

// The game's cursors come first: item picture code c is frame c + 11.
inline constexpr int kCursorFrames = 11;
inline constexpr int kItemPictureCodes = 168;
// Codes 0..74 are one inventory cell (28 pixels) wide, the rest two.
constexpr int ItemPictureWidth(int code) {
    return code < 75 ? 28 : 56;
}
// The item picture with the given code, or nothing when the file has no such frame or it does
// not decode.
std::optional<IndexedPicture> ItemPicture(std::span<const std::uint8_t> celFile, int code);

// 768 bytes: 256 triples of red, green and blue.
std::optional<Palette> ParsePalette(std::span<const std::uint8_t> bytes);

} // namespace qm
