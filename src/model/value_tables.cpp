// The value tables are constant arrays in the header; this unit checks them once.
#include "model/value_tables.h"

namespace qm {
static_assert(kSpellNames[18] == "Nova" && kSpellNames[36] == "BoneSpirit");
static_assert(kAbilityTexts[22].back() == ' ', "the Stability entry keeps its trailing blank");
} // namespace qm
