// What an item does, in plain lines.
#include "model/item_summary.h"

#include "model/item_record.h"
#include "words/message_words.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qm;

namespace {

// A case starts from the record that Named builds, changes it through make, and lists every line
// expected, in order.
struct SummaryCase {
    const char* description;
    std::function<void(ItemView&)> make;
    std::vector<std::string> lines;
};

// The name is needed because a record without one yields no lines at all. Identified starts at 1,
// so a case that wants the "Not identified" line has to clear it.
ItemBytes Named(const char* name) {
    ItemBytes bytes{};
    ItemView item(bytes);
    StoreItemName(item.Name(Field::FinalItemName), name);
    item.Set(Field::Identified, 1);
    return bytes;
}

} // namespace

// The whole list is compared, so a line too many or in another place fails just as a missing one
// does. The order comes from ItemSummary, not from the order in which a case sets its fields.
TEST(ItemSummaryTest, LinesFollowTheRecordsFieldsThroughThePanelsConversions) {
    const std::vector<SummaryCase> cases = {
        {"a sword: damage, durability, requirements",
         [](ItemView& i) {
             i.Set(Field::MinDamage, 2);
             i.Set(Field::MaxDamage, 10);
             i.Set(Field::CurrentDurability, 12);
             i.Set(Field::MaxDurability, 24);
             i.Set(Field::ReqStrength, 18);
             i.Set(Field::ReqDexterity, 5);
         },
         {"Thing", "Damage: 2-10", "Durability: 12/24", "Required: Str 18, Dex 5"}},
        {"armour that never wears out",
         [](ItemView& i) {
             i.Set(Field::ArmorClass, 40);
             // A maximum of 255 replaces the durability line altogether: the current value of 0 is
             // not shown as 0/255.
             i.Set(Field::MaxDurability, 255);
         },
         {"Thing", "Armor: 40", "Indestructible"}},
        {"a staff with charges",
         [](ItemView& i) {
             i.Set(Field::Spell, 1);
             i.Set(Field::CurrentCharges, 3);
             i.Set(Field::MaxCharges, 40);
         },
         {"Thing", "Spell: FireBolt, charges 3/40"}},
        {"bonuses: mana and life shown in points, light in percent, signs kept",
         [](ItemView& i) {
             i.Set(Field::IncToHit, 10);
             i.Set(Field::PlusStrength, -5);
             i.Set(Field::PlusFireResistance, 30);
             // Mana and life are stored in 64ths of a point: 768 / 64 gives +12 here, and -192 /
             // 64 gives -3 below.
             i.Set(Field::AddToMana, 64 * 12);
             i.Set(Field::AddToHP, -64 * 3);
             i.Set(Field::DeflectionAbsorption, -2);
             // One stored step is ten percent, so 2 reads as +20%.
             i.Set(Field::LightRadius, 2);
             i.Set(Field::AddToSpellLevel, 1);
             i.Set(Field::MinFireDamage, 1);
             i.Set(Field::MaxFireDamage, 6);
         },
         {"Thing", "+10% chance to hit", "-5 to strength", "Resist fire: +30%", "+12 to mana", "-3 to life",
          "-2 damage from enemies", "+20% light radius", "+1 to spell levels", "Fire damage: 1-6"}},
        {"ability bits, named and unknown",
         [](ItemView& i) { i.Set(Field::ExtraAbilities, (1 << 0) | (1 << 7) | (1 << 11)); },
         {"Thing", "Sees in the dark", "Unknown power (ability bit 7)", "Knocks the target back"}},
        {"ability bits in plain words",
         [](ItemView& i) { i.Set(Field::ExtraAbilities, (1u << 24) | (1u << 20) | (1u << 31)); },
         {"Thing", "Fastest attack", "Fast block", "All resistances are 0%"}},
        {"a gold pile: its amount, and no identification",
         [](ItemView& i) {
             i.Set(Field::Graphic, 6);
             // The amount shown comes from this field; FinalItemGold stays 0 in this record.
             i.Set(Field::OriginalItemGold, 4321);
         },
         {"Thing", "Gold: 4321 coins"}},
        {"a scroll casts once: no charges",
         [](ItemView& i) {
             i.Set(Field::Identified, 1);
             // Both charge fields stay 0, and with this code the spell line ends after the name
             // instead of adding "charges 0/0".
             i.Set(Field::MagicalItem, 21);
             i.Set(Field::Spell, 2);
         },
         {"Thing", "Spell: Healing"}},
        {"an unidentified magic item still lists its powers",
         [](ItemView& i) {
             // This undoes the 1 set by Named. The bonus is expected even so, after the line that
             // says the item is not identified.
             i.Set(Field::Identified, 0);
             i.Set(Field::Format, 1);
             i.Set(Field::PlusVitality, 7);
         },
         {"Thing", "Magic item", "Not identified", "+7 to vitality"}},
        {"a unique with damage and armour shows both",
         [](ItemView& i) {
             i.Set(Field::Identified, 1);
             i.Set(Field::Format, 2);
             i.Set(Field::MinDamage, 3);
             i.Set(Field::MaxDamage, 7);
             i.Set(Field::ArmorClass, 12);
         },
         {"Thing", "Unique item", "Damage: 3-7", "Armor: 12"}},
        {"a spell code outside the list is shown, not dropped",
         [](ItemView& i) {
             i.Set(Field::Identified, 1);
             // The spell list has 37 entries, so 40 has no name. The number takes its place, and
             // the charges still follow.
             i.Set(Field::Spell, 40);
             i.Set(Field::CurrentCharges, 2);
             i.Set(Field::MaxCharges, 5);
         },
         {"Thing", "Spell code 40 (not a spell the game knows), charges 2/5"}},
        {"impossible values are shown as they are, and marked",
         [](ItemView& i) {
             i.Set(Field::Identified, 1);
             // Each pair breaks one rule: 9 is above 4, 30 is above 20, and -2 is below zero. The
             // stored numbers stay in the line, with the reason after them.
             i.Set(Field::MinDamage, 9);
             i.Set(Field::MaxDamage, 4);
             i.Set(Field::CurrentDurability, 30);
             i.Set(Field::MaxDurability, 20);
             i.Set(Field::MinFireDamage, -2);
             i.Set(Field::MaxFireDamage, 5);
             // Set last but expected right after the name, since the quality line comes ahead of
             // damage and durability.
             i.Set(Field::Format, 5);
         },
         {"Thing", "Quality code 5 (not one the game knows)",
          "Damage: 9-4 (impossible: minimum above maximum)",
          "Durability: 30/20 (impossible: above its maximum)", "Fire damage: -2-5 (impossible: negative)"}},
        {"a value beyond the editor's bounds is shown as stored, and marked",
         [](ItemView& i) {
             i.Set(Field::Identified, 1);
             // The panel bounds this field to -255..255. The record has four bytes for it, so 300
             // is stored whole and only gets a remark.
             i.Set(Field::PlusStrength, 300);
         },
         {"Thing", "+300 to strength (outside the editor's -255..255)"}},
    };
    for (const SummaryCase& c : cases) {
        // Each case gets a fresh record, so no field set by one case leaks into the next.
        ItemBytes bytes = Named("Thing");
        ItemView item(bytes);
        c.make(item);
        std::vector<std::string> lines;
        // ItemSummary returns messages, not text; the English wording is applied here, so a
        // changed template fails this test too.
        for (const Message& line : ItemSummary(bytes)) lines.push_back(EnglishWords(line));
        EXPECT_EQ(lines, c.lines) << c.description;
    }
}

TEST(ItemSummaryTest, AnEmptyRecordSaysNothing) {
    ItemBytes bytes{};
    // The temporary view writes into bytes, so the damage remains after it is gone. The record
    // still counts as empty because its name is empty.
    ItemView(bytes).Set(Field::MaxDamage, 9);
    EXPECT_TRUE(ItemSummary(bytes).empty());
}
