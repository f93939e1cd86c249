// Maker recipes, belt filler rows and the upgrade table.
#include "makers/belt_fillers.h"
#include "makers/permanents.h"
#include "makers/upgrade.h"
#include "model/panel_fields.h"

#include <gtest/gtest.h>

#include <set>

namespace qm {
namespace {

// Composes a field from a recipe's byte boxes the way the panel's write-back does.
std::uint32_t Joined(const PanelEdit& e, std::initializer_list<const char*> boxes) {
    std::uint32_t v = 0;
    for (const char* name : boxes)
        v |= StoredBits(FindBoundedField(name)->conversion, static_cast<std::int32_t>(*e.ValueOf(name)));
    return v;
}

TEST(EarMaker, KeepsTheOwnersFirstSixCharactersInControlCodeAndSeed) {
    const PanelEdit e = EarRecipe("Hero", 2, 33);
    EXPECT_EQ(*e.ValueOf("Special1"), 72);
    EXPECT_EQ(*e.ValueOf("Special2"), 101);
    EXPECT_EQ(Joined(e, {"Special1", "Special2"}), 18533u);
    EXPECT_EQ(
        Joined(e, {"UniqueItemCode1", "UniqueItemCode2", "UniqueItemCode3", "UniqueItemCode4"}), 1919885344u
    );
    EXPECT_EQ(*e.originalItemName, "Ear of Hero      ");
    EXPECT_EQ(*e.ValueOf("Transfer2"), 23);
    EXPECT_EQ(*e.ValueOf("OriginalItemGold"), 33);
    EXPECT_EQ(*e.graphicEntry, 22); // picture 21, "Player Ear w/ Gold Earring"
    EXPECT_EQ(*e.format, 2);
    EXPECT_TRUE(*e.identified);
    EXPECT_EQ(*e.ValueOf("MaxCharges"), 255);
    EXPECT_EQ(*EarRecipe("\xE9t\xE9", 0, 0).ValueOf("Special1"), 0xE9); // code page bytes, not UTF-8
}

TEST(EarMaker, OpensOnTheEarItMadeWithTheLevelsLowSixBits) {
    EXPECT_EQ(EarInitialName("Ear of Hero"), "Hero");
    EXPECT_EQ(EarInitialName("Ear of Hero      "), "Hero      ");
    EXPECT_EQ(EarInitialName("Ear of Hero            "), "Hero            "); // 16 at most
    EXPECT_EQ(EarInitialName("Great Helm of the Northern Wastes"), "Great Helm of th");
    EXPECT_EQ(EarInitialLevel(70), 6);
    EXPECT_EQ(EarInitialLevel(63), 63);
    EXPECT_EQ(EarInitialGraphic(20), 0);
    EXPECT_EQ(EarInitialGraphic(23), 3);
    EXPECT_EQ(EarInitialGraphic(24), 0);
    EXPECT_EQ(EarInitialGraphic(19), 0);
}

TEST(GoldMaker, PicksThePileByAmountAndDrawsARandomSeed) {
    const std::pair<int, int> piles[] = {{1, 4}, {1000, 4}, {1001, 5}, {2499, 5}, {2500, 6}, {5000, 6}};
    for (auto [amount, picture] : piles) EXPECT_EQ(GoldPictureCode(amount), picture) << amount;
    EXPECT_EQ(ClampGoldAmount(0), 1);
    EXPECT_EQ(ClampGoldAmount(-7), 1);
    EXPECT_EQ(ClampGoldAmount(10000), 5000);

    std::vector<std::uint32_t> bounds;
    const PanelEdit e = GoldRecipe(1200, [&](std::uint32_t bound) {
        bounds.push_back(bound);
        return static_cast<std::uint32_t>(bounds.size() * 10);
    });
    EXPECT_EQ(bounds, (std::vector<std::uint32_t>{256, 256, 256, 256}));
    EXPECT_EQ(
        Joined(e, {"UniqueItemCode1", "UniqueItemCode2", "UniqueItemCode3", "UniqueItemCode4"}), 0x0A141E28u
    );
    EXPECT_EQ(*e.ValueOf("OriginalItemGold"), 1200);
    EXPECT_EQ(*e.ValueOf("FinalItemGold"), 0);
    EXPECT_EQ(*e.graphicEntry, 6);
    EXPECT_EQ(*e.format, 0);
    EXPECT_FALSE(*e.identified);
    EXPECT_EQ(*e.ValueOf("Transfer2"), 0);
}

TEST(ComboMaker, OpensOnTheItemsOwnKindAndMakesAUniqueCombination) {
    EXPECT_EQ(kResultKinds[ComboInitialResult(28 + 1)].caption, "Armour");
    EXPECT_EQ(ComboInitialResult(0), kDefaultResultKind);      // "UNKNOWN"
    EXPECT_EQ(ComboInitialResult(53 + 1), kDefaultResultKind); // a helm that is no result kind
    EXPECT_EQ(ComboInitialUnique(0), 0);                       // "Custom"
    EXPECT_EQ(ComboInitialUnique(5), 4);
    EXPECT_EQ(ComboUniqueItemEntries()[5], "'HARLEQUIN CREST");
    EXPECT_EQ(ComboUniqueItemEntries()[4], "RING OF TRUTH");

    const PanelEdit e = ComboRecipe(4, 5); // RING OF TRUTH as a "Diamond Ring"
    EXPECT_EQ(Joined(e, {"UniqueItemCode1", "UniqueItemCode2", "UniqueItemCode3", "UniqueItemCode4"}), 4u);
    EXPECT_EQ(Joined(e, {"Special1", "Special2"}), 1u);
    EXPECT_EQ(Joined(e, {"Transfer1", "Transfer2"}), 8u);
    EXPECT_EQ(*e.format, 2);
    EXPECT_EQ(*e.ValueOf("CurrentDurability"), 255);
    EXPECT_TRUE(*e.identified);
}

TEST(BeltFillers, EachRowIsItsRecordWithEveryOtherByteZero) {
    for (const BeltFillerRow& row : kBeltFillers) {
        ItemBytes expected{};
        std::copy(row.itemName.begin(), row.itemName.end(), expected.begin() + 61);
        std::copy(row.itemName.begin(), row.itemName.end(), expected.begin() + 125);
        WriteField(expected, Field::OriginalItemGold, row.gold);
        WriteField(expected, Field::FinalItemGold, row.showStats == 3 ? row.gold : 0);
        expected[190] = row.showStats;
        WriteField(expected, Field::Graphic, row.graphic);
        WriteField(expected, Field::ClassCode, row.classCode);
        WriteField(expected, Field::MagicalItem, row.magicalItem);
        expected[4] = static_cast<std::uint8_t>(row.controlCode);
        expected[5] = static_cast<std::uint8_t>(row.controlCode >> 8);
        EXPECT_EQ(BeltFillerRecord(row), expected) << row.itemName;
    }
    const BeltFillerRow& gold = kBeltFillers[7];
    EXPECT_EQ(gold.itemName, "Gold");
    EXPECT_EQ(ReadField(BeltFillerRecord(gold), Field::FinalItemGold), 0);
    EXPECT_EQ(ReadField(BeltFillerRecord(kBeltFillers[3]), Field::ControlCode), 275);
}

TEST(BeltFillers, FillEightSlotsWithDistinctSeedsFromSlotEightDown) {
    CharacterImage image;
    image.AllBytes()[BeltOffset(2) + 300] = 0x55; // an old belt item goes completely
    std::vector<std::uint32_t> bounds;
    // A generator that repeats itself: a repeat must be drawn again.
    const std::uint32_t draws[] = {7, 7, 8, 9, 9, 10, 11, 12, 13, 14};
    std::size_t next = 0;
    FillBelt(image, kBeltFillers[0], [&](std::uint32_t bound) {
        bounds.push_back(bound);
        return draws[next++];
    });
    EXPECT_EQ(image.Item(BeltOffset(8)).Get(Field::ItemGeneratorSeed), 7);
    EXPECT_EQ(image.Item(BeltOffset(7)).Get(Field::ItemGeneratorSeed), 8);
    EXPECT_EQ(image.Item(BeltOffset(1)).Get(Field::ItemGeneratorSeed), 14);
    for (std::uint32_t b : bounds) EXPECT_EQ(b, 2147483647u);
    const ItemBytes row = BeltFillerRecord(kBeltFillers[0]);
    for (int n = 1; n <= kBeltSlots; ++n) {
        const auto r = image.Record(BeltOffset(n));
        EXPECT_TRUE(std::equal(r.begin() + 4, r.end(), row.begin() + 4)) << n;
    }
}

TEST(Upgrade, TakesAnItemToTheTopOfItsKind) {
    const std::pair<int, std::optional<int>> cases[] = {
        {1, 122}, {120, 122}, {122, 124}, {124, 124}, {135, 133}, {136, 133}, {70, 70},  {54, 70}, {76, 75},
        {2, 75},  {48, 53},   {150, 150}, {151, {}},  {0, {}},    {23, {}},   {156, {}}, {47, {}},
    };
    for (const auto& [code, to] : cases) EXPECT_EQ(UpgradedClassCode(code), to) << code;
    EXPECT_TRUE(UpgradeMessage(0).starts_with("Probably works"));
    EXPECT_TRUE(UpgradeMessage(1).starts_with("Probably works"));
    EXPECT_TRUE(UpgradeMessage(2).starts_with("Perhaps don't works"));
    EXPECT_TRUE(UpgradeMessage(255).starts_with("Probably works"));
}

} // namespace
} // namespace qm
