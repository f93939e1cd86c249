// What an item does, in plain lines as a player reads them in the game: its name, damage or
// armour, durability, spell and charges, requirements, then every bonus and ability it carries.
// Values are the record's own fields read with the panel's conversions.
#pragma once

#include "model/item_record.h"
#include "model/message.h"

#include <span>
#include <string>
#include <vector>

namespace qm {

// One message a line; the first is the name, the record's own bytes. An empty record gives none.
std::vector<Message> ItemSummary(std::span<const std::uint8_t, kItemSize> record);

} // namespace qm
