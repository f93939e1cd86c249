// The item record: numeric fields little-endian with their signedness, and the name rules.
#include "model/cp1252.h"
#include "model/item_record.h"

#include <gtest/gtest.h>

#include <string>

namespace qm {
namespace {

// Set writes through the view into bytes, so each case checks the raw bytes as well as the value
// read back. A Get and a Set that shared the same wrong byte order would still agree with each
// other; only the bytes tell them apart.
TEST(ItemRecordFields, NumbersAreLittleEndianWithTheirKindsSignedness) {
    ItemBytes bytes{};
    ItemView item(bytes);
    // The four bytes land as C4 D3 E2 F1 at offsets 0 to 3. The top byte has its high bit set,
    // which makes this a value that a signed read would turn negative.
    item.Set(Field::ItemGeneratorSeed, 0xF1E2D3C4);
    EXPECT_EQ(bytes[0], 0xC4);
    EXPECT_EQ(bytes[3], 0xF1);
    EXPECT_EQ(item.Get(Field::ItemGeneratorSeed), 0xF1E2D3C4); // unsigned: no sign extension

    // In two's complement -2 is FE FF FF FF from offset 212 on, so checking the first and the last
    // byte shows that the sign fills the whole width.
    item.Set(Field::ArmorClass, -2);
    EXPECT_EQ(bytes[212], 0xFE);
    EXPECT_EQ(bytes[215], 0xFF);
    EXPECT_EQ(item.Get(Field::ArmorClass), -2);

    item.Set(Field::ClassCode, 0x1234);
    EXPECT_EQ(bytes[360], 0x34);
    EXPECT_EQ(bytes[361], 0x12);
    // 300 is 256 + 44, so 44 is what stays in byte 330. A wider write would spill the 1 into byte
    // 331, which belongs to Sufix.
    item.Set(Field::Prefix, 300); // one byte keeps the low 8 bits
    EXPECT_EQ(item.Get(Field::Prefix), 44);
    EXPECT_EQ(bytes[329], 0); // neighbours untouched
    EXPECT_EQ(bytes[331], 0);
}

// The record's layout as the game keeps it, typed here field by field: name, offset, size, kind
// (u unsigned, s signed, b bits, t text, - not interpreted).
TEST(ItemRecordFields, EveryFieldSitsWhereTheGameKeepsIt) {
    struct Expected {
        const char* name;
        int offset, size;
        char kind;
    };
    // The rows must stand in the order of the Field enumerators, because the loop below turns a
    // row's index into a Field. They also tile the record without gaps: each offset is the one
    // before plus its size, from 0 up to 362 + 6 = 368.
    const Expected layout[] = {
        {"ItemGeneratorSeed", 0, 4, 'u'},
        {"ControlCode", 4, 2, 'u'},
        {"Some21", 6, 1, '-'},
        {"Some22", 7, 1, '-'},
        {"ItemUseClass", 8, 1, 'b'},
        {"Some24", 9, 1, '-'},
        {"Some3", 10, 44, '-'},
        {"Some4", 54, 2, '-'},
        {"Identified", 56, 4, 's'},
        {"Format", 60, 1, 'u'},
        {"OriginalItemName", 61, 64, 't'},
        {"FinalItemName", 125, 64, 't'},
        {"Placement", 189, 1, 'u'},
        {"ShowStats", 190, 1, 'u'},
        {"Nothing1", 191, 1, '-'},
        {"Graphic", 192, 4, 's'},
        {"OriginalItemGold", 196, 4, 's'},
        {"FinalItemGold", 200, 4, 's'},
        {"MinDamage", 204, 4, 's'},
        {"MaxDamage", 208, 4, 's'},
        {"ArmorClass", 212, 4, 's'},
        {"ExtraAbilities", 216, 4, 'b'},
        {"MagicalItem", 220, 4, 's'},
        {"Spell", 224, 4, 's'},
        {"CurrentCharges", 228, 4, 's'},
        {"MaxCharges", 232, 4, 's'},
        {"CurrentDurability", 236, 4, 's'},
        {"MaxDurability", 240, 4, 's'},
        {"IncDamage", 244, 4, 's'},
        {"IncToHit", 248, 4, 's'},
        {"IncArmor", 252, 4, 's'},
        {"PlusStrength", 256, 4, 's'},
        {"PlusMagic", 260, 4, 's'},
        {"PlusDexterity", 264, 4, 's'},
        {"PlusVitality", 268, 4, 's'},
        {"PlusFireResistance", 272, 4, 's'},
        {"PlusLightningResistance", 276, 4, 's'},
        {"PlusMagicResistance", 280, 4, 's'},
        {"AddToMana", 284, 4, 's'},
        {"AddToHP", 288, 4, 's'},
        {"AddDamage", 292, 4, 's'},
        {"DeflectionAbsorption", 296, 4, 's'},
        {"LightRadius", 300, 4, 's'},
        {"AddToSpellLevel", 304, 4, 's'},
        {"UniqueItemWindow", 308, 4, 's'},
        {"MinFireDamage", 312, 4, 's'},
        {"MaxFireDamage", 316, 4, 's'},
        {"MinLightningDamage", 320, 4, 's'},
        {"MaxLightningDamage", 324, 4, 's'},
        {"Unknown2", 328, 2, '-'},
        {"Prefix", 330, 1, 'u'},
        {"Sufix", 331, 1, 'u'},
        {"Unknown3", 332, 20, '-'},
        {"ReqStrength", 352, 1, 'u'},
        {"ReqMagic", 353, 1, 'u'},
        {"ReqDexterity", 354, 1, 'u'},
        {"(reserved)", 355, 1, '-'},
        {"Usable", 356, 2, 'u'},
        {"Unknown4", 358, 2, '-'},
        {"ClassCode", 360, 2, 'u'},
        {"Hueco", 362, 6, '-'},
    };
    // The sizes are compared first and end the test on a mismatch, since the loop runs to
    // kFieldCount and indexes this table with it.
    ASSERT_EQ(std::size(layout), kFieldCount);
    const auto kindLetter = [](FieldKind k) {
        switch (k) {
        case FieldKind::Unsigned:
            return 'u';
        case FieldKind::Signed:
            return 's';
        case FieldKind::Bits:
            return 'b';
        case FieldKind::Text:
            return 't';
        case FieldKind::Opaque:
            return '-';
        }
        // No row uses this letter, so a kind outside the switch fails the comparison for its
        // field.
        return '?';
    };
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        // The row number is all that ties a row to an enumerator here; the name check then shows
        // whether the descriptions follow the same order.
        const FieldDesc& d = Describe(static_cast<Field>(i));
        EXPECT_EQ(d.name, layout[i].name) << "field " << i;
        EXPECT_EQ(d.offset, layout[i].offset) << layout[i].name;
        EXPECT_EQ(d.size, layout[i].size) << layout[i].name;
        EXPECT_EQ(kindLetter(d.kind), layout[i].kind) << layout[i].name;
    }
}

// The test above reaches fields by position. This one names the enumerators, so two constants
// swapped in the enum alone, with the descriptions left in place, show up here.
TEST(ItemRecordFields, TheNameFieldsSitWhereTheGameKeepsThem) {
    EXPECT_EQ(Describe(Field::OriginalItemName).offset, 61);
    EXPECT_EQ(Describe(Field::FinalItemName).offset, 125);
    EXPECT_EQ(Describe(Field::Usable).offset, 356);
    EXPECT_EQ(Describe(Field::Reserved355).kind, FieldKind::Opaque);
}

// One name to store and the state its 64-byte field must have afterwards: the name from the start,
// zeros up to the marker, and as much of the marker as fits at the end.
struct NameCase {
    const char* title;
    std::string text;
    std::string expectedName; // bytes before the first NUL
    int nulAt;                // -1: no NUL
    std::size_t markerChars;  // characters of the marker stored

