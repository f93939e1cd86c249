// An item described for a player: what it is in the game's terms, then what it does.
#pragma once

#include "model/item_record.h"
#include "model/message.h"

#include <span>
#include <string>
#include <vector>

namespace qm {

// One message a line: the identity ("King's Long Sword of haste — magic long sword, item level
// 28"), the name the item carries when it differs from the game's, then the summary's lines.
// An empty record gives none.
std::vector<Message> DescribeItem(std::span<const std::uint8_t, kItemSize> record);

} // namespace qm
