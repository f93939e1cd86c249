// A save of the game shown as a character, to be looked at and never written back: a hero as its
// own character, its items in its slots; an item of the stash alone in an empty character, at the
// inventory's first place (its cells as its size takes them).
#pragma once

#include "library/item_index.h"
#include "model/character_image.h"
#include "model/message.h"
#include "model/slot_names.h"
#include "platform/file_io.h"

#include <filesystem>
#include <optional>

namespace qm {

struct SaveView {
    CharacterImage image;
    SlotRef slot{}; // where the item asked for stands
};

struct SaveViewRead {
    std::optional<SaveView> view;
    IoError error; // the file could not be read
    Message why;   // what it holds is no hero, no stash, or not that item
};

// slot: a hero's slot to show; stash: the stash item to show instead.
SaveViewRead ViewOfSave(
    const std::filesystem::path& file, const std::optional<SlotRef>& slot,
    const std::optional<StashLocation>& stash
);

} // namespace qm
