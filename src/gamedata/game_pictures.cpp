// Reading the pictures out of the game's archive.
#include "gamedata/game_pictures.h"

#include "gamedata/game_archive.h"

namespace qm {

GamePicturesRead ReadGamePictures(const std::filesystem::path& archive) {
    MessageId problem = MessageId::None;
    const auto opened = GameArchive::Open(archive, &problem);
    if (!opened) return {std::nullopt, problem};
    // A file that is listed but does not unpack is damage, not absence.
    auto pictures = opened->Read(kItemPicturesFile, kMaxGameDataFile);
    if (!pictures)
        return {
            std::nullopt, opened->Contains(kItemPicturesFile) ? MessageId::ItemPicturesDoNotUnpack
                                                              : MessageId::NoItemPictures};
    const auto colours = opened->Read(kTownPaletteFile, kMaxGameDataFile);
    if (!colours && opened->Contains(kTownPaletteFile))
        return {std::nullopt, MessageId::TownPaletteDoesNotUnpack};
    const auto palette = colours ? ParsePalette(*colours) : std::nullopt;
    if (!palette) return {std::nullopt, MessageId::NoTownPalette};
    if (!CelFrames(*pictures)) return {std::nullopt, MessageId::ItemPicturesDoNotDecode};
    return {GamePictures{std::move(*pictures), *palette}, MessageId::None};
}

} // namespace qm
