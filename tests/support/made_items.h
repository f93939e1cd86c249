// Items for tests as the game makes them, every rolled value at its highest.
#pragma once

#include "items/game_items.h"

#include <vector>

namespace qm::test {

inline std::vector<int> HighestRolls(const ItemDesign& design) {
    std::vector<int> values;
    for (const Roll& r : RollsOf(design)) values.push_back(r.max);
    return values;
}

inline ItemBytes MadeAtHighest(const ItemDesign& design) {
    return MakeGameItem(design, HighestRolls(design));
}

// A base item made at an item level, every value at its highest.
inline ItemBytes MadeBase(int classCode, int level = 1) {
    ItemDesign d;
    d.classCode = classCode;
    d.level = level;
    return MadeAtHighest(d);
}

} // namespace qm::test
