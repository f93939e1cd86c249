// The code lists as the panel shows them.
#include "model/code_tables.h"
#include "model/slot_names.h"
#include "model/value_tables.h"

#include "words/message_words.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// In the class and graphic lists a code stands one position later than its value, because position
// 0 is taken: code 23 is at 24, and code 156 at 157. Anything that turns a list position into a
// code has to subtract one.
TEST(CodeLists, PositionZeroIsTheUnnamedCodeAndEntriesCarryRightAlignedCodes) {
    const auto unique = UniqueItemListEntries();
    // The size checks end the test on a mismatch, because the lines after them index up to the
    // last entry.
    ASSERT_EQ(unique.size(), 91u);
    EXPECT_EQ(unique[0], "Custom");
    EXPECT_EQ(unique[6], "HARLEQUINS CREST");
    EXPECT_EQ(unique[90], "RING OF ENGAGEMENT");
    EXPECT_EQ(unique[1], "BUTCHER'S CLEAVER"); // one apostrophe, as the game writes it

    const auto classes = ClassCodeListEntries();
    ASSERT_EQ(classes.size(), 158u);
    EXPECT_EQ(classes[0], "UNKNOWN");
    EXPECT_EQ(classes[1], "  0 Gold");
    EXPECT_EQ(classes[8], "  7 The Undead Crown");
    EXPECT_EQ(classes[24], " 23 Ear of player (EAR/STABLE)");
    EXPECT_EQ(classes[157], "156 CRASH FROM HERE !!!!");

    const auto graphics = GraphicListEntries();
    ASSERT_EQ(graphics.size(), 169u);
    EXPECT_EQ(graphics[1], "  0 Potion of Full Mana");
    EXPECT_EQ(graphics[48], " 47 Bug Brooch.");
    EXPECT_EQ(graphics[168], "167 Short Battle Bow");
}

TEST(ValueLists, HaveTheirLengthsAndKeepSpacing) {
    EXPECT_EQ(kSpellNames.size(), 37u);
    // The two spaces are part of the text and must not be folded into one.
    EXPECT_EQ(kSpellNames[16], "DoomSerpents  (unusable)");
    EXPECT_EQ(kAbilityTexts.size(), 40u);
    EXPECT_EQ(kAbilityTexts[32], "00000001 Danger! From this point-----");
}

TEST(SlotTitles, ReadAsAPlayerReadsThem) {
    EXPECT_EQ(EnglishWords(SlotTitle(*FindSlot("helm"))), "Helm");
    EXPECT_EQ(EnglishWords(SlotTitle(*FindSlot("left-ring"))), "Left Ring");
    EXPECT_EQ(EnglishWords(SlotTitle(*FindSlot("armor"))), "Armor");
    EXPECT_EQ(EnglishWords(SlotTitle(*FindSlot("inv7"))), "Inventory 7");
    EXPECT_EQ(EnglishWords(SlotTitle(*FindSlot("belt3"))), "Belt 3");
    // Only the exact start of a slot's record finds it; one byte further on belongs to no slot,
    // although it lies inside the weapon's record.
    EXPECT_EQ(SlotAt(2192), FindSlot("weapon"));
    EXPECT_FALSE(SlotAt(2193));
}

TEST(MessageTemplates, SayHowBadAFindingIs) {
    const Message text = Value("MinDamage 3");
    EXPECT_EQ(
        EnglishWords(Say(MessageId::WithSeverity, {SeverityWord(Severity::Error), text})),
        "error: MinDamage 3"
    );
    EXPECT_EQ(EnglishWords(SeverityWord(Severity::Warning)), "warning");
    EXPECT_EQ(EnglishWords(SeverityWord(Severity::Note)), "note");
}

TEST(MessageTemplates, TakeTheirValuesInOnePass) {
    // The second value looks like a placeholder itself, which shows whether filled-in text is
    // scanned again. With two values, %1 and %2 are the only placeholders; %0 and %3 stay as
    // written.
    const std::vector<std::string> two = {"Bob", "%1"};
    const struct {
        const char* words;
        const char* filled;
    } cases[] = {
        {"%1 of %2", "Bob of %1"},                    // a value's own "%1" is not filled again
        {"%2%1", "%1Bob"},                            // values in any order, side by side
        {"100% sure, %3 left", "100% sure, %3 left"}, // a % without a value's number is a word
        {"%%1%", "%Bob%"},
        {"%0 and %", "%0 and %"},
        {"", ""},
    };
    // In "%%1%" the first % has no digit after it and is kept, %1 becomes Bob, and the last % is
    // kept as well.
    for (const auto& c : cases) EXPECT_EQ(FillTemplate(c.words, two), c.filled) << c.words;
}

} // namespace
} // namespace qm
