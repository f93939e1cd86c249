#include "items/item_origin.h"

#include <bit>

namespace qm {

std::optional<ItemOrigin> OriginOf(std::uint16_t createInfo) {
    ItemOrigin origin;
    if (createInfo == 0) return origin;
    origin.level = createInfo & kCreateInfoLevel;
    origin.goodOnly = (createInfo & kGoodOnlyBit) != 0;
    origin.unique = (createInfo & kUniqueBit) != 0;
    origin.pregenerated = (createInfo & kPregeneratedBit) != 0;
    const std::uint16_t town = createInfo & kTownBits;
    const std::uint16_t drop = createInfo & kFloorUsefulBits;
    if (town != 0) {
        // One shop made it, and shops neither drop nor make uniques.
        if (std::popcount(town) != 1 || drop != 0 || origin.unique) return std::nullopt;
        switch (town) {
        case kGriswoldBit:
            origin.source = ItemSource::Griswold;
            break;
        case kGriswoldPremiumBit:
            origin.source = ItemSource::GriswoldPremium;
            break;
        case kWirtBit:
            origin.source = ItemSource::Wirt;
            break;
        case kAdriaBit:
            origin.source = ItemSource::Adria;
            break;
        default:
            origin.source = ItemSource::Pepin;
            break;
        }
        return origin;
    }
    if (drop == kFloorUsefulBits && !origin.unique) {
        origin.source = ItemSource::FloorUseful;
        return origin;
    }
    // A unique that was made again keeps a drop's chance: the unique monster's bit wins, as the
    // game reads it.
    if (createInfo & kUniqueMonsterBit) {
        origin.source = ItemSource::UniqueMonster;
        origin.uniqueChance = 15;
    } else {
        origin.source = ItemSource::Dungeon;
        origin.uniqueChance = (createInfo & kDropBit) ? 1 : 0;
    }
    return origin;
}

} // namespace qm
