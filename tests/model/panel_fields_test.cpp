// The conversions between stored values and the numbers the panel shows.
#include "model/panel_fields.h"
#include "words/message_words.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// What a field shows for a stored value, and what it stores back, with its bounds applied as the
// panel applies them: clamped when shown, not clamped when stored.
std::int32_t Show(std::string_view name, std::int64_t stored) {
    // The bounds are in shown units, so the conversion has to come first: a LightRadius of 40
    // becomes 400 and is then cut to 255. Clamping the stored 40 would let 400 through. The name
    // must be one of kBoundedFields.
    const BoundedFieldDesc& d = *FindBoundedField(name);
    return ClampToBounds(ShownValue(d.conversion, stored), d.min, d.max);
}
std::int32_t Store(std::string_view name, std::int32_t typed) {
    // StoredBits returns an unsigned pattern; the cast turns it back into a signed number, so a
    // typed -1 for mana compares as -64. Nothing is narrowed to the field's size here, which is
    // why Prefix gives back 300.
    return static_cast<std::int32_t>(StoredBits(FindBoundedField(name)->conversion, typed));
}

TEST(PanelConversions, LightRadiusManaAndLifeScale) {
    // The two halves of a case are independent: shown comes from stored, and storedBack comes from
    // typed.
    struct Case {
        const char* field;
        std::int64_t stored;
        std::int32_t shown;
        std::int32_t typed;
        std::int32_t storedBack;
    };
    // Division drops the fraction toward zero in both directions. For LightRadius 39 / 10 gives 3
    // and -15 / 10 gives -1; for mana -100 / 64 shows -1, where rounding down would show -2.
    // Showing and storing again can therefore change a value: mana 100 shows as 1, and 1 stores as
    // 64.
    const Case cases[] = {
        {"LightRadius", 3, 30, 35, 3},
        {"LightRadius", 3, 30, 39, 3},
        {"LightRadius", -2, -20, -15, -1},
        {"LightRadius", 40, 255, 255, 25}, // shown clamped to the field's bounds
        {"AddToMana", 100, 1, 1, 64},
        {"AddToMana", -100, -1, -1, -64},
        {"AddToHP", 6400, 100, 100, 6400},
        {"Prefix", 44, 44, 300, 300},
        {"Desconocido1", 150, 89, 89, 89},
        {"MaxDurability", 70000, 65535, 65535, 65535},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(c.field, c.stored), c.shown) << c.field << " " << c.stored;
        EXPECT_EQ(Store(c.field, c.typed), c.storedBack) << c.field << " " << c.typed;
    }
}

// Several boxes share one record field, each showing a single byte of it. Box 1 holds the highest
// byte, so the boxes read from left to right like the hexadecimal number.
TEST(PanelConversions, ByteBoxesSplitAndJoinTheirField) {
    const std::int64_t seed = 0x12345678;
    EXPECT_EQ(Show("UniqueItemCode1", seed), 0x12);
    EXPECT_EQ(Show("UniqueItemCode4", seed), 0x78);
    EXPECT_EQ(Show("Special1", 0xABCD), 0xAB);
    // The upper byte 0x01 has to be masked off; without that the box would show 263.
    EXPECT_EQ(Show("Transfer2", 0x0107), 7);
    // Each call returns its byte already shifted into place with zeros elsewhere, so OR joins the
    // four without one disturbing another.
    const std::uint32_t joined = StoredBits(Conversion::Byte3, 0x12) | StoredBits(Conversion::Byte2, 0x34) |
                                 StoredBits(Conversion::Byte1, 0x56) | StoredBits(Conversion::Byte0, 0x78);
    EXPECT_EQ(joined, 0x12345678u);
}

