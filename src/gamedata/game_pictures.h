// The item pictures and the town palette read out of the game's archive, or why they cannot be:
// the one reading the editor uses, whether in its own process or in a helper.
#pragma once

#include "gamedata/cel_pictures.h"
#include "model/message.h"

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
    // Why the archive cannot be used, to follow its name: "holds no item pictures". None when
    // pictures were read.
    MessageId problem = MessageId::None;
};

GamePicturesRead ReadGamePictures(const std::filesystem::path& archive);

// Whether id is one of the problems ReadGamePictures can have (ArchiveUnreadable up to
// ItemPicturesDoNotDecode).
constexpr bool IsArchiveProblem(MessageId id) {
    return id >= MessageId::ArchiveUnreadable && id <= MessageId::ItemPicturesDoNotDecode;
}

} // namespace qm
