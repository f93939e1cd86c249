// Maker recipes, belt filler rows and the upgrade table.
#include "makers/belt_fillers.h"
#include "makers/permanents.h"
#include "makers/record_edit.h"
#include "makers/upgrade.h"
#include "model/panel_fields.h"
#include "words/message_words.h"

#include <gtest/gtest.h>

#include <set>

namespace qm {
namespace {

// A field as the recipe leaves it in a record whose every byte was 0xFF: a field edited byte by
// byte takes every one of its bytes from the recipe.
std::uint32_t Joined(const RecordEdit& e, Field field) {
    ItemBytes record{};
    record.fill(0xFF);
    // The cast lets a 32-bit field with its top bit set compare as a plain bit pattern rather than
    // as a negative number.
    return static_cast<std::uint32_t>(ReadField(EditedRecord(record, e), field));
}

TEST(EarMaker, KeepsTheOwnersFirstSixCharactersInControlCodeAndSeed) {
    const RecordEdit e = EarRecipe("Hero", 2, 33);
    EXPECT_EQ(*e.ValueOf(PanelBox::Special1), 72);
    EXPECT_EQ(*e.ValueOf(PanelBox::Special2), 101);
    // H is 72 and e is 101, with the first character in the high byte: 72 * 256 + 101 = 18533.
    EXPECT_EQ(Joined(e, Field::ControlCode), 18533u);
    // The seed takes characters three to six, highest byte first. "Hero" is padded with spaces, so
    // they are r, o and two spaces: 0x726F2020.
    EXPECT_EQ(Joined(e, Field::ItemGeneratorSeed), 1919885344u);
    EXPECT_EQ(*e.originalItemName, "Ear of Hero      ");
    EXPECT_EQ(*e.ValueOf(PanelBox::Transfer2), 23);
    EXPECT_EQ(*e.ValueOf(PanelBox::OriginalItemGold), 33);
    EXPECT_EQ(*e.graphicEntry, 22); // picture 21, "Player Ear w/ Gold Earring"
    EXPECT_EQ(*e.format, 2);
    EXPECT_TRUE(*e.identified);
    EXPECT_EQ(*e.ValueOf(PanelBox::MaxCharges), 255);
    EXPECT_EQ(*EarRecipe("\xE9t\xE9", 0, 0).ValueOf(PanelBox::Special1), 0xE9); // code page bytes, not UTF-8
}

TEST(EarMaker, OpensOnTheEarItMadeWithTheLevelsLowSixBits) {
    EXPECT_EQ(EarInitialName("Ear of Hero"), "Hero");
    EXPECT_EQ(EarInitialName("Ear of Hero      "), "Hero      ");
    EXPECT_EQ(EarInitialName("Ear of Hero            "), "Hero            "); // 16 at most
    // Without the "Ear of " prefix the name is taken from its start and cut at 16 characters.
    EXPECT_EQ(EarInitialName("Great Helm of the Northern Wastes"), "Great Helm of th");
    // 70 is 64 + 6, so only 6 is left after masking with 63.
    EXPECT_EQ(EarInitialLevel(70), 6);
    EXPECT_EQ(EarInitialLevel(63), 63);
    // Entries 20 to 23 are the four ear pictures and give choices 0 to 3, the reverse of
    // EarRecipe, where choice 2 became entry 22. Any other entry tried here opens on choice 0.
    EXPECT_EQ(EarInitialGraphic(20), 0);
    EXPECT_EQ(EarInitialGraphic(23), 3);
    EXPECT_EQ(EarInitialGraphic(24), 0);
    EXPECT_EQ(EarInitialGraphic(19), 0);
}

TEST(GoldMaker, PicksThePileByAmountAndDrawsARandomSeed) {
    // The amounts sit on both sides of each limit: the middle pile starts at 1001 and the largest
    // at 2500.
    const std::pair<int, int> piles[] = {{1, 4}, {1000, 4}, {1001, 5}, {2499, 5}, {2500, 6}, {5000, 6}};
    for (auto [amount, picture] : piles) EXPECT_EQ(GoldPictureCode(amount), picture) << amount;
    EXPECT_EQ(ClampGoldAmount(0), 1);
    EXPECT_EQ(ClampGoldAmount(-7), 1);
    EXPECT_EQ(ClampGoldAmount(10000), 5000);

    std::vector<std::uint32_t> bounds;
    // The fake generator returns 10, 20, 30 and 40, so the finished seed shows the order in which
    // its bytes were drawn.
    const RecordEdit e = GoldRecipe(1200, [&](std::uint32_t bound) {
        bounds.push_back(bound);
        return static_cast<std::uint32_t>(bounds.size() * 10);
    });
    EXPECT_EQ(bounds, (std::vector<std::uint32_t>{256, 256, 256, 256}));
    // 10, 20, 30 and 40 are 0x0A, 0x14, 0x1E and 0x28: the first draw becomes the highest byte of
    // the seed.
    EXPECT_EQ(Joined(e, Field::ItemGeneratorSeed), 0x0A141E28u);
    EXPECT_EQ(*e.ValueOf(PanelBox::OriginalItemGold), 1200);
    EXPECT_EQ(*e.ValueOf(PanelBox::FinalItemGold), 0);
    // 1200 coins take picture 5, and graphic entries count one higher than pictures because entry
    // 0 means "UNKNOWN".
    EXPECT_EQ(*e.graphicEntry, 6);
    EXPECT_EQ(*e.format, 0);
    EXPECT_FALSE(*e.identified);
    EXPECT_EQ(*e.ValueOf(PanelBox::Transfer2), 0);
}

TEST(ComboMaker, OpensOnTheItemsOwnKindAndMakesAUniqueCombination) {
    // The item's graphic entry is its picture plus one, hence the 28 + 1 for picture 28.
    EXPECT_EQ(kResultKinds[ComboInitialResult(28 + 1)].caption, "Armour");
    EXPECT_EQ(ComboInitialResult(0), kDefaultResultKind);      // "UNKNOWN"
    EXPECT_EQ(ComboInitialResult(53 + 1), kDefaultResultKind); // a helm that is no result kind
    EXPECT_EQ(ComboInitialUnique(0), 0);                       // "Custom"
    EXPECT_EQ(ComboInitialUnique(5), 4);
    EXPECT_EQ(ComboUniqueItemEntries()[5], "'HARLEQUIN CREST");
    EXPECT_EQ(ComboUniqueItemEntries()[4], "RING OF TRUTH");

    const RecordEdit e = ComboRecipe(4, 5); // RING OF TRUTH as a "Diamond Ring"
    // The seed holds the row of the unique item, 4 for RING OF TRUTH. Joined starts from 0xFF
    // bytes, so a value of 4 also proves that the three upper bytes were written as zero.
    EXPECT_EQ(Joined(e, Field::ItemGeneratorSeed), 4u);
    EXPECT_EQ(Joined(e, Field::ControlCode), 1u);
    EXPECT_EQ(Joined(e, Field::ClassCode), 8u);
    EXPECT_EQ(*e.format, 2);
    EXPECT_EQ(*e.ValueOf(PanelBox::CurrentDurability), 255);
    EXPECT_TRUE(*e.identified);
}

// The eight rows, typed from the belt filler table: every byte the row sets, every other byte zero.
TEST(BeltFillers, EachRowIsItsRecordWithEveryOtherByteZero) {
    struct Expected {
        const char* menuName;
        const char* caption;
        const char* itemName;
        std::int32_t gold;
        std::uint8_t showStats;
        std::int32_t graphic;
        std::uint16_t classCode;
        std::int32_t magicalItem;
        std::uint16_t controlCode;
    };
    const Expected rows[] = {
        {"StrengthElixirs1", "&Strength Elixirs", "Elixir of Strength", 5000, 3, 38, 83, 10, 8208},
        {"DexterityElixirs1", "&Dexterity Elixirs", "Elixir of Dexterity", 5000, 3, 36, 85, 12, 8208},
        {"MagicElixirs1", "&Magic Elixirs", "Elixir of Magic", 5000, 3, 34, 84, 11, 8208},
        {"VitalityElixirs1", "&Vitality Elixirs", "Elixir of Vitality", 5000, 3, 31, 86, 13, 275},
        {"FullRejuvenations1", "Full &Rejuvenation Potions", "Potion of Full Rejuvenation", 600, 3, 33, 82,
         19, 257},
        {"FullHealthPotions1", "Full &Healing Potions", "Potion of Full Healing", 150, 3, 35, 29, 2, 13},
        {"FullManaPotions1", "&Full Mana Potions", "Potion of Full Mana", 150, 3, 0, 30, 7, 12},
        {"Gold5000coins1", "&Gold (5000 coins)", "Gold", 5000, 4, 6, 0, 0, 257},
    };
    // Fatal on purpose: the loop indexes rows by the size of kBeltFillers and would read past the
    // end if the two differed.
    ASSERT_EQ(std::size(rows), kBeltFillers.size());
    for (std::size_t i = 0; i < kBeltFillers.size(); ++i) {
        const Expected& e = rows[i];
        const BeltFillerRow& row = kBeltFillers[i];
        EXPECT_EQ(row.menuName, e.menuName);
        EXPECT_EQ(row.caption, e.caption);
        ItemBytes expected{};
        const std::string name = e.itemName;
        // The same text goes into both name fields, which start 64 bytes apart, and the zeroed
        // record supplies the bytes after it.
        std::copy(name.begin(), name.end(), expected.begin() + 61);
        std::copy(name.begin(), name.end(), expected.begin() + 125);
        // Writes a value lowest byte first: control code 8208 is 0x2010, so byte 4 gets 0x10 and
        // byte 5 gets 0x20.
        const auto put = [&](int offset, std::uint32_t value, int size) {
            for (int b = 0; b < size; ++b) expected[offset + b] = static_cast<std::uint8_t>(value >> (8 * b));
        };
        put(196, static_cast<std::uint32_t>(e.gold), 4);                        // OriginalItemGold
        // Only the rows with showStats 3 repeat the price as final gold. The Gold row has 4, so
        // its final gold stays 0, as in GoldRecipe.
        put(200, static_cast<std::uint32_t>(e.showStats == 3 ? e.gold : 0), 4); // FinalItemGold
        expected[190] = e.showStats;
        put(192, static_cast<std::uint32_t>(e.graphic), 4);
        put(360, e.classCode, 2);
        put(220, static_cast<std::uint32_t>(e.magicalItem), 4);
        put(4, e.controlCode, 2);
        EXPECT_EQ(BeltFillerRecord(row), expected) << e.itemName;
    }
}

TEST(BeltFillers, FillEightSlotsWithDistinctSeedsFromSlotEightDown) {
    CharacterImage image;
    image.AllBytes()[BeltOffset(2) + 300] = 0x55; // an old belt item goes completely
    std::vector<std::uint32_t> bounds;
    // A generator that repeats itself: a repeat must be drawn again.
    const std::uint32_t draws[] = {7, 7, 8, 9, 9, 10, 11, 12, 13, 14};
    std::size_t next = 0;
    const ImageChange change = BeltFillChange(image, kBeltFillers[0], [&](std::uint32_t bound) {
        bounds.push_back(bound);
        // The ten draws hold exactly eight different values, so the fill uses up the list: 7 goes
        // to slot 8, 8 to slot 7, 9 to slot 6 and so on down to 14 in slot 1. One draw more would
        // run off the array.
        return draws[next++];
    });
    ASSERT_EQ(change.regions.size(), 8u); // the eight belt records, nothing else
    // Slots are filled from 8 down, but the regions come out in file order, so slot 1 is first.
    EXPECT_EQ(change.regions.front().offset, BeltOffset(1));
    ApplyChange(image, change, true);
    EXPECT_EQ(image.Item(BeltOffset(8)).Get(Field::ItemGeneratorSeed), 7);
    EXPECT_EQ(image.Item(BeltOffset(7)).Get(Field::ItemGeneratorSeed), 8);
    EXPECT_EQ(image.Item(BeltOffset(1)).Get(Field::ItemGeneratorSeed), 14);
    for (std::uint32_t b : bounds) EXPECT_EQ(b, 2147483647u);
    const ItemBytes row = BeltFillerRecord(kBeltFillers[0]);
    for (int n = 1; n <= kBeltSlots; ++n) {
        const auto r = image.Record(BeltOffset(n));
        // The first four bytes are the seed, which differs by slot; the rest must equal the row.
        // For slot 2 this also proves that the old 0x55 at byte 300 is gone.
        EXPECT_TRUE(std::equal(r.begin() + 4, r.end(), row.begin() + 4)) << n;
    }
}

TEST(Upgrade, TakesAnItemToTheTopOfItsKind) {
    // Every class code against the upgrade table, typed as ranges; codes in no range have no upgrade.
    struct Range {
        int first, last, to;
    };
    const Range table[] = {
        {1, 1, 122},     {2, 2, 75},      {3, 3, 133},     {4, 4, 145},     {5, 5, 150},
        {48, 53, 53},    {54, 70, 70},    {71, 76, 75},    {113, 121, 122}, {122, 124, 124},
        {125, 130, 130}, {131, 137, 133}, {138, 145, 145}, {146, 150, 150},
    };
    for (int code = 0; code <= 160; ++code) {
        std::optional<int> to;
        // No two ranges overlap, so at most one row sets the result. Code 60 lies in 54 to 70 and
        // gives 70, and 70 gives itself. The target need not be the highest code of its range: 76
        // goes down to 75. Nor is one step always final: 121 gives 122, which gives 124.
        for (const Range& r : table)
            if (code >= r.first && code <= r.last) to = r.to;
        EXPECT_EQ(UpgradedClassCode(code), to) << code;
    }
    EXPECT_TRUE(EnglishWords(UpgradeMessage(0)).starts_with("Probably works"));
    EXPECT_TRUE(EnglishWords(UpgradeMessage(1)).starts_with("Probably works"));
    // Of the four values tried, only 2 gets the doubtful wording; 255 is answered like 0 and 1.
    EXPECT_TRUE(EnglishWords(UpgradeMessage(2)).starts_with("Perhaps don't works"));
    EXPECT_TRUE(EnglishWords(UpgradeMessage(255)).starts_with("Probably works"));
}

TEST(Upgrade, ChangesOnlyTheClassCodeOfAnItemOfAKnownKind) {
    ItemBytes record{};
    // The kind is looked up by the low byte alone: 0x0301 counts as code 1, which the table takes
    // to 122.
    WriteField(record, Field::ClassCode, 0x0301); // high byte 3, a short sword
    WriteField(record, Field::ControlCode, 0x0200);
    const Maximizing sword = MaximizeRecipe(record);
    ASSERT_EQ(sword.result, Maximizing::Result::Upgraded);
    const ItemBytes made = EditedRecord(record, sword.edit);
    EXPECT_EQ(ReadField(made, Field::ClassCode), 122); // its high byte cleared
    EXPECT_EQ(ReadField(made, Field::ControlCode), 0x0200);

    WriteField(record, Field::ClassCode, 0); // gold
    // Gold is a class the panel can name but the table has no row for, which is a different result
    // from a class the panel cannot name.
    EXPECT_EQ(MaximizeRecipe(record).result, Maximizing::Result::NotUpgradable);
    // A low byte the panel's list does not name is "UNKNOWN": nothing happens.
    WriteField(record, Field::ClassCode, 0xFF);
    EXPECT_EQ(MaximizeRecipe(record).result, Maximizing::Result::UnknownClass);
}

TEST(RecordEdits, PassThroughTheBoundsAndTheNameRuleOfThePanelsFields) {
    ItemBytes record{};
    // Starting from all ones makes each cleared bit and each written zero visible, and any
    // untouched field easy to recognise.
    record.fill(0xFF);
    RecordEdit edit;
    edit.values = {{PanelBox::MaxDurability, 70000},  // above 65535
                   {PanelBox::PlusStrength, -300},    // below -255
                   {PanelBox::UniqueItemCode2, 0x12}, // one byte of the seed
                   {PanelBox::LightRadius, 45},       // shown in percent, stored in tens
                   {PanelBox::AddToMana, 3},          // shown in points, stored times 64
                   {PanelBox::OriginalItemGold, 12},
                   {PanelBox::OriginalItemGold, 20}}; // the last value of a field counts
    edit.originalItemName = "Ear of Hero";
    edit.graphicEntry = 0; // "UNKNOWN" keeps the picture
    edit.format = 7;
    edit.identified = false;
    edit.uncheckedAbilities = {1, 32, 33, 40};
    const ItemBytes made = EditedRecord(record, edit);
    EXPECT_EQ(ReadField(made, Field::MaxDurability), 65535);
    EXPECT_EQ(ReadField(made, Field::PlusStrength), -255);
    // The edited byte is the second highest of the seed; the other three keep their 0xFF.
    EXPECT_EQ(static_cast<std::uint32_t>(ReadField(made, Field::ItemGeneratorSeed)), 0xFF12FFFFu);
    // 45 percent divided by ten drops the remainder and is stored as 4, while 3 points of mana
    // become 3 * 64 = 192.
    EXPECT_EQ(ReadField(made, Field::LightRadius), 4);
    EXPECT_EQ(ReadField(made, Field::AddToMana), 192);
    EXPECT_EQ(ReadField(made, Field::OriginalItemGold), 20);
    EXPECT_EQ(ItemNameText(NameBytes(made, Field::OriginalItemName)), "Ear of Hero");
    // "Ear of Hero" is 11 characters long, so the terminator falls at index 11, where the record
    // held 0xFF before.
    EXPECT_EQ(made[Describe(Field::OriginalItemName).offset + 11], 0); // the name rule's NUL
    EXPECT_EQ(ReadField(made, Field::Graphic), ReadField(record, Field::Graphic));
    // The requested format 7 ends up as 2.
    EXPECT_EQ(ReadField(made, Field::Format), 2);
    EXPECT_EQ(ReadField(made, Field::Identified), 0);
    // Entries 1 and 32 are bits 0 and 31 of this field, so clearing them turns 0xFFFFFFFF into
    // 0x7FFFFFFE.
    EXPECT_EQ(static_cast<std::uint32_t>(ReadField(made, Field::ExtraAbilities)), 0x7FFFFFFEu);
    EXPECT_EQ(ReadField(made, Field::ItemUseClass) & 0xFF, 0x7E); // entries 33 and 40: bits 0 and 7
    // Nothing else changes.
    EXPECT_EQ(ReadField(made, Field::MinDamage), ReadField(record, Field::MinDamage));
    const ItemBytes& original = record;
    EXPECT_EQ(
        ItemNameText(NameBytes(made, Field::FinalItemName)),
        ItemNameText(NameBytes(original, Field::FinalItemName))
    );
}

} // namespace
} // namespace qm
