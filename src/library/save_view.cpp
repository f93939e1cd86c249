/*
 * Turns a save file into a character image for viewing. A hero's image is taken over directly,
 * while a stash item goes through Arrive into a fresh image, so both end as an image and the slot
 * to show.
 */
#include "library/save_view.h"

#include "library/item_moves.h"
#include "saves/game_save.h"

#include <vector>

namespace qm {

SaveViewRead ViewOfSave(
    const std::filesystem::path& file, const std::optional<SlotRef>& slot,
    const std::optional<StashLocation>& stash
) {
    SaveViewRead out;
    std::vector<std::uint8_t> bytes;
    if ((out.error = ReadWholeFile(file, kMaxSaveSize, bytes))) return out;
    GameSaveRead read = ReadGameSave(bytes, file.filename().string());
    if (!read.save) {
        out.why = std::move(read.problem);
        return out;
    }
    SaveView view;
    if (read.save->hero && !stash) {
        view.image = read.save->hero->image;
        view.slot = slot.value_or(SlotRef{SlotKind::Body, 1, BodySlotOffset(BodySlot::Helm)});
        out.view = std::move(view);
        return out;
    }
    const std::optional<Stash>* part = nullptr;
    if (read.save->stash && stash)
        part = stash->multiplayer ? &read.save->stash->multiplayer : &read.save->stash->singlePlayer;
    // part is set only when stash has a value, so testing it first protects stash->item. A hero
    // asked for a stash item, a stash opened without one, an absent side and a number past the end
    // share this message.
    if (!part || !*part || stash->item >= (*part)->items.size()) {
        out.why = Say(MessageId::NoSuchSaveItem);
        return out;
    }
    auto arrival = Arrive(view.image, (*part)->items[stash->item], std::nullopt, false);
    if (Message* why = std::get_if<Message>(&arrival)) {
        out.why = std::move(*why);
        return out;
    }
    ApplyChange(view.image, std::get<Arrival>(arrival).change, true);
    view.slot = std::get<Arrival>(arrival).slot;
    out.view = std::move(view);
    return out;
}

} // namespace qm