// The 44 bounded fields with their record fields and bounds, typed from the panel's table (0..0:
// unbounded).
TEST(PanelFields, EveryBoundedFieldHasItsBounds) {
    struct Expected {
        const char* name;
        // Not unique in the table: the four UniqueItemCode boxes share ItemGeneratorSeed, and
        // Special and Transfer split ControlCode and ClassCode in two. The lookup below therefore
        // goes by name.
        Field field;
        std::int32_t min, max;
    };
    const Expected fields[] = {
        {"FinalItemGold", Field::FinalItemGold, 0, 10000000},
        {"OriginalItemGold", Field::OriginalItemGold, 0, 10000000},
        {"UniqueItemCode1", Field::ItemGeneratorSeed, 0, 255},
        {"UniqueItemCode2", Field::ItemGeneratorSeed, 0, 255},
        {"UniqueItemCode3", Field::ItemGeneratorSeed, 0, 255},
        {"UniqueItemCode4", Field::ItemGeneratorSeed, 0, 255},
        {"Special1", Field::ControlCode, 0, 255},
        {"Special2", Field::ControlCode, 0, 255},
        {"Transfer1", Field::ClassCode, 0, 255},
        {"Transfer2", Field::ClassCode, 0, 255},
        {"MagicalItem", Field::MagicalItem, 0, 255},
        {"Desconocido1", Field::UniqueItemWindow, 0, 89},
        {"MinDamage", Field::MinDamage, 0, 1000000},
        {"MaxDamage", Field::MaxDamage, 0, 1000000},
        {"ArmorClass", Field::ArmorClass, -1000000, 1000000},
        {"IncDamage", Field::IncDamage, -255, 1000000},
        {"IncArmor", Field::IncArmor, -100000, 1000000},
        {"IncToHit", Field::IncToHit, -10000, 1000000},
        {"AddDamage", Field::AddDamage, -255, 1000000},
        {"CurrentDurability", Field::CurrentDurability, 0, 65535},
        {"MaxDurability", Field::MaxDurability, 0, 65535},
        {"CurrentCharges", Field::CurrentCharges, 0, 65535},
        {"MaxCharges", Field::MaxCharges, 0, 65535},
        {"MinFireDamage", Field::MinFireDamage, 0, 1000000},
        {"MaxFireDamage", Field::MaxFireDamage, 0, 1000000},
        {"MinLightningDamage", Field::MinLightningDamage, 0, 1000000},
        {"MaxLightningDamage", Field::MaxLightningDamage, 0, 1000000},
        {"PlusStrength", Field::PlusStrength, -255, 255},
        {"PlusMagic", Field::PlusMagic, -255, 255},
        {"PlusDexterity", Field::PlusDexterity, -255, 255},
        {"PlusVitality", Field::PlusVitality, -255, 255},
        {"PlusFireResistance", Field::PlusFireResistance, -255, 255},
        {"PlusLightningResistance", Field::PlusLightningResistance, -255, 255},
        {"PlusMagicResistance", Field::PlusMagicResistance, -255, 255},
        {"ReqStrength", Field::ReqStrength, 0, 255},
        {"ReqMagic", Field::ReqMagic, 0, 255},
        {"ReqDexterity", Field::ReqDexterity, 0, 255},
        {"LightRadius", Field::LightRadius, -255, 255},
        {"DeflectionAbsorption", Field::DeflectionAbsorption, -1000000, 1000000},
        {"AddToSpellLevel", Field::AddToSpellLevel, -1000000, 1000000},
        {"AddToMana", Field::AddToMana, 0, 0},
        {"AddToHP", Field::AddToHP, 0, 0},
        {"Prefix", Field::Prefix, 0, 100000000},
        {"Sufix", Field::Sufix, 0, 100000000},
    };
    // The loop only shows that each row here has its counterpart. Equal counts add that the
    // panel's table has no further field.
    ASSERT_EQ(std::size(fields), kBoundedFields.size());
    for (const Expected& e : fields) {
        const BoundedFieldDesc* d = FindBoundedField(e.name);
        // The pointer is used on the next lines, so an unknown name ends the test here.
        ASSERT_NE(d, nullptr) << e.name;
        EXPECT_EQ(d->field, e.field) << e.name;
        EXPECT_EQ(d->min, e.min) << e.name;
        EXPECT_EQ(d->max, e.max) << e.name;
    }
}

// Equal bounds mean that there is no limit, not a range of one value. Without that rule 0..0 would
// turn every AddToMana and AddToHP into 0.
TEST(PanelConversions, BoundsClampOnlyWhenTheyDiffer) {
    EXPECT_EQ(ClampToBounds(300, 0, 255), 255);
    EXPECT_EQ(ClampToBounds(-5, 0, 255), 0);
    EXPECT_EQ(ClampToBounds(123456, 0, 0), 123456);
    EXPECT_EQ(ClampToBounds(-7, 0, 0), -7);
}

// The three false cases each change one argument of the first call, so each condition is shown to
// be needed by itself.
TEST(PanelConversions, AWeaponWithASpellNeedsTheStaffCode) {
    EXPECT_TRUE(NeedsStaffCode(1, 18, 0));  // one-handed, Nova
    EXPECT_TRUE(NeedsStaffCode(2, 1, 0));   // two-handed
    EXPECT_FALSE(NeedsStaffCode(5, 18, 0)); // a ring keeps 0
    EXPECT_FALSE(NeedsStaffCode(1, 0, 0));  // no spell
    EXPECT_FALSE(NeedsStaffCode(1, 18, 7)); // another magic code stays
}

TEST(PanelConversions, InventoryPositionNamesTheFirstGridCellOrAGhost) {
    CharacterImage image;
    // Cells 12 and 13 both name record 3, and the lower one must win. Record 4 is named by no
    // cell, which makes it a ghost.
    image.SetGridCell(12, 3);
    image.SetGridCell(13, 3);
    EXPECT_EQ(InventoryPositionEntry(image, SlotKind::Inventory, 3), 12);
    EXPECT_EQ(InventoryPositionEntry(image, SlotKind::Inventory, 4), kOldGhostEntry);
    // The grid does name a 3, but that number counts inventory records. The slot kind has to be
    // looked at before the grid is searched.
    EXPECT_EQ(InventoryPositionEntry(image, SlotKind::Belt, 3), kNotInInventoryEntry);
    EXPECT_EQ(InventoryPositionEntry(image, SlotKind::Body, 1), kNotInInventoryEntry);
    // An entry's index is the cell number, with 0 for no cell and 41 after the last one. Cell 12
    // gives row (12 - 1) / 10 + 1 = 2 and object (12 - 1) % 10 + 1 = 2. The object number is
    // padded to three characters.
    const auto entries = InventoryPositionEntries();
    EXPECT_EQ(EnglishWords(entries[0]), "Not in Inventory");
    EXPECT_EQ(EnglishWords(entries[1]), "Row 1, Object   1");
    EXPECT_EQ(EnglishWords(entries[12]), "Row 2, Object   2");
    EXPECT_EQ(EnglishWords(entries[40]), "Row 4, Object  10");
    EXPECT_EQ(EnglishWords(entries[41]), "OLD GHOST item");
}

} // namespace
} // namespace qm
