// libFuzzer target for the game's picture decoder: any bytes as a CEL file, as one frame and as
// a palette. Every picture that decodes has whole rows and a mask to match.
#include "gamedata/cel_pictures.h"

#include <cstddef>
#include <cstdint>

namespace {
void Check(const std::optional<qm::IndexedPicture>& p, int width) {
    if (!p) return;
    const auto pixels = static_cast<std::size_t>(p->width) * static_cast<std::size_t>(p->height);
    if (p->width != width || p->height <= 0 || p->index.size() != pixels || p->opaque.size() != pixels)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto frames = qm::CelFrames(bytes)) {
        for (const auto& frame : *frames)
            if (frame.data() < data || frame.data() + frame.size() > data + size) __builtin_trap();
        for (int code : {0, 1, 74, 75, 167}) Check(qm::ItemPicture(bytes, code), qm::ItemPictureWidth(code));
    }
    for (int width : {1, 28, 56, 300}) Check(qm::DecodeCelFrame(bytes, width), width);
    if (qm::ParsePalette(bytes).has_value() != (size == 768)) __builtin_trap();
    return 0;
}
