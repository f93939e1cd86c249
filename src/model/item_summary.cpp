// The summary lines of an item.
#include "model/item_summary.h"

#include "model/panel_fields.h"
#include "model/value_tables.h"

#include <array>
#include <cstdint>
#include <optional>

namespace qm {

namespace {

// A bonus line: shown when its value is not 0.
struct BonusLine {
    Field field;
    // Applied to the stored number first; the zero test, the sign and the bounds check all work on
    // the converted value.
    Conversion conversion;
    MessageId words;
};

// In the order the game lists an item's powers.
constexpr std::array kBonusLines = {
    BonusLine{Field::IncToHit, Conversion::AsStored, MessageId::BonusToHit},
    BonusLine{Field::IncDamage, Conversion::AsStored, MessageId::BonusDamagePercent},
    BonusLine{Field::IncArmor, Conversion::AsStored, MessageId::BonusArmorPercent},
    BonusLine{Field::AddDamage, Conversion::AsStored, MessageId::BonusDamage},
    BonusLine{Field::PlusStrength, Conversion::AsStored, MessageId::BonusStrength},
    BonusLine{Field::PlusMagic, Conversion::AsStored, MessageId::BonusMagic},
    BonusLine{Field::PlusDexterity, Conversion::AsStored, MessageId::BonusDexterity},
    BonusLine{Field::PlusVitality, Conversion::AsStored, MessageId::BonusVitality},
    BonusLine{Field::PlusFireResistance, Conversion::AsStored, MessageId::ResistFire},
    BonusLine{Field::PlusLightningResistance, Conversion::AsStored, MessageId::ResistLightning},
    BonusLine{Field::PlusMagicResistance, Conversion::AsStored, MessageId::ResistMagic},
    BonusLine{Field::AddToMana, Conversion::Div64, MessageId::BonusMana},
    BonusLine{Field::AddToHP, Conversion::Div64, MessageId::BonusLife},
    BonusLine{Field::DeflectionAbsorption, Conversion::AsStored, MessageId::DamageFromEnemies},
    BonusLine{Field::LightRadius, Conversion::Times10, MessageId::LightRadiusPercent},
    BonusLine{Field::AddToSpellLevel, Conversion::AsStored, MessageId::SpellLevels},
};

// What each ability bit does, in a player's words; the panel's list keeps its own texts.
// UnknownPower marks the bits the game gives no power.
constexpr std::array<MessageId, kExtraAbilityBits> kAbilityWords = {
    MessageId::AbilitySeesInTheDark,
    MessageId::AbilityStealsLifeAtRandom,
    MessageId::AbilityRandomSpeedArrows,
    MessageId::AbilityBurningArrows,
    MessageId::AbilityFireDamage,
    MessageId::AbilityLightningDamage,
    MessageId::AbilityLosesLife,
    MessageId::UnknownPower,
    MessageId::UnknownPower,
    MessageId::UnknownPower,
    MessageId::UnknownPower,
    MessageId::AbilityKnockback,
    MessageId::UnknownPower,
    MessageId::AbilitySteals3Mana,
    MessageId::AbilitySteals5Mana,
    MessageId::AbilitySteals3Life,
    MessageId::AbilitySteals5Life,
    MessageId::AbilityQuickAttack,
    MessageId::AbilityFastAttack,
    MessageId::AbilityFasterAttack,
    MessageId::AbilityFastestAttack,
    MessageId::AbilityFastHitRecovery,
    MessageId::AbilityFasterHitRecovery,
    MessageId::AbilityFastestHitRecovery,
    MessageId::AbilityFastBlock,
    MessageId::AbilityLightningArrows,
    MessageId::AbilityThorns,
    MessageId::AbilityLosesAllMana,
    MessageId::AbilityAbsorbsTrapDamage,
    MessageId::UnknownPower,
    MessageId::AbilityDemonDamage,
    MessageId::AbilityZeroResistances,
};

Message Number(std::int64_t n) {
    return Value(std::to_string(n));
}

// The bit number goes along only when the game gives the bit no power, so the reader can tell
// several such lines apart. The caller keeps bit within 0 to kExtraAbilityBits - 1, since it
// indexes the table unchecked.
Message AbilityLine(int bit) {
    const MessageId words = kAbilityWords[static_cast<std::size_t>(bit)];
    if (words == MessageId::UnknownPower) return Say(words, {Number(bit)});
    return Say(words);
}

// A mark for a value outside what the panel keeps: the editor brings it into its bounds when it
// stores the item.
std::optional<Message> BeyondTheEditor(Field field, std::int64_t shown) {
    // The value must already be converted, as it is compared directly with the table's limits. An
    // entry whose two limits are equal sets no bound, and a value exactly on a limit gets no mark.
    for (const BoundedFieldDesc& d : kBoundedFields)
        if (d.field == field && d.min != d.max && (shown < d.min || shown > d.max))
            return Say(MessageId::OutsideTheEditor, {Number(d.min), Number(d.max)});
    // Reached both by a value within its limits and by a field that has no entry in the table.
    return std::nullopt;
}

// Builds the text of a damage range and appends its marks, which do not exclude each other: 3 and
// 8 give "3-8" alone, while -2 and -5 give "-2--5" followed by both marks.
Message Range(std::int64_t min, std::int64_t max) {
    Message range = Say(MessageId::Joined, {Value(std::to_string(min) + "-" + std::to_string(max))});
    if (min > max) range.args.push_back(Say(MessageId::MinimumAboveMaximum));
    if (min < 0) range.args.push_back(Say(MessageId::Negative));
    return range;
}

// The lines that add a mark after their words: one message, or the words and the marks joined.
Message WithMarks(Message line, std::vector<Message> marks) {
    // A line without marks goes back unwrapped, so Joined appears only where there is something to
    // join.
    if (marks.empty()) return line;
    // The words go in front because the arguments of a message are kept in the order they are to
    // be read.
    marks.insert(marks.begin(), std::move(line));
    return Say(MessageId::Joined, std::move(marks));
}

} // namespace

// Builds the lines in a fixed order: name, gold, quality, identification, damage, armour,
// durability, spell, requirements, bonuses, elemental damage, abilities. Apart from the name, a
// line is added only when its fields have something to tell, so the position of a line in the
// result says nothing about its kind. The record is only read, and odd values are reported as they
// are instead of being corrected.
std::vector<Message> ItemSummary(std::span<const std::uint8_t, kItemSize> record) {
    if (IsEmptyItem(record)) return {};
    const auto get = [&](Field f) { return ReadField(record, f); };
    std::vector<Message> lines;
    // Uses the panel's reading, which stops only at a NUL, so control bytes later in the name are
    // kept here although ItemNameText would cut at them.
    lines.push_back(Value(PanelNameText(NameBytes(record, Field::FinalItemName))));

    // Gold is class code 0 drawn as one of the three gold piles (pictures 4 to 6); its amount is
    // its gold value.
    const bool gold = get(Field::ClassCode) == 0 && get(Field::Graphic) >= 4 && get(Field::Graphic) <= 6;
    // Gold does not end the summary: the later checks still run, and a pile with other fields set
    // shows those too. Only the line about identification is held back for it.
    if (gold) lines.push_back(Say(MessageId::GoldCoins, {Number(get(Field::OriginalItemGold))}));
    const std::int64_t format = get(Field::Format);
    // Format 0 adds no line, and any number other than 0, 1 or 2 is reported with its value, so a
    // format of 7 stays visible.
    if (format == 1)
        lines.push_back(Say(MessageId::MagicItem));
    else if (format == 2)
        lines.push_back(Say(MessageId::UniqueItem));
    else if (format != 0)
        lines.push_back(Say(MessageId::UnknownQuality, {Number(format)}));
    if (!gold && get(Field::Identified) == 0) lines.push_back(Say(MessageId::NotIdentified));

    // One end other than 0 is enough, so 0 to 6 is shown, and so is 6 to 0 with its mark for a
    // minimum above the maximum.
    if (get(Field::MinDamage) != 0 || get(Field::MaxDamage) != 0)
        lines.push_back(Say(MessageId::DamageLine, {Range(get(Field::MinDamage), get(Field::MaxDamage))}));
    if (get(Field::ArmorClass) != 0)
        lines.push_back(Say(MessageId::ArmorLine, {Number(get(Field::ArmorClass))}));
    // The game marks an item that never wears out with a durability of 255.
    const std::int64_t durability = get(Field::CurrentDurability), maxDurability = get(Field::MaxDurability);
    // Tested first so that a maximum of 255 hides the current value, whatever it is. Otherwise the
    // line appears when either number is set: 30 of 20 is shown with the mark for being above the
    // maximum, and 5 of 0 likewise.
    if (maxDurability == 255)
        lines.push_back(Say(MessageId::Indestructible));
    else if (maxDurability != 0 || durability != 0)
        lines.push_back(WithMarks(
            Say(MessageId::DurabilityLine, {Number(durability), Number(maxDurability)}),
            durability > maxDurability ? std::vector{Say(MessageId::AboveMaximum)} : std::vector<Message>{}
        ));
    const std::int64_t spell = get(Field::Spell);
    // Charges are looked at only inside this block, so a record with spell 0 shows none even if
    // its charge fields are set.
    if (spell != 0) {
        std::vector<Message> parts;
        // The spell is a signed number used as an index, so both ends are checked before the name
        // is looked up; a negative spell or one past the table is given by number.
        parts.push_back(
            spell > 0 && spell < static_cast<std::int64_t>(kSpellNames.size())
                ? Say(MessageId::SpellLine,
                      {Value(std::string(kSpellNames[static_cast<std::size_t>(spell)]))})
                : Say(MessageId::UnknownSpell, {Number(spell)})
        );
        // Scrolls and books cast once and carry no charges.
        const std::int64_t charges = get(Field::CurrentCharges), maxCharges = get(Field::MaxCharges);
        if (charges != 0 || maxCharges != 0) {
            parts.push_back(Say(MessageId::ChargesPart, {Number(charges), Number(maxCharges)}));
            if (charges > maxCharges) parts.push_back(Say(MessageId::AboveMaximum));
        }
        // A spell with no charges stays a plain message. Otherwise the name, the charges and a
        // possible mark are joined in that order.
        lines.push_back(parts.size() == 1 ? parts.front() : Say(MessageId::Joined, std::move(parts)));
    }
    // Collects the requirements first, so that the line is left out when all three are 0. A
    // strength of 30 with magic 0 and dexterity 25 gives a list of two.
    Message required = Say(MessageId::List);
    for (auto [field, words] :
         {std::pair{Field::ReqStrength, MessageId::RequiredStrength},
          std::pair{Field::ReqMagic, MessageId::RequiredMagic},
          std::pair{Field::ReqDexterity, MessageId::RequiredDexterity}})
        if (get(field) != 0) required.args.push_back(Say(words, {Number(get(field))}));
    if (!required.args.empty()) lines.push_back(Say(MessageId::RequiredLine, {required}));

    // Zero is tested after the conversion, so a stored number that converts to 0 gives no line.
    for (const BonusLine& b : kBonusLines)
        if (const std::int64_t v = ShownValue(b.conversion, get(b.field)); v != 0) {
            // Only the plus has to be added, as to_string writes the minus itself: 5 becomes "+5"
            // and -5 stays "-5".
            Message line = Say(b.words, {Value((v > 0 ? "+" : "") + std::to_string(v))});
            const auto beyond = BeyondTheEditor(b.field, v);
            // The bounds mark is made from the same converted number the line shows, so the two
            // can be compared directly.
            lines.push_back(beyond ? WithMarks(std::move(line), {*beyond}) : std::move(line));
        }
    struct ElementalDamage {
        Field min, max;
        MessageId words;
    };
    // Uses the same test and the same marks as the plain damage line, once for each element.
    for (const auto& r :
         {ElementalDamage{Field::MinFireDamage, Field::MaxFireDamage, MessageId::FireDamageLine},
          ElementalDamage{
              Field::MinLightningDamage, Field::MaxLightningDamage, MessageId::LightningDamageLine}})
        if (get(r.min) != 0 || get(r.max) != 0)
            lines.push_back(Say(r.words, {Range(get(r.min), get(r.max))}));
    // A bit field is read zero-extended into 64 bits, so bit 31 is an ordinary bit and the shifts
    // bring in no copies of a sign. A value of 0x801 has bits 0 and 11 set and gives two lines,
    // seeing in the dark and knockback; 0x80 gives the unknown power line with the number 7.
    const std::int64_t abilities = get(Field::ExtraAbilities);
    for (int bit = 0; bit < kExtraAbilityBits; ++bit)
        if ((abilities >> bit) & 1) lines.push_back(AbilityLine(bit));
    return lines;
}

} // namespace qm
