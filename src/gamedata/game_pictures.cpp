// Reading the pictures out of the game's archive.
#include "gamedata/game_pictures.h"

#include "gamedata/game_archive.h"

namespace qm {

GamePicturesRead ReadGamePictures(const std::filesystem::path& archive) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(archive, ec);
    if (ec || !std::filesystem::is_regular_file(archive, ec)) return {std::nullopt, "cannot be read"};
    if (size == 0) return {std::nullopt, "is empty"};
    const auto opened = GameArchive::Open(archive);
    if (!opened) return {std::nullopt, "is damaged or is not the game's archive"};
    auto pictures = opened->Read(kItemPicturesFile);
    if (!pictures) return {std::nullopt, "holds no item pictures"};
    const auto colours = opened->Read(kTownPaletteFile);
    const auto palette = colours ? ParsePalette(*colours) : std::nullopt;
    if (!palette) return {std::nullopt, "holds no town palette"};
    if (!CelFrames(*pictures)) return {std::nullopt, "holds item pictures that do not decode"};
    return {GamePictures{std::move(*pictures), *palette}, {}};
}

} // namespace qm
