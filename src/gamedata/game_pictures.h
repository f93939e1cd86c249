// The item pictures and the town palette read out of the game's archive, or why they cannot be:
// the one reading the editor uses, whether in its own process or in a helper.
#pragma once

#include "gamedata/cel_pictures.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct GamePictures {
    std::vector<std::uint8_t> pictures; // data\inv\objcurs.cel
    Palette palette;
};

struct GamePicturesRead {
    std::optional<GamePictures> pictures;
    // Why the archive cannot be used, to follow its name: "holds no item pictures". Empty when
    // pictures were read.
    std::string problem;
};

GamePicturesRead ReadGamePictures(const std::filesystem::path& archive);

} // namespace qm
