// Reading the pictures out of the game's archive.
#include "gamedata/game_pictures.h"

#include "gamedata/archive_layout.h"
#include "gamedata/game_archive.h"
#include "platform/file_io.h"

namespace qm {

GamePicturesRead ReadGamePictures(const std::filesystem::path& archive) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(archive, ec);
    if (ec || !std::filesystem::is_regular_file(archive, ec)) return {std::nullopt, "cannot be read"};
    if (size == 0) return {std::nullopt, "is empty"};
    // The layout is checked before the archive library sees the file: it trusts what the header
    // and tables say.
    std::vector<std::uint8_t> head(32);
    if (size < head.size() || ReadFileAt(archive, 0, head))
        return {std::nullopt, "is damaged or is not the game's archive"};
    const std::uint64_t extent = ArchiveLayoutExtent(head);
    if (extent > size) return {std::nullopt, CheckArchiveLayout(head, size)};
    head.resize(extent);
    if (ReadFileAt(archive, 0, head)) return {std::nullopt, "cannot be read"};
    if (std::string problem = CheckArchiveLayout(head, size); !problem.empty())
        return {std::nullopt, problem};
    const auto opened = GameArchive::Open(archive);
    if (!opened) return {std::nullopt, "is damaged or is not the game's archive"};
    // A file that is listed but does not unpack is damage, not absence.
    auto pictures = opened->Read(kItemPicturesFile);
    if (!pictures)
        return {std::nullopt, opened->Contains(kItemPicturesFile) ? "is damaged: its item pictures do not unpack"
                                                                  : "holds no item pictures"};
    const auto colours = opened->Read(kTownPaletteFile);
    if (!colours && opened->Contains(kTownPaletteFile))
        return {std::nullopt, "is damaged: its town palette does not unpack"};
    const auto palette = colours ? ParsePalette(*colours) : std::nullopt;
    if (!palette) return {std::nullopt, "holds no town palette"};
    if (!CelFrames(*pictures)) return {std::nullopt, "holds item pictures that do not decode"};
    return {GamePictures{std::move(*pictures), *palette}, {}};
}

} // namespace qm
