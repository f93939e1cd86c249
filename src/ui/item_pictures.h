// The pictures every window draws: the picture library when there is one, else the game's
// archive. Only when neither is found is there no picture source.
#pragma once

#include "ui/game_data_pictures.h"
#include "ui/library_pictures.h"

namespace qm {

class ItemPictures : public PictureSource {
public:
    // folders: where to look for both; empty for each source's usual places.
    explicit ItemPictures(const QStringList& folders = {}) : library_(folders), gameData_(folders) {}

    bool Available() override { return library_.Available() || gameData_.Available(); }
    std::optional<ItemImage> Picture(int code) override {
        if (library_.Available()) return library_.Picture(code);
        return gameData_.Picture(code);
    }

    bool Reading() override { return !library_.Available() && gameData_.Reading(); }

    // The library is only looked for; a damaged archive is what can be told.
    std::optional<Absence> Unavailable() override {
        if (library_.Available()) return std::nullopt;
        return gameData_.Unavailable();
    }

    GameDataPictures& GameData() { return gameData_; }

private:
    LibraryPictures library_;
    GameDataPictures gameData_;
};

} // namespace qm
