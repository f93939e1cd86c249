// What a record is in the game's terms: its base item, quality, prefix and suffix or unique item,
// item level, and the name the game would give it.
#pragma once

#include "model/message.h"

#include "items/game_items.h"
#include "model/item_record.h"

#include <span>
#include <string>

namespace qm {

enum class RecordKind : std::uint8_t {
    Empty,
    GameItem, // an item the game's tables describe
    Gold,
    Ear,         // a player's ear
    CodedEar,    // an ear that carries one of the editor's coded items
    Combination, // a unique item rebuilt on another base from its seed
    UnknownBase, // a class code the game has no item for
};

struct ItemIdentity {
    RecordKind kind = RecordKind::Empty;
    const BaseItem* base = nullptr;
    int qualityCode = 0; // Format as stored
    ItemDesign design;   // base, quality, affixes or unique, spell, level as the record carries them
    bool affixCodesStored = false; // the game's prefix and suffix effect bytes hold codes
    std::string gameName;          // the identified name the game would give it
};

ItemIdentity IdentifyItem(std::span<const std::uint8_t, kItemSize> record);

// The summary's first line, Windows-1252: "King's Long Sword of haste — magic long sword, item
// level 18". Empty for an empty record.
Message IdentityLine(const ItemIdentity& identity);

// The class codes of the bases that carry a quest unique; a record on one of them whose seed names
// another unique is a combination item.
bool IsCombinationBase(int classCode);

} // namespace qm
