// Reading the pictures out of the game's archive.
#include "gamedata/game_pictures.h"

#include "gamedata/game_archive.h"

namespace qm {

GamePicturesRead ReadGamePictures(const std::filesystem::path& archive) {
    std::string problem;
    const auto opened = GameArchive::Open(archive, &problem);
    if (!opened) return {std::nullopt, problem};
    // A file that is listed but does not unpack is damage, not absence.
    auto pictures = opened->Read(kItemPicturesFile);
    if (!pictures)
        return {
            std::nullopt, opened->Contains(kItemPicturesFile) ? "is damaged: its item pictures do not unpack"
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
