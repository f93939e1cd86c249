// Replication over the belt or the inventory.
#include "exchange/replicate.h"

#include <algorithm>

namespace qm {

void Replicate(
    CharacterImage& image, std::size_t source, std::size_t firstDestination, int count, int increment
) {
    ItemBytes snapshot{};
    const auto from = image.Record(source);
    std::copy(from.begin(), from.end(), snapshot.begin());
    ItemView copy(snapshot);
    for (int k = 0; k < count; ++k) {
        const auto to = image.Record(firstDestination + kItemSize * static_cast<std::size_t>(k));
        std::copy(snapshot.begin(), snapshot.end(), to.begin());
        if (increment != 0) {
            const auto next = static_cast<std::uint32_t>(copy.Get(Field::UniqueItemWindow)) +
                              static_cast<std::uint32_t>(increment);
            copy.Set(Field::UniqueItemWindow, static_cast<std::int32_t>(next));
        }
    }
}

} // namespace qm
