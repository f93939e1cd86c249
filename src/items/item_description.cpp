// The identity line in front of the summary.
#include "items/item_description.h"

#include "items/item_identity.h"
#include "model/item_summary.h"

namespace qm {

std::vector<Message> DescribeItem(std::span<const std::uint8_t, kItemSize> record) {
    std::vector<Message> summary = ItemSummary(record);
    if (summary.empty()) return summary;
    const ItemIdentity id = IdentifyItem(record);
    std::vector<Message> lines{IdentityLine(id)};
    // The summary starts with the name the record carries.
    if (summary.front().text != id.gameName) lines.push_back(Say(MessageId::NamedAs, {summary.front()}));
    for (std::size_t i = 1; i < summary.size(); ++i) {
        // The identity already says the quality of the game's own items.
        if (id.kind == RecordKind::GameItem &&
            (summary[i].id == MessageId::MagicItem || summary[i].id == MessageId::UniqueItem))
            continue;
        lines.push_back(std::move(summary[i]));
    }
    return lines;
}

} // namespace qm
