// Encoding and checking the picture reader's reply.
#include "gamedata/picture_transfer.h"

#include <algorithm>
#include <string_view>

namespace qm {

namespace {
// Seven characters with no terminating zero; both functions take its length from size().
constexpr std::string_view kMagic = "QMPICT2";
constexpr std::uint8_t kPictures = 1, kProblem = 2;
constexpr std::size_t kPaletteBytes = 768;
} // namespace

// The problem is sent only when there are no pictures; if both are set, the pictures win.
std::vector<std::uint8_t> EncodePictureReply(const GamePicturesRead& read) {
    std::vector<std::uint8_t> payload;
    std::uint8_t kind = kProblem;
    if (read.pictures) {
        kind = kPictures;
        // The palette goes first because its size is fixed, so the decoder can split the payload
        // without a second length.
        for (const auto& colour : read.pictures->palette)
            payload.insert(payload.end(), colour.begin(), colour.end());
        payload.insert(payload.end(), read.pictures->pictures.begin(), read.pictures->pictures.end());
    } else {
        const auto id = static_cast<std::uint16_t>(read.problem);
        payload = {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8)};
    }
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    out.push_back(kind);
    const auto length = static_cast<std::uint32_t>(payload.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

std::optional<GamePicturesRead> DecodePictureReply(std::span<const std::uint8_t> bytes) {
    // Seven magic bytes, one kind byte and four length bytes: 12.
    const std::size_t head = kMagic.size() + 5;
    // Must come before any indexing, and keeps the subtraction of head below from wrapping.
    if (bytes.size() < head || bytes.size() > kMaxPictureReply) return std::nullopt;
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return std::nullopt;
    const std::uint8_t kind = bytes[kMagic.size()];
    std::uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length |= std::uint32_t{bytes[kMagic.size() + 1 + i]} << (8 * i);
    // The length must match exactly, so both a cut reply and one with extra bytes are refused.
    if (bytes.size() - head != length) return std::nullopt;
    const auto payload = bytes.subspan(head);
    if (kind == kProblem) {
        if (payload.size() != 2) return std::nullopt;
        const auto id = static_cast<MessageId>(payload[0] | payload[1] << 8);
        if (!IsArchiveProblem(id)) return std::nullopt;
        return GamePicturesRead{std::nullopt, id};
    }
    // At least one byte must follow the palette.
    if (kind != kPictures || payload.size() <= kPaletteBytes) return std::nullopt;
    const auto palette = ParsePalette(payload.first(kPaletteBytes));
    const auto pictures = payload.subspan(kPaletteBytes);
    // Repeats the palette and frame checks of ReadGamePictures, since the bytes came from another
    // process.
    if (!palette || !CelFrames(pictures)) return std::nullopt;
    return GamePicturesRead{GamePictures{{pictures.begin(), pictures.end()}, *palette}, MessageId::None};
}

} // namespace qm
