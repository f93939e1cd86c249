// The coded-ear encoding and the catalogue's fixed entries.
#include "makers/catalogue.h"
#include "makers/coded_ears.h"
#include "words/message_words.h"

#include <gtest/gtest.h>

#include <map>

namespace qm {
namespace {

// Pins down how a picture, a primary code, a secondary code and a level become a 23-character ear
// name, and which inputs are refused instead. NameOf folds both outcomes of CodedEarName into one
// string, so a test compares a refusal as easily as a name. The tests go from single code letters
// through the check value and the picture rule to whole names, then to the record edit built from
// the same inputs. The catalogue tests send each direct entry down the same path at one shared
// level and check the values the dialogs open with.
std::string NameOf(const CodedEarInputs& in) {
    const auto result = CodedEarName(in);
    if (const auto* refusal = std::get_if<CodedEarRefusal>(&result))
        return "refused: " + EnglishWords(refusal->message);
    return std::get<std::string>(result);
}

// Codes 1 to 62 fall into three runs: 1 to 10, 11 to 36 and 37 to 62. The cases sit at both ends
// of each run and just outside the whole range.
TEST(CodedEars, CodeLettersRunThroughDigitsCapitalsAndSmallLetters) {
    EXPECT_EQ(CodeDigit(1), '0');
    EXPECT_EQ(CodeDigit(10), '9');
    EXPECT_EQ(CodeDigit(11), 'A');
    EXPECT_EQ(CodeDigit(36), 'Z');
    EXPECT_EQ(CodeDigit(37), 'a');
    EXPECT_EQ(CodeDigit(62), 'z');
    EXPECT_EQ(CodeDigit(256 + 11), 'A'); // the low 8 bits
    EXPECT_EQ(CodeDigit(0), std::nullopt);
    EXPECT_EQ(CodeDigit(63), std::nullopt);
    // The low 8 bits of -1 are 255, which is past 62, so there is no letter here either.
    EXPECT_EQ(CodeDigit(-1), std::nullopt);
}

TEST(CodedEars, TheWorkedValues) {
    struct Case {
        CodedEarInputs in;
        int check;
        const char* name;
    };
    // After "Ear of " come the letters for picture, primary, secondary and check value. In the
    // first case 48 gives l, 11 gives A, 1 gives 0 and the check value 6 gives 5.
    const Case cases[] = {
        {{48, 11, 1, 60}, 6, "Ear of lA05_____by_Vorn"},
        {{48, 11, 2, 60}, 1, "Ear of lA10_____by_Vorn"},
        {{50, 22, 1, 60}, 5, "Ear of nL04_____by_Vorn"},
        {{27, 15, 4, 60}, 38, "Ear of QE3b_____by_Vorn"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckValue(c.in.graphicEntry, c.in.prefix, c.in.sufix, c.in.level), c.check) << c.name;
        EXPECT_EQ(NameOf(c.in), c.name);
        EXPECT_EQ(std::string_view(c.name).size(), 23u);
    }
}

TEST(CodedEars, ArithmeticWrapsIn32BitsAndTheRemainderTakesTheDividendsSign) {
    // Worked out by hand in signed 32-bit arithmetic: the totals wrap to negative numbers.
    EXPECT_EQ(CheckValue(48, 100000000, 99999999, 60), -3); // total -1132399871
    // The results fit a remainder by 62 that keeps the sign: -588303231 is 62 times -9488761,
    // minus 49. A modulo that is never negative would give 13.
    EXPECT_EQ(CheckValue(48, 12345678, 7654321, 60), -49);  // total -588303231
    EXPECT_EQ(CheckValue(48, 99999999, 3, 60), -58);        // total -1908485608
    // Codes whose low bytes have letters (50 and 36) but whose check wraps below zero.
    EXPECT_EQ(CheckValue(48, 8777778, 8555556, 60), -14); // total -119898652
    // The primary and secondary codes would pass as n and Z, so only the negative check value can
    // cause this refusal.
    const std::string refused = NameOf({48, 8777778, 8555556, 60});
    EXPECT_NE(refused.find("check value -14"), std::string::npos) << refused;
}

TEST(CodedEars, ThePictureRule) {
    EXPECT_EQ(CodedPictureEntry(0), 7);
    EXPECT_EQ(CodedPictureEntry(63), 7);
    EXPECT_EQ(CodedPictureEntry(168), 7);
    EXPECT_EQ(CodedPictureEntry(62), 62);
    // Index 7 is the first character after "Ear of ". Picture 0 is replaced by entry 7, whose
    // letter is 6.
    EXPECT_EQ(NameOf({0, 11, 1, 60}).substr(7, 1), "6");
    // Comparing whole names covers the check letter too, so the replaced picture must also be the
    // one that goes into the check value.
    EXPECT_EQ(NameOf({63, 11, 1, 60}), NameOf({0, 11, 1, 60}));
    EXPECT_EQ(NameOf({62, 11, 1, 60}).substr(7, 1), "z");
}

TEST(CodedEars, InputsWithoutCodeLettersAreRefusedNamingTheValue) {
    const std::pair<CodedEarInputs, const char*> cases[] = {
        {{48, 12, 20, 60}, "check value 0"}, // Level Up 20
        {{48, 14, 20, 60}, "check value 0"}, // Spell Boost 20
        {{48, 12, 63, 60}, "secondary code 63"},
        {{48, 0, 1, 60}, "primary code 0"},
    };
    // Letters start at code 1, so a check value of 0 has none: 12 and 20 are good codes by
    // themselves, yet together with picture 48 they are refused.
    for (const auto& [in, what] : cases) {
        const std::string result = NameOf(in);
        EXPECT_TRUE(result.starts_with("refused: ")) << what;
        EXPECT_NE(result.find(what), std::string::npos) << result;
    }
    EXPECT_TRUE(std::holds_alternative<CodedEarRefusal>(CodedEarRecipe({48, 12, 20, 60}, true)));
}

TEST(CodedEars, TheRecipeWritesOnlyTheNameTheAbilityBitsAndTheEarClass) {
    const auto direct = std::get<RecordEdit>(CodedEarRecipe({48, 11, 1, 60}, false));
    EXPECT_EQ(*direct.originalItemName, "Ear of lA05_____by_Vorn");
    EXPECT_EQ(direct.values.size(), 1u);
    EXPECT_EQ(*direct.ValueOf(PanelBox::Transfer2), 23);
    EXPECT_FALSE(direct.ValueOf(PanelBox::Transfer1)); // the high byte stays
    EXPECT_FALSE(direct.graphicEntry);
    EXPECT_FALSE(direct.format);
    EXPECT_FALSE(direct.identified);
    // Entry 32 is the top bit of the extra abilities, and 33 to 40 are the eight bits of the low
    // byte of the item use class.
    EXPECT_EQ(direct.uncheckedAbilities, (std::vector<int>{32, 33, 34, 35, 36, 37, 38, 39, 40}));

    // With the flag set, the four inputs are written into the record as well, the level going into
    // the original gold field.
    const auto withInputs = std::get<RecordEdit>(CodedEarRecipe({27, 15, 4, 60}, true));
    EXPECT_EQ(*withInputs.ValueOf(PanelBox::Prefix), 15);
    EXPECT_EQ(*withInputs.ValueOf(PanelBox::Sufix), 4);
    EXPECT_EQ(*withInputs.ValueOf(PanelBox::OriginalItemGold), 60);
    EXPECT_EQ(*withInputs.graphicEntry, 27);
}

TEST(Catalogue, EveryFixedEntryMakesItsName) {
    const std::map<std::string_view, const char*> expected = {
        {"toWarrior1", "Ear of lA05_____by_Vorn"},
        {"toRogue1", "Ear of lA10_____by_Vorn"},
        {"toSorcerer1", "Ear of lA2t_____by_Vorn"},
        {"AmuletofMaxedBaseStats1", "Ear of lC0r_____by_Vorn"},
        {"Life2", "Ear of lG0j_____by_Vorn"},
        {"PowerfulLife1", "Ear of lG1A_____by_Vorn"},
        {"UltimateLife2", "Ear of lG2J_____by_Vorn"},
        {"Life1", "Ear of lH0w_____by_Vorn"},
        {"MoreLife1", "Ear of lH1L_____by_Vorn"},
        {"UltimateLife1", "Ear of lH26_____by_Vorn"},
        {"Life3", "Ear of lI0r_____by_Vorn"},
        {"PowerfulLife2", "Ear of lI1s_____by_Vorn"},
        {"UltimateLife3", "Ear of lI2r_____by_Vorn"},
        {"Nova1", "Ear of QE0U_____by_Vorn"},
        {"Apocalypse1", "Ear of QE1T_____by_Vorn"},
        {"Teleport1", "Ear of QE2U_____by_Vorn"},
        {"FireBall1", "Ear of QE3b_____by_Vorn"},
        {"ChainLightning1", "Ear of QE4Y_____by_Vorn"},
        {"GRISWOLDSRINGOFTOTALITEMREPAIR1", "Ear of nJ0O_____by_Vorn"},
        {"AdriasAmuletofTotalStaffRecharge1", "Ear of nK0F_____by_Vorn"},
        {"AdriasAmuletofStaffSuperCharge1", "Ear of nL04_____by_Vorn"},
    };
    // The lookup below catches an entry the table lacks; this count catches a table row the
    // catalogue no longer has.
    std::size_t direct = 0;
    for (const CatalogueEntry& e : VornItemsCatalogue()) {
        if (e.kind != CatalogueKind::Direct) continue;
        ++direct;
        ASSERT_TRUE(expected.contains(e.name)) << e.name;
        EXPECT_EQ(NameOf({e.picture, e.primary, e.secondary, kCatalogueLevel}), expected.at(e.name))
            << e.name;
    }
    EXPECT_EQ(direct, expected.size());
    EXPECT_EQ(FindCatalogueEntry("FireBall1")->tag, 4);
}

TEST(Catalogue, DialogsOpenOnTheItemsCodesOrTheirDefaults) {
    EXPECT_EQ(StandardInitialPrimary(0), 0);
    // Codes count from 1 and list rows from 0, so 10 opens row 9. Code 0 and codes past the end
    // open row 0.
    EXPECT_EQ(StandardInitialPrimary(10), 9);
    EXPECT_EQ(StandardInitialSecondary(26), 0);
    EXPECT_EQ(StandardInitialSecondary(25), 24);
    EXPECT_TRUE(StandardInitialIsAmulet(60));
    EXPECT_FALSE(StandardInitialIsAmulet(61));
    // Values from 1 up to and including the maximum are kept; 0 and anything larger fall back to
    // the default.
    EXPECT_EQ(LevelInitial(0, kLevelUpMax, kLevelUpDefault), 50);
    EXPECT_EQ(LevelInitial(91, kLevelUpMax, kLevelUpDefault), 50);
    EXPECT_EQ(LevelInitial(90, kLevelUpMax, kLevelUpDefault), 90);
    EXPECT_EQ(LevelInitial(128, kSpellBoostMax, kSpellBoostDefault), 15);
    EXPECT_EQ(LevelInitial(127, kSpellBoostMax, kSpellBoostDefault), 127);
}

} // namespace
} // namespace qm