    // GoogleTest finds this by argument-dependent lookup and prints the title for a failing case
    // instead of the struct's bytes.
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.title; }
};

class StoreItemNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(StoreItemNameTest, WritesAllSixtyFourBytes) {
    const NameCase& c = GetParam();
    std::array<std::uint8_t, kNameSize> field;
    // The filler is neither zero nor a byte of the expected names, so a byte that StoreItemName
    // leaves alone shows up in the zero checks below.
    field.fill(0xAA);
    StoreItemName(field, c.text);
    EXPECT_EQ(PanelNameText(field), c.expectedName);
    if (c.nulAt >= 0) {
        EXPECT_EQ(field[c.nulAt], 0);
        // The zeros run from the name's end to the marker's first character. For "fifty" that is
        // byte 50 alone, because the 13 marker characters start at 51.
        for (int i = c.nulAt; i < 64 - static_cast<int>(c.markerChars); ++i)
            EXPECT_EQ(field[i], 0) << "byte " << i;
    }
    // The marker is aligned to the end of the field but cut from its own end: the stored part is
    // its first markerChars characters.
    const std::string tail(field.end() - c.markerChars, field.end());
    EXPECT_EQ(tail, std::string(kNameMarker.substr(0, c.markerChars)));
    if (c.markerChars > 0) {
        // The marker starts at byte 41, or right after the NUL when the name reaches further.
        // "ten" gives max(41, 11) = 41 and 23 characters; "fifty" gives max(41, 51) = 51 and 13.
        EXPECT_EQ(64 - c.markerChars, std::max<std::size_t>(41, c.nulAt + 1));
    }
}

