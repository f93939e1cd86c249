// Names of the game's things as users type them: case and outer blanks ignored, numbers for codes,
// the level that picks among bases of one name, and what fits when nothing or several do.
#include "items/game_items.h"
#include "items/name_matching.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(NameMatching, BasesByNameOrCodeTheLevelPickingAmongRings) {
    const struct {
        const char* given;
        int level;
        int classCode; // 0: none found
    } cases[] = {
        {"ring", 0, 151},                    // the lowest of the three when no level is given
        {"  RING ", 12, 152},                // the highest the level allows
        {"Ring", 63, 153},    {"62", 0, 62}, // Ring Mail by its code
        {"Ring of", 0, 0},
    };
    for (const auto& c : cases) {
        const auto match = MatchBase(c.given, c.level);
        EXPECT_EQ(match.found ? match.found->classCode : 0, c.classCode) << c.given << " at " << c.level;
    }
    // A quest's ring is the game's, but never made: why, not a list of names.
    const auto truth = MatchBase("Ring of Truth", 0);
    EXPECT_EQ(truth.found, nullptr);
    EXPECT_TRUE(truth.why.has_value());
}

TEST(NameMatching, AffixesSharingAWordAreToldApartByWhatTheyDoOrTheirRow) {
    const BaseItem* ring = MatchBase("Ring", 63).found;
    ASSERT_NE(ring, nullptr);
    const auto prefixes = AllowedPrefixes(*ring, kHighestItemLevel, false);
    const auto several = MatchAffix("crimson", prefixes);
    EXPECT_EQ(several.found, nullptr);
    EXPECT_FALSE(several.candidates.noneContains);
    EXPECT_NE(
        std::find(
            several.candidates.names.begin(), several.candidates.names.end(),
            "Crimson (+31-40% fire resistance) or 49"
        ),
        several.candidates.names.end()
    );
    const auto byWhat = MatchAffix("Crimson (+31-40)", prefixes);
    ASSERT_NE(byWhat.found, nullptr);
    EXPECT_EQ(byWhat.found->tableIndex, 49);
    const auto byRow = MatchAffix("48", prefixes);
    ASSERT_NE(byRow.found, nullptr);
    EXPECT_EQ(byRow.found->display, "+21-30% fire resistance");
}

TEST(NameMatching, CandidatesAreThoseContainingTheNameElseAllEachOnce) {
    const std::vector<std::string> names{"Short Sword", "Long Sword", "Club", "Long Sword"};
    const auto near = CandidatesFor(" sword ", names);
    EXPECT_EQ(near.names, (std::vector<std::string>{"Short Sword", "Long Sword"}));
    EXPECT_FALSE(near.noneContains);
    const auto none = CandidatesFor("axe", names);
    EXPECT_EQ(none.names, (std::vector<std::string>{"Short Sword", "Long Sword", "Club"}));
    EXPECT_TRUE(none.noneContains);
    EXPECT_EQ(WholeNumberOf("0042"), 42);
    EXPECT_EQ(WholeNumberOf("1234567890"), std::nullopt); // ten digits
    EXPECT_EQ(WholeNumberOf("4a"), std::nullopt);
}

} // namespace
} // namespace qm
