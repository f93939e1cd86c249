// libFuzzer target for what stands between the editor and a game archive: the layout check that
// runs before the archive library sees a file, the picture reader's reply, and the frame decoder
// with inputs large enough to try to make a picture grow past the game's sizes.
#include "gamedata/archive_layout.h"
#include "gamedata/cel_pictures.h"
#include "gamedata/picture_transfer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    // The check reads only what it was given, whatever the header claims.
    const std::string problem = qm::CheckArchiveLayout(bytes, size);
    if (problem.empty() && qm::ArchiveLayoutExtent(bytes) > size) __builtin_trap();
    (void)qm::CheckArchiveLayout(bytes, size + 4096); // a file longer than what was read

    if (const auto reply = qm::DecodePictureReply(bytes)) {
        if (reply->pictures.has_value() == !reply->problem.empty()) __builtin_trap();
        if (qm::EncodePictureReply(*reply) != std::vector<std::uint8_t>(bytes.begin(), bytes.end()))
            __builtin_trap();
    }
    for (int width : {28, 56}) {
        const auto picture = qm::DecodeCelFrame(bytes, width);
        if (picture && (picture->height > qm::kMaxPictureHeight || picture->width != width)) __builtin_trap();
    }
    return 0;
}