// The lengths sit at the edges: 40 is the longest name that leaves the marker whole, 63 leaves
// room for the NUL only, 64 leaves none, and 70 is cut to 64. Titles become test names, so they
// keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreItemNameTest,
    testing::Values(
        NameCase{"ten", "Long Sword", "Long Sword", 10, 23},
        NameCase{"forty", std::string(40, 'x'), std::string(40, 'x'), 40, 23},
        NameCase{"fifty", std::string(50, 'y'), std::string(50, 'y'), 50, 13},
        NameCase{"sixty_three", std::string(63, 'z'), std::string(63, 'z'), 63, 0},
        NameCase{"sixty_four", std::string(64, 'w'), std::string(64, 'w'), -1, 0},
        NameCase{"seventy", std::string(70, 'v'), std::string(64, 'v'), -1, 0},
        NameCase{"tab_cuts", "Blade\tof Doom", "Blade", 5, 23},
        NameCase{"line_break_cuts", "Axe\r\nHidden", "Axe", 3, 23}, NameCase{"empty", "", "", 0, 23}
    ),
    [](const auto& info) { return std::string(info.param.title); }
);

TEST(ItemNameReading, InventoryReadingStopsAtAnyControlByteThePanelOnlyAtNul) {
    std::array<std::uint8_t, kNameSize> field{};
    const std::string text = "Sword\x01rest";
    std::copy(text.begin(), text.end(), field.begin());
    EXPECT_EQ(ItemNameText(field), "Sword");
    EXPECT_EQ(PanelNameText(field), "Sword\x01rest");

    // The rewrite covers the longer text from before, and the NUL after "Helm" stops the reader
    // ahead of the marker.
    StoreItemName(field, "Helm");
    EXPECT_EQ(ItemNameText(field), "Helm"); // the marker stays invisible

    // With no NUL and no control byte anywhere, the field's size is the only thing that ends
    // either reading.
    field.fill('Q');
    EXPECT_EQ(ItemNameText(field), std::string(64, 'Q'));
    EXPECT_EQ(PanelNameText(field), std::string(64, 'Q'));
}

TEST(ItemNameReading, HighBytesAreTextAndAnEmptyNameMakesAnEmptyRecord) {
    ItemBytes bytes{};
    ItemView item(bytes);
    // The literal is split because a hex escape takes in every hex digit after it: "\xE9e" in one
    // piece would be read as a single escape.
    StoreItemName(
        item.Name(Field::FinalItemName), "\xC9p\xE9"
                                         "e \x81"
    );
    EXPECT_EQ(
        ItemNameText(item.Name(Field::FinalItemName)), "\xC9p\xE9"
                                                       "e \x81"
    );
    EXPECT_FALSE(IsEmptyItem(bytes));
    // An empty name still leaves the marker at the end of the field, so emptiness cannot mean that
    // all 64 bytes are zero.
    StoreItemName(item.Name(Field::FinalItemName), "");
    EXPECT_TRUE(IsEmptyItem(bytes));
    // Byte 125 is the first of FinalItemName and 0x1F the highest control byte below the space. A
    // name that starts with one reads as empty, and so does the record.
    bytes[125] = 0x1F;
    EXPECT_TRUE(IsEmptyItem(bytes));
}

TEST(Cp1252, EveryByteFrom32To255SurvivesTheTripThroughUnicode) {
    // The round trip can hold only if no two bytes share a code point. That is why 0x81, which has
    // no character of its own, maps to U+0081 and not to a common substitute.
    for (int b = 32; b < 256; ++b) {
        const char32_t cp = Cp1252ToUnicode(static_cast<unsigned char>(b));
        EXPECT_EQ(UnicodeToCp1252(cp), b) << b;
    }
    EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(Cp1252ToUnicode(0x81), U'\u0081');
    // The bytes above 0x7F that are not Latin-1, typed from the code page's table.
    const std::pair<unsigned char, char32_t> table[] = {
        {0x85, U'\u2026'}, {0x8A, U'\u0160'}, {0x91, U'\u2018'}, {0x96, U'\u2013'},
        {0x99, U'\u2122'}, {0x9C, U'\u0153'}, {0x9F, U'\u0178'}, {0xA0, U'\u00A0'}};
    for (const auto& [byte, cp] : table) EXPECT_EQ(Cp1252ToUnicode(byte), cp) << int(byte);
    // A character outside the code page becomes one question mark. The emoji below is a single
    // char32_t, so it too costs one byte and not two.
    EXPECT_EQ(UnicodeToCp1252(U'\u4E2D'), '?');
    EXPECT_EQ(EncodeCp1252(U"\u00bf\u20AC\U0001F600"), "\xBF\x80?");
}

} // namespace
} // namespace qm
