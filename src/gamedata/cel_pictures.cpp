// CEL frames and palettes.
#include "gamedata/cel_pictures.h"

#include "model/little_endian.h"

#include <algorithm>

namespace qm {

// Cuts a CEL file into frames by its offset table, decodes a frame's runs into palette indices
// with an opacity mask, and reads the palette that gives those indices their colours. A frame is a
// view into the caller's bytes, which must outlive it, while a decoded picture owns its pixels.
// ItemPicture joins the steps for one item code, and a failure at any step comes back as an empty
// optional.
std::optional<std::span<const std::uint8_t>> CelFrame(std::span<const std::uint8_t> file, std::size_t k) {
    if (file.size() < 4) return std::nullopt;
    const std::uint64_t count = ReadU32Le(file, 0);
    // The table takes count + 2 words, the count itself and count + 1 offsets: 179 frames need 724
    // bytes. The 64-bit count keeps the product from wrapping before it is compared.
    if (count == 0 || count > kMaxCelFrames || (count + 2) * 4 > file.size() || k >= count)
        return std::nullopt;
    const std::uint32_t begin = ReadU32Le(file, 4 + 4 * k), end = ReadU32Le(file, 8 + 4 * k);
    if (begin > end || end > file.size() || begin < (count + 2) * 4 || end - begin > kMaxCelFrameBytes)
        return std::nullopt;
    return file.subspan(begin, end - begin);
}

std::optional<std::vector<std::span<const std::uint8_t>>> CelFrames(std::span<const std::uint8_t> file) {
    const std::size_t count = file.size() >= 4 ? ReadU32Le(file, 0) : 0;
    std::vector<std::span<const std::uint8_t>> frames;
    // A count above the limit skips the loop altogether and is refused below, as a file with no
    // frames.
    for (std::size_t k = 0; k < count && count <= kMaxCelFrames; ++k) {
        const auto frame = CelFrame(file, k);
        if (!frame) return std::nullopt;
        frames.push_back(*frame);
    }
    if (frames.empty()) return std::nullopt;
    return frames;
}

std::optional<IndexedPicture> DecodeCelFrame(std::span<const std::uint8_t> frame, int width) {
    if (width != kCellPixels && width != 2 * kCellPixels) return std::nullopt;
    if (frame.size() >= 10 && frame[0] == 10 && frame[1] == 0) frame = frame.subspan(10);
    // Runs from the bottom row up, left to right, never past the largest picture there is.
    const std::size_t most = static_cast<std::size_t>(width) * kMaxPictureHeight;
    std::vector<std::uint8_t> index, opaque;
    index.reserve(most);
    opaque.reserve(most);
    std::size_t at = 0;
    while (at < frame.size()) {
        const std::uint8_t b = frame[at++];
        // A byte of 200 stands for 56 transparent pixels, 255 for one and 128 for 128.
        const std::size_t run = b < 128 ? b : 256u - b;
        // Tested before the run is added, so a short frame of long transparent runs cannot grow
        // the buffers past the reserved size.
        if (index.size() + run > most) return std::nullopt;
        if (b < 128) {
            if (b == 0 || at + b > frame.size()) return std::nullopt;
            index.insert(
                index.end(), frame.begin() + static_cast<std::ptrdiff_t>(at),
                frame.begin() + static_cast<std::ptrdiff_t>(at + b)
            );
            opaque.insert(opaque.end(), b, 1);
            at += b;
        } else {
            index.insert(index.end(), 256 - b, 0);
            opaque.insert(opaque.end(), 256 - b, 0);
        }
    }
    const auto w = static_cast<std::size_t>(width);
    if (index.empty() || index.size() % w != 0) return std::nullopt;
    IndexedPicture picture;
    picture.width = width;
    picture.height = static_cast<int>(index.size() / w);
    picture.index.resize(index.size());
    picture.opaque.resize(index.size());
    // Flip to rows from the top.
    for (std::size_t row = 0; row < static_cast<std::size_t>(picture.height); ++row) {
        // In a picture 28 rows tall, decoded row 0 is the bottom one and goes to row 27.
        const std::size_t from = row * w, to = (static_cast<std::size_t>(picture.height) - 1 - row) * w;
        std::copy_n(
            index.begin() + static_cast<std::ptrdiff_t>(from), w,
            picture.index.begin() + static_cast<std::ptrdiff_t>(to)
        );
        std::copy_n(
            opaque.begin() + static_cast<std::ptrdiff_t>(from), w,
            picture.opaque.begin() + static_cast<std::ptrdiff_t>(to)
        );
    }
    return picture;
}

std::optional<IndexedPicture> ItemPicture(std::span<const std::uint8_t> celFile, int code) {
    if (code < 0 || code >= kItemPictureCodes) return std::nullopt;
    // Code 0 is frame 11; the range check above keeps a negative code from turning into a huge
    // index.
    const auto frame = CelFrame(celFile, static_cast<std::size_t>(code + kCursorFrames));
    if (!frame) return std::nullopt;
    return DecodeCelFrame(*frame, ItemPictureWidth(code));
}

std::optional<Palette> ParsePalette(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != 768) return std::nullopt;
    Palette palette{};
    for (std::size_t i = 0; i < 256; ++i)
        for (std::size_t c = 0; c < 3; ++c) palette[i][c] = bytes[3 * i + c];
    return palette;
}

} // namespace qm
