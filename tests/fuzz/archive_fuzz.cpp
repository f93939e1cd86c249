// libFuzzer target for what stands between the editor and a game archive: the layout check, the
// archive opened over the bytes with the sector tables of the files the editor reads, the picture
// reader's reply, and the frame decoder with inputs large enough to try to make a picture grow past
// the game's sizes.
#include "gamedata/archive_layout.h"
#include "gamedata/cel_pictures.h"
#include "gamedata/game_archive.h"
#include "gamedata/picture_transfer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    // The check reads only what it was given, whatever the header claims.
    const qm::MessageId problem = qm::CheckArchiveLayout(bytes, size);
    if (problem == qm::MessageId::None && qm::ArchiveLayoutExtent(bytes) > size) __builtin_trap();
    (void)qm::CheckArchiveLayout(bytes, size + 4096); // a file longer than what was read

    // Opened as the reader opens a file, with every read checked against the bytes there are.
    const auto source = [bytes](std::uint64_t at, std::span<std::uint8_t> out) {
        if (at > bytes.size() || out.size() > bytes.size() - at) return false;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), out.size(), out.begin());
        return true;
    };
    if (const auto archive = qm::GameArchive::Open(source, size)) {
        for (const std::string_view name : {qm::kItemPicturesFile, qm::kTownPaletteFile}) {
            const auto located = archive->Locate(name);
            if (!located) continue;
            // What was located lies within the archive: every sector within the stored bytes.
            if (located->block.at + std::uint64_t{located->block.stored} > size) __builtin_trap();
            for (std::uint32_t offset : located->sectors)
                if (offset > located->block.stored) __builtin_trap();
            // Unpacked as the reader unpacks it: what comes out is exactly the size it states.
            if (const auto file = archive->Read(name, qm::kMaxGameDataFile))
                if (file->size() != located->block.size) __builtin_trap();
        }
    }

    if (const auto reply = qm::DecodePictureReply(bytes)) {
        if (reply->pictures.has_value() == (reply->problem != qm::MessageId::None)) __builtin_trap();
        if (qm::EncodePictureReply(*reply) != std::vector<std::uint8_t>(bytes.begin(), bytes.end()))
            __builtin_trap();
    }
    for (int width : {28, 56}) {
        const auto picture = qm::DecodeCelFrame(bytes, width);
        if (picture && (picture->height > qm::kMaxPictureHeight || picture->width != width)) __builtin_trap();
    }
    return 0;
}
