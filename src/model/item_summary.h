// What an item does, in plain lines as a player reads them in the game: its name, damage or
// armour, durability, spell and charges, requirements, then every bonus and ability it carries.
// Values are the record's own fields read with the panel's conversions.
#pragma once

#include "model/item_record.h"

#include <span>
#include <string>
#include <vector>

namespace qm {

// Lines in Windows-1252 (the name is the record's own bytes; every other text is ASCII).
// An empty record gives no lines.
std::vector<std::string> ItemSummary(std::span<const std::uint8_t, kItemSize> record);

} // namespace qm
