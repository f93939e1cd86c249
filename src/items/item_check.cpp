// The check: what the game could have made, rule by rule.
#include "items/item_check.h"
#include "items/seed_check.h"

#include "items/item_origin.h"
#include "items/item_powers.h"
#include "makers/permanents.h"
#include "model/code_tables.h"
#include "model/inventory_layout.h"
#include "model/little_endian.h"

#include <algorithm>
#include <array>
#include <limits>

namespace qm {

namespace {

// The single place for a rule's name, severity and description. DescOf indexes it by the enum's
// value and the findings take their severity from it, so a new rule needs its row at the same
// position as in CheckRule.
constexpr std::array kRules = {
    RuleDesc{
        CheckRule::ClassCode, "class-code", Severity::Error,
        "a class code the game has no item for: the game crashes"},
    RuleDesc{
        CheckRule::WideField, "wide-field", Severity::Error,
        "a class code or item type with upper bytes set, which the game reads as another number"},
    RuleDesc{CheckRule::Picture, "picture", Severity::Error, "a picture code outside 0..167"},
    RuleDesc{
        CheckRule::QualityCode, "quality-code", Severity::Error,
        "a quality other than normal, magic or unique"},
    RuleDesc{
        CheckRule::UniqueCode, "unique-code", Severity::Error, "a unique code outside the game's list of 90"},
    RuleDesc{
        CheckRule::UniqueBase, "unique-base", Severity::Error, "a unique item on a base it is never made on"},
    RuleDesc{
        CheckRule::CombinationSeed, "combination-seed", Severity::Error,
        "a combination item whose seed lies outside the unique list"},
    RuleDesc{CheckRule::SpellCode, "spell-code", Severity::Error, "a spell number the game does not have"},
    RuleDesc{
        CheckRule::DurabilityOrder, "durability-order", Severity::Error,
        "current durability above the maximum"},
    RuleDesc{CheckRule::DamageOrder, "damage-order", Severity::Error, "minimum damage above maximum"},
    RuleDesc{
        CheckRule::RequirementByte, "requirement-byte", Severity::Error,
        "a strength or dexterity requirement above 127: the game reads it as negative"},
    RuleDesc{
        CheckRule::ValueRange, "value-range", Severity::Warning,
        "damage, armour, durability, requirements, bonuses or charges outside what the item allows"},
    RuleDesc{
        CheckRule::Abilities, "abilities", Severity::Warning,
        "abilities the base item, its affixes or its unique powers do not give"},
    RuleDesc{
        CheckRule::Codes, "codes", Severity::Warning,
        "item type, placement, statistics, magic code or picture other than the game's for that item"},
    RuleDesc{
        CheckRule::ItemName, "item-name", Severity::Warning,
        "a name other than the one the game gives the item (its base, affixes, unique or spell)"},
    RuleDesc{
        CheckRule::SpellLevelByte, "spell-level-byte", Severity::Warning,
        "bytes 305..307 set: the game keeps the spell-level bonus in byte 304 and a flag of its own in 305"},
    RuleDesc{
        CheckRule::Placement, "placement", Severity::Warning,
        "an item where the game never puts it: a body or belt slot that does not hold it, inventory "
        "cells of another size, a two-handed weapon beside a second item"},
    RuleDesc{CheckRule::Price, "price", Severity::Warning, "a price outside what the item is worth"},
    RuleDesc{
        CheckRule::ItemLevel, "item-level", Severity::Warning,
        "an item level below what the base item, its affixes, unique or spell need, or above what any "
        "source of the game gives"},
    RuleDesc{
        CheckRule::AffixLevel, "affix-level", Severity::Warning,
        "an affix below the levels the game gives an item of that level"},
    RuleDesc{
        CheckRule::AffixKind, "affix-kind", Severity::Warning,
        "an affix on an item kind it never appears on"},
    RuleDesc{
        CheckRule::AffixCombination, "affix-combination", Severity::Warning,
        "a prefix and a suffix that never come together"},
    RuleDesc{
        CheckRule::AffixUnknown, "affix-unknown", Severity::Warning,
        "a magic item whose prefix and suffix are not ones the game has"},
    RuleDesc{
        CheckRule::ChargesOrder, "charges-order", Severity::Warning, "current charges above the maximum"},
    RuleDesc{
        CheckRule::SpellKind, "spell-kind", Severity::Warning,
        "a spell the game never puts on that item at that level"},
    RuleDesc{
        CheckRule::PlainJewelry, "plain-jewelry", Severity::Warning,
        "a ring or amulet without affixes or unique powers"},
    RuleDesc{
        CheckRule::GoldAmount, "gold-amount", Severity::Warning,
        "a gold pile outside 1..5000 or drawn as another pile"},
    RuleDesc{
        CheckRule::EarPicture, "ear-picture", Severity::Warning,
        "an ear drawn with a picture other than the three ears"},
    RuleDesc{
        CheckRule::CombinationControl, "combination-control", Severity::Warning,
        "a combination item with ControlCode 0, which the game rebuilds as a plain item"},
    RuleDesc{
        CheckRule::WirtOnly, "wirt-only", Severity::Note,
        "an affix of a level that only items sold by Wirt reach, on an item not marked as his"},
    RuleDesc{
        CheckRule::NeverDropped, "never-dropped", Severity::Note,
        "a starting or quest item, which the game never drops or sells"},
    RuleDesc{
        CheckRule::SeedValues, "seed-values", Severity::Warning,
        "the game's own choices for the item's seed with other values: changed after the game made it"},
};

// The table is in the enum's order: a rule's row is found by its value.
constexpr bool RulesInOrder() {
    for (std::size_t i = 0; i < kRules.size(); ++i)
        if (static_cast<std::size_t>(kRules[i].id) != i) return false;
    // The loop alone would accept a table whose last rows are missing, as the rows that are there
    // still match their positions; comparing the size with Count catches that.
    return kRules.size() == static_cast<std::size_t>(CheckRule::Count);
}
static_assert(RulesInOrder());

// Indexes without a range check: CheckRule::Count is not a rule and must not be passed.
const RuleDesc& DescOf(CheckRule rule) {
    return kRules[static_cast<std::size_t>(rule)];
}

constexpr int kHighestPicture = 167;
constexpr int kLastEarPicture = kEarFirstPicture + 2; // one ear for each of the three classes

// Fields the game keeps in four bytes, of which the editor's field holds the lower ones.
constexpr std::array kWideFields = {Field::ClassCode, Field::ItemUseClass};

// Reads all four bytes as a signed number, whatever size the editor's field has, so that upper
// bytes left set show up as a different value.
std::int32_t ReadWide(std::span<const std::uint8_t, kItemSize> record, std::size_t at) {
    return static_cast<std::int32_t>(ReadU32Le(record, at));
}

// Gathers findings in whatever order the checks run and hands them over sorted, so a check may be
// moved without changing the order the user sees.
class Findings {
public:
    // An empty allowed message is meaningful: FindingMessage then writes the line from the value
    // and the reason alone.
    void Add(CheckRule rule, std::string field, Message value, Message allowed, Message why = {}) {
        list_.push_back(
            {DescOf(rule).severity, rule, std::move(field), std::move(value), std::move(allowed),
             std::move(why)}
        );
    }
    // Empties the collection by moving it out, so it is called once, at the end of a check. The
    // sort is stable: two findings of one rule keep the order in which they were added.
    std::vector<Finding> Take() {
        // Listed in the table's order, which is the enum's.
        std::stable_sort(list_.begin(), list_.end(), [](const Finding& a, const Finding& b) {
            return a.rule < b.rule;
        });
        return std::move(list_);
    }

private:
    std::vector<Finding> list_;
};

Message Number(std::int64_t n) {
    return Value(std::to_string(n));
}

// Both ends are allowed values. Equal ends are written as one number: 5 and 5 give "5", 0 and 127
// give "0..127".
Message Span(std::int64_t lo, std::int64_t hi) {
    return Value(lo == hi ? std::to_string(lo) : std::to_string(lo) + ".." + std::to_string(hi));
}

Message BaseRow(const BaseItem& base) {
    return Say(MessageId::BaseRow, {Value(ShownBaseName(base)), Number(base.classCode)});
}

Message UniqueRow(const UniqueItem& unique) {
    return Say(MessageId::UniqueRow, {Value(unique.gameName), Number(unique.code)});
}

// ControlCode as the player reads it: "4613 (item level 5 with the unique bit, Wirt's bit)".
Message LevelValue(std::int64_t control) {
    // The position in this list decides the bit: entry i names bit 6 + i of ControlCode, so the
    // order must not change.
    static constexpr std::array kBitNames = {
        MessageId::GoodOnlyBit, MessageId::UniqueMonsterBit,   MessageId::DropBit, MessageId::UniqueBit,
        MessageId::GriswoldBit, MessageId::GriswoldPremiumBit, MessageId::WirtBit, MessageId::AdriaBit,
        MessageId::PepinBit,    MessageId::PregeneratedBit,
    };
    Message bits = Say(MessageId::List);
    // Covers bits 6 to 15. For 4613 = 4096 + 512 + 5, bit 9 is entry 3, UniqueBit, and bit 12 is
    // entry 6, WirtBit; the 5 is left as the level.
    for (std::size_t i = 0; i < kBitNames.size(); ++i)
        if ((control >> (6 + i)) & 1) bits.args.push_back(Say(kBitNames[i]));
    const Message level = Number(control & kCreateInfoLevel);
    if (bits.args.empty()) return Say(MessageId::ControlCodeLevel, {Number(control), level});
    return Say(MessageId::ControlCodeLevelBits, {Number(control), level, std::move(bits)});
}

Message AffixRow(const Affix& affix) {
    return Say(affix.prefix ? MessageId::PrefixRow : MessageId::SuffixRow, {Value(affix.name)});
}

// Which table rows decide the item's values.
Message Sources(const ItemIdentity& id) {
    // Begins with the base row, which needs id.base to be set; CheckByRanges calls this only after
    // the records without a usable base have returned.
    Message why = Say(MessageId::List, {BaseRow(*id.base)});
    const ItemDesign& d = id.design;
    if (d.quality == ItemQuality::Magic) {
        if (d.prefix) why.args.push_back(AffixRow(*d.prefix));
        if (d.suffix) why.args.push_back(AffixRow(*d.suffix));
    }
    if (d.quality == ItemQuality::Unique && d.unique) why.args.push_back(UniqueRow(*d.unique));
    // The spell is named as a source for staves and books alone. FindSpell gives null for 0, so an
    // item without a spell gets no spell row.
    if (const Spell* s = FindSpell(d.spell);
        s && (id.base->kind == ItemKind::Staff || id.base->kind == ItemKind::Book))
        why.args.push_back(Say(MessageId::SpellRow, {Value(s->name)}));
    return why;
}

// Values the game changes after it made the item: smiths and the repair skill lower the maximum
// durability, and Adria raises the requirement of the books she sells.
enum class AfterMaking : std::uint8_t { Kept, Repaired, RaisedByAdria };

// A value of the record as the game reads it; spell levels and the target's armour live outside
// the editor's fields.
struct CheckedValue {
    std::string_view field;
    // A plain function pointer, so that a table can mix ordinary fields with the two values that
    // need a function of their own. Lambdas without captures convert to it.
    std::int64_t (*read)(std::span<const std::uint8_t, kItemSize>);
    AfterMaking after = AfterMaking::Kept;
};

constexpr std::int64_t kIndestructible = 255;

// A function pointer cannot carry the field along, so the field is a template argument and each
// one gets its own function.
template <Field F> std::int64_t Read(std::span<const std::uint8_t, kItemSize> r) {
    return ReadField(r, F);
}

// The values judged against the drawn ranges under ValueRange. Current durability and current
// charges are left out because play lowers them; CheckByRanges holds them against their maxima
// instead.
constexpr std::array kRangedValues = {
    CheckedValue{"MinDamage", Read<Field::MinDamage>},
    CheckedValue{"MaxDamage", Read<Field::MaxDamage>},
    CheckedValue{"ArmorClass", Read<Field::ArmorClass>},
    CheckedValue{"MaxDurability", Read<Field::MaxDurability>, AfterMaking::Repaired},
    CheckedValue{"MaxCharges", Read<Field::MaxCharges>},
    CheckedValue{"ReqStrength", Read<Field::ReqStrength>},
    CheckedValue{"ReqMagic", Read<Field::ReqMagic>, AfterMaking::RaisedByAdria},
    CheckedValue{"ReqDexterity", Read<Field::ReqDexterity>},
    CheckedValue{"IncDamage", Read<Field::IncDamage>},
    CheckedValue{"IncToHit", Read<Field::IncToHit>},
    CheckedValue{"IncArmor", Read<Field::IncArmor>},
    CheckedValue{"PlusStrength", Read<Field::PlusStrength>},
    CheckedValue{"PlusMagic", Read<Field::PlusMagic>},
    CheckedValue{"PlusDexterity", Read<Field::PlusDexterity>},
    CheckedValue{"PlusVitality", Read<Field::PlusVitality>},
    CheckedValue{"PlusFireResistance", Read<Field::PlusFireResistance>},
    CheckedValue{"PlusLightningResistance", Read<Field::PlusLightningResistance>},
    CheckedValue{"PlusMagicResistance", Read<Field::PlusMagicResistance>},
    CheckedValue{"AddToMana", Read<Field::AddToMana>},
    CheckedValue{"AddToHP", Read<Field::AddToHP>},
    CheckedValue{"AddDamage", Read<Field::AddDamage>},
    CheckedValue{"DeflectionAbsorption", Read<Field::DeflectionAbsorption>},
    CheckedValue{"LightRadius", Read<Field::LightRadius>},
    CheckedValue{
        "AddToSpellLevel",
        [](std::span<const std::uint8_t, kItemSize> r) -> std::int64_t { return SpellLevelBonus(r); }},
    CheckedValue{"MinFireDamage", Read<Field::MinFireDamage>},
    CheckedValue{"MaxFireDamage", Read<Field::MaxFireDamage>},
    CheckedValue{"MinLightningDamage", Read<Field::MinLightningDamage>},
    CheckedValue{"MaxLightningDamage", Read<Field::MaxLightningDamage>},
    CheckedValue{
        "Unknown2",
        [](std::span<const std::uint8_t, kItemSize> r) -> std::int64_t { return TargetArmorReduction(r); }},
};

constexpr std::array kPrices = {
    CheckedValue{"OriginalItemGold", Read<Field::OriginalItemGold>},
    CheckedValue{"FinalItemGold", Read<Field::FinalItemGold>},
};

// Compared in the same way as the ranged values but reported under the Codes rule.
constexpr std::array kCodes = {
    CheckedValue{"ItemUseClass", Read<Field::ItemUseClass>},
    CheckedValue{"Placement", Read<Field::Placement>},
    CheckedValue{"ShowStats", Read<Field::ShowStats>},
    CheckedValue{"MagicalItem", Read<Field::MagicalItem>},
    CheckedValue{"Graphic", Read<Field::Graphic>},
    CheckedValue{"Spell", Read<Field::Spell>},
};

// The records the game could make from the design with every drawn value at one end of its
// range: all 2^n corners, so that values moved by two rolls in opposite directions are covered.
std::vector<ItemBytes> Corners(const ItemDesign& d) {
    // The rolls and the values handed to MakeGameItem run in parallel: values[i] is the outcome of
    // rolls[i].
    const std::vector<Roll> rolls = RollsOf(d);
    // Holds the work to 2^10 = 1024 records; a roll after the tenth keeps its minimum in all of
    // them.
    const std::size_t n = std::min<std::size_t>(rolls.size(), 10);
    std::vector<ItemBytes> corners;
    // Bit i of mask picks the maximum of roll i, a clear bit its minimum. Rolls of 1..3 and 5..8
    // give {1,5}, {3,5}, {1,8} and {3,8}. A design without rolls still gives one record, so the
    // result is never empty.
    for (std::size_t mask = 0; mask < (std::size_t{1} << n); ++mask) {
        std::vector<int> values;
        for (std::size_t i = 0; i < rolls.size(); ++i)
            values.push_back(i < n && ((mask >> i) & 1) ? rolls[i].max : rolls[i].min);
        corners.push_back(MakeGameItem(d, values));
    }
    return corners;
}

// For each listed value the lowest and highest result over the corners form the allowed span, both
// ends included. The corners must not be empty: the starting limits would then stay crossed and
// everything would be reported.
void CheckRanges(
    Findings& out, std::span<const std::uint8_t, kItemSize> record, const ItemIdentity& id,
    const std::vector<ItemBytes>& corners, std::span<const CheckedValue> values, CheckRule rule,
    const Message& why
) {
    for (const CheckedValue& v : values) {
        std::int64_t lo = std::numeric_limits<std::int64_t>::max(),
                     hi = std::numeric_limits<std::int64_t>::min();
        for (const ItemBytes& c : corners) {
            lo = std::min(lo, v.read(c));
            hi = std::max(hi, v.read(c));
        }
        const std::int64_t value = v.read(record);
        // Repairs lower the maximum, so any value from 1 up to the highest drawn one is accepted:
        // a drawn 20..30 becomes 1..30. A span that starts at 0 or below, or reaches the 255 of
        // indestructible items, is left as drawn.
        if (v.after == AfterMaking::Repaired && lo > 0 && hi < kIndestructible) lo = 1;
        // Only books with a known spell get this allowance. A value found in the raised list is
        // accepted even above the span; any other goes on to the ordinary test below.
        if (v.after == AfterMaking::RaisedByAdria && id.base->kind == ItemKind::Book &&
            FindSpell(id.design.spell)) {
            const auto raised = RaisedBookRequirements(*FindSpell(id.design.spell));
            if (std::find(raised.begin(), raised.end(), value) != raised.end()) continue;
        }
        if (value < lo || value > hi) out.Add(rule, std::string(v.field), Number(value), Span(lo, hi), why);
    }
}

Message AbilityBits(std::uint32_t bits) {
    Message list = Say(MessageId::List);
    // Lists the bits from the lowest up: 5 gives bits 0 and 2. A value of 0 gets a message of its
    // own, as an empty list would leave a hole in the finding.
    for (int bit = 0; bit < 32; ++bit)
        if ((bits >> bit) & 1) list.args.push_back(Say(MessageId::AbilityBit, {Number(bit)}));
    return list.args.empty() ? Say(MessageId::NoAbilityBits) : list;
}

void CheckGold(Findings& out, std::span<const std::uint8_t, kItemSize> record) {
    const std::int64_t amount = ReadField(record, Field::OriginalItemGold);
    if (amount < kGoldMin || amount > kGoldMax)
        out.Add(
            CheckRule::GoldAmount, "OriginalItemGold", Number(amount), Span(kGoldMin, kGoldMax),
            Say(MessageId::GoldPileHolds, {Number(kGoldMax)})
        );
    // The amount is brought into the legal range before the picture is looked up. A pile above
    // kGoldMax is thus expected to look like one of kGoldMax, and a wrong amount brings a second
    // finding only if the picture does not fit that either.
    const int pile = GoldPictureCode(static_cast<int>(std::clamp<std::int64_t>(amount, kGoldMin, kGoldMax)));
    const std::int64_t picture = ReadField(record, Field::Graphic);
    if (picture != pile)
        out.Add(
            CheckRule::GoldAmount, "Graphic", Number(picture), Number(pile),
            Say(MessageId::GoldPictureByAmount)
        );
}

// Runs for magic items only. Each affix is tested by itself for kind and level, then the two
// together; one affix can bring several findings.
void CheckAffixes(Findings& out, std::span<const std::uint8_t, kItemSize> record, const ItemIdentity& id) {
    const ItemDesign& d = id.design;
    const BaseItem& base = *id.base;
    // Zero for kinds that carry no affixes, which makes the kind test below fail for whichever
    // affix was found.
    const std::uint8_t cls = base.AffixClassBit();
    const bool wirt = (ReadField(record, Field::ControlCode) & kWirtBit) != 0;
    // A staff that carries a spell follows other rules: it may be magic without any affix, it
    // takes no suffix, and its prefix may lie below the level window.
    const bool staffSpell = IsChargedStaff(base, d.spell);
    // Reports a stored effect byte that led to no affix. Negative codes pass unreported, and
    // records that do not store the codes are not judged by them.
    const auto unknownCode = [&](bool prefix) {
        const int code = prefix ? StoredPrefixEffect(record) : StoredSuffixEffect(record);
        const Affix* found = prefix ? d.prefix : d.suffix;
        if (id.affixCodesStored && code >= 0 && !found)
            out.Add(
                CheckRule::AffixUnknown, "Unknown3", Number(code),
                Say(prefix ? MessageId::PrefixEffectCode : MessageId::SuffixEffectCode),
                Say(prefix ? MessageId::PrefixEffectByte : MessageId::SuffixEffectByte)
            );
    };
    unknownCode(true);
    unknownCode(false);
    // Reports a magic item without affixes once. If a stored code is there but unknown,
    // unknownCode has already said so, and the last condition keeps the same trouble from being
    // listed twice.
    if (!d.prefix && !d.suffix && !staffSpell &&
        !(id.affixCodesStored && (StoredPrefixEffect(record) >= 0 || StoredSuffixEffect(record) >= 0)))
        out.Add(
            CheckRule::AffixUnknown, "FinalItemName",
            Value(PanelNameText(NameBytes(record, Field::FinalItemName))), Say(MessageId::MagicCarriesAffix),
            Say(MessageId::AffixTables)
        );
    // Either pointer may be null, as an item can have just one of the two.
    for (const Affix* a : {d.prefix, d.suffix}) {
        if (!a) continue;
        const Message which = AffixRow(*a);
        // Three ways to be on the wrong item: the base's bit is missing from allowedOn, a prefix
        // that multiplies charges stands on an item without a charged spell, or a suffix stands on
        // a staff that has one.
        if (!(a->allowedOn & cls) || (a->effect == "charges_multiply" && !staffSpell) ||
            (!a->prefix && staffSpell))
            out.Add(
                CheckRule::AffixKind, "FinalItemName", which,
                Say(MessageId::AffixesOnBase, {Value(base.gameName)}),
                Say(MessageId::AppearsOnOtherKinds, {which})
            );
        // Affixes above the drop levels come only on what Wirt sells, and he sells no staves: on a
        // staff they never come at all.
        if (a->minLevel > kHighestDropLevel && base.kind == ItemKind::Staff)
            out.Add(
                CheckRule::AffixLevel, "FinalItemName", which,
                Say(MessageId::AffixLevels, {Number(1), Number(kHighestDropLevel)}),
                Say(MessageId::WirtSellsNoStaves, {which, Number(a->minLevel)})
            );
        else if (a->minLevel > kHighestDropLevel && !wirt)
            out.Add(
                CheckRule::WirtOnly, "ControlCode", LevelValue(ReadField(record, Field::ControlCode)),
                Say(MessageId::ItemsOfLevel, {Number(a->minLevel)}),
                Say(MessageId::OnlyWirtSells, {which, Number(a->minLevel)})
            );
        // The roll level is compared, but the finding speaks of the level kept in ControlCode, so
        // the difference is taken off again. With 20 needed, a kept level of 15 and a roll level
        // of 19, the finding asks for at least 20 - 4 = 16.
        const int needed = LowestLevelCarrying(*a, wirt);
        // A unique monster's drop is drawn 4 levels above the level it keeps.
        if (MagicRollLevel(d) < needed)
            out.Add(
                CheckRule::ItemLevel, "ControlCode", LevelValue(ReadField(record, Field::ControlCode)),
                Say(MessageId::AtLeast, {Number(needed - (MagicRollLevel(d) - d.level))}),
                Say(MessageId::HasLevel, {which, Number(a->minLevel)})
            );
        // The affixes of an item of level L lie from L/2 up; a staff's prefix that came with
        // its spell may lie lower.
        const LevelSpan window = AffixLevelWindow(MagicRollLevel(d), wirt);
        // Only the lower edge is tested here; an affix too high for the item's level is the matter
        // of the ItemLevel test above. The exception is for the prefix alone.
        if (a->minLevel < window.lowest && !(a->prefix && staffSpell))
            out.Add(
                CheckRule::AffixLevel, "FinalItemName", which,
                Say(MessageId::AffixLevels, {Number(window.lowest), Number(window.highest)}),
                Say(wirt ? MessageId::WirtLevelTakes : MessageId::ItemLevelTakes,
                    {which, Number(a->minLevel), Number(MagicRollLevel(d))})
            );
    }
    // The order of the arguments counts: prefix first, suffix second. The finding names the suffix
    // as the value at fault and both words in its reason.
    if (d.prefix && d.suffix && !AffixesCombine(*d.prefix, *d.suffix))
        out.Add(
            CheckRule::AffixCombination, "FinalItemName", AffixRow(*d.suffix),
            Say(MessageId::NoEvilAfterGood),
            Say(MessageId::PrefixAndSuffix, {Value(d.prefix->name), Value(d.suffix->name)})
        );
}

} // namespace

std::string_view SeverityName(Severity s) {
    switch (s) {
    case Severity::Error:
        return "error";
    case Severity::Warning:
        return "warning";
    case Severity::Note:
        return "note";
    }
    // Reached only by a value that is none of the enumerators. With no default label, compilers
    // can warn when a new severity has no case.
    return "note";
}

// The span looks into a constant table that lives as long as the program, so callers may keep it.
std::span<const RuleDesc> CheckRules() {
    return kRules;
}

std::string_view RuleName(CheckRule rule) {
    return DescOf(rule).rule;
}

// The smaller enum value counts as the worse one, so Severity must keep its enumerators from worst
// to mildest. No findings give nothing, which is not the same as a Note.
std::optional<Severity> WorstSeverity(const std::vector<Finding>& findings) {
    std::optional<Severity> worst;
    for (const Finding& f : findings)
        if (!worst || f.severity < *worst) worst = f.severity;
    return worst;
}

// What the item allows by the ranges of its base item, affixes, unique and spell.
static std::vector<Finding> CheckByRanges(std::span<const std::uint8_t, kItemSize> record) {
    // The tests go from what holds for any bytes to what needs a known item. Each early return
    // below still hands over what was found so far, and it comes where the later tests would lack
    // a base, a quality or a unique to work with.
    Findings out;
    const ItemIdentity id = IdentifyItem(record);
    // An empty slot has nothing to judge, so it returns before even the general tests.
    if (id.kind == RecordKind::Empty) return {};
    const auto get = [&](Field f) { return ReadField(record, f); };

    // Faults whatever the item is.
    if (id.kind == RecordKind::UnknownBase)
        out.Add(
            CheckRule::ClassCode, "ClassCode", Number(get(Field::ClassCode)),
            Say(MessageId::OneOfTheGamesItems),
            FindBase(get(Field::ClassCode)) ? Say(MessageId::EmptyClassCode, {Number(get(Field::ClassCode))})
                                            : Say(MessageId::BaseListEnds)
        );
    // The game keeps the class code and the item type in four bytes each; the editor's fields hold
    // their lower bytes.
    for (const Field f : kWideFields) {
        const FieldDesc& desc = Describe(f);
        // The whole is read from the field's own offset. With a field of two bytes, the bytes 05
        // 00 01 00 are 5 to the field and 65541 to the whole, and the difference is reported.
        const std::int32_t whole = ReadWide(record, desc.offset);
        if (whole != get(f))
            out.Add(
                CheckRule::WideField, std::string(desc.name), Number(whole),
                Say(MessageId::UpperBytesZero,
                    {Number(get(f)), Number(desc.offset + desc.size), Number(desc.offset + 3)}),
                Say(MessageId::FourByteField, {Number(desc.offset), Number(desc.offset + 3)})
            );
    }
    if (get(Field::Graphic) < 0 || get(Field::Graphic) > kHighestPicture)
        out.Add(
            CheckRule::Picture, "Graphic", Number(get(Field::Graphic)), Span(0, kHighestPicture),
            Say(MessageId::GamesPictures)
        );
    if (get(Field::CurrentDurability) > get(Field::MaxDurability))
        out.Add(
            CheckRule::DurabilityOrder, "CurrentDurability", Number(get(Field::CurrentDurability)),
            Say(MessageId::AtMostField, {FieldName("MaxDurability"), Number(get(Field::MaxDurability))}),
            Say(MessageId::WornFromMaximum)
        );
    if (get(Field::MinDamage) > get(Field::MaxDamage))
        out.Add(
            CheckRule::DamageOrder, "MinDamage", Number(get(Field::MinDamage)),
            Say(MessageId::AtMostField, {FieldName("MaxDamage"), Number(get(Field::MaxDamage))}),
            Say(MessageId::DamageDrawnBetween)
        );
    // The magic requirement is not held to this limit.
    for (Field f : {Field::ReqStrength, Field::ReqDexterity})
        if (get(f) > 127)
            out.Add(
                CheckRule::RequirementByte, std::string(Describe(f).name), Number(get(f)), Span(0, 127),
                Say(MessageId::SignedByteRequirement)
            );
    // The spells vector has the placeholder for "no spell" at index 0, so the highest number is
    // its size less one, and 0 is allowed for items without a spell.
    if (get(Field::Spell) < 0 || get(Field::Spell) >= static_cast<std::int64_t>(ItemTables().spells.size()))
        out.Add(
            CheckRule::SpellCode, "Spell", Number(get(Field::Spell)),
            Span(0, static_cast<std::int64_t>(ItemTables().spells.size()) - 1), Say(MessageId::GamesSpellList)
        );
    if (get(Field::CurrentCharges) > get(Field::MaxCharges))
        out.Add(
            CheckRule::ChargesOrder, "CurrentCharges", Number(get(Field::CurrentCharges)),
            Say(MessageId::AtMostField, {FieldName("MaxCharges"), Number(get(Field::MaxCharges))}),
            Say(MessageId::ChargesUsedFromMaximum)
        );

    // Splits by what the record is. Only GameItem goes on to the tests below; the other kinds
    // finish here, each with the few tests that apply to it.
    switch (id.kind) {
    // Empty has already returned above and stands here so that the switch names the kind. An
    // unknown base or a coded ear gets the general tests only.
    case RecordKind::Empty:
    case RecordKind::UnknownBase:
    case RecordKind::CodedEar:
        return out.Take();
    case RecordKind::Gold:
        CheckGold(out, record);
        return out.Take();
    case RecordKind::Ear:
        if (get(Field::Graphic) < kEarFirstPicture || get(Field::Graphic) > kLastEarPicture)
            out.Add(
                CheckRule::EarPicture, "Graphic", Number(get(Field::Graphic)),
                Span(kEarFirstPicture, kLastEarPicture), Say(MessageId::EarByClass)
            );
        return out.Take();
    case RecordKind::Combination:
        // The design has a unique only when the seed led to one of the list, so a null pointer
        // here means that the seed points outside it.
        if (!id.design.unique)
            out.Add(
                CheckRule::CombinationSeed, "ItemGeneratorSeed", Number(get(Field::ItemGeneratorSeed)),
                Span(0, kUniqueItemCount - 1), Say(MessageId::UniqueFromSeed)
            );
        if (get(Field::ControlCode) == 0)
            out.Add(
                CheckRule::CombinationControl, "ControlCode", Number(0), Say(MessageId::NotZero),
                Say(MessageId::StartingEquipment)
            );
        return out.Take();
    case RecordKind::GameItem:
        break;
    }

    // From here on id.base is dereferenced without a test, which relies on IdentifyItem setting it
    // for each record it calls GameItem.
    const ItemDesign& d = id.design;
    const BaseItem& base = *id.base;
    // 0, 1 and 2 are the qualities. With any other code there is no design to rebuild, so the
    // names and ranges are not compared.
    if (id.qualityCode < 0 || id.qualityCode > 2) {
        out.Add(
            CheckRule::QualityCode, "Format", Number(id.qualityCode), Say(MessageId::QualityCodes),
            Say(MessageId::FormatHoldsQuality)
        );
        return out.Take();
    }
    if (d.quality == ItemQuality::Unique) {
        // Without the unique's row neither its name nor its powers are known, so one finding
        // stands for the whole item.
        if (!d.unique) {
            out.Add(
                CheckRule::UniqueCode, "UniqueItemWindow", Number(get(Field::UniqueItemWindow)),
                Span(0, kUniqueItemCount - 1), Say(MessageId::UniqueList)
            );
            return out.Take();
        }
        if (std::find(d.unique->classCodes.begin(), d.unique->classCodes.end(), base.classCode) ==
            d.unique->classCodes.end()) {
            Message codes = Say(MessageId::List);
            for (int c : d.unique->classCodes) codes.args.push_back(Number(c));
            out.Add(
                CheckRule::UniqueBase, "ClassCode", Number(base.classCode),
                Say(MessageId::ClassCodeIs, {codes}), UniqueRow(*d.unique)
            );
            // Stops before the names and ranges: their expected values would be built from a base
            // and a unique that do not belong together, and would bury the one finding that
            // matters.
            return out.Take();
        }
        // A unique monster's drop is drawn 4 levels above the level it keeps.
        if (MagicRollLevel(d) < d.unique->minLevel)
            out.Add(
                CheckRule::ItemLevel, "ControlCode", LevelValue(ReadField(record, Field::ControlCode)),
                Say(MessageId::AtLeast, {Number(d.unique->minLevel - (MagicRollLevel(d) - d.level))}),
                Say(MessageId::UniqueHasLevel, {Value(d.unique->gameName), Number(d.unique->minLevel)})
            );
    }
    // Kept apart because it needs the record as well as the design: the Wirt bit and the stored
    // effect bytes are read from there.
    if (d.quality == ItemQuality::Magic) CheckAffixes(out, record, id);
    if (d.quality == ItemQuality::Normal && (base.kind == ItemKind::Ring || base.kind == ItemKind::Amulet))
        out.Add(
            CheckRule::PlainJewelry, "Format", Number(0), Say(MessageId::MagicOrUnique),
            Say(MessageId::JewelryCarriesPowers)
        );

    // Spells of staves and books.
    const bool spellCarrier = TakesChosenSpell(base);
    if (spellCarrier && d.spell > 0) {
        // Asks at the highest item level, so this list holds whatever the base could ever carry. A
        // spell that is possible but too high for this item's level is reported further down as an
        // ItemLevel finding.
        const auto spells = AllowedSpells(base, kHighestItemLevel);
        const Spell* spell = FindSpell(d.spell);
        // Compared by address, which works as long as both pointers lead into the one table that
        // ItemTables keeps.
        if (spell && std::find(spells.begin(), spells.end(), spell) == spells.end())
            out.Add(
                CheckRule::SpellKind, "Spell", Number(d.spell),
                Say(MessageId::SpellsOnBase, {Value(base.gameName)}),
                Say(base.kind == ItemKind::Book ? MessageId::NoSuchBook : MessageId::NoSuchStaff,
                    {Value(spell->name)})
            );
    }
    // Stands outside the block above, which asks for a spell number greater than 0. A staff
    // without a spell is fine and is not reported.
    if (base.kind == ItemKind::Book && d.spell == 0)
        out.Add(
            CheckRule::SpellKind, "Spell", Number(0), Say(MessageId::ASpell), Say(MessageId::BookTeachesOne)
        );

    // Levels: the base item and a spell ask for their own.
    const bool startingItem = base.drop == "never";
    // Items that never drop get this note in place of the level tests: neither the base's quality
    // level nor the highest source level is held against them.
    if (startingItem)
        out.Add(
            CheckRule::NeverDropped, "ClassCode", Number(base.classCode), Say(MessageId::AsStartingItem),
            BaseRow(base)
        );
    else if (d.level < base.qualityLevel)
        out.Add(
            CheckRule::ItemLevel, "ControlCode", LevelValue(ReadField(record, Field::ControlCode)),
            Say(MessageId::AtLeast, {Number(base.qualityLevel)}),
            Say(MessageId::DropsFromLevel, {BaseRow(base), Number(base.qualityLevel)})
        );
    // No source of the game gives an item a higher level: monsters, shops, or Wirt.
    const bool wirt = (get(Field::ControlCode) & kWirtBit) != 0;
    // The limit depends on the Wirt bit, so the same level can pass on an item marked as his and
    // be reported on another.
    if (!startingItem && d.level > HighestSourceLevel(wirt))
        out.Add(
            CheckRule::ItemLevel, "ControlCode", LevelValue(ReadField(record, Field::ControlCode)),
            Say(MessageId::AtMost, {Number(HighestSourceLevel(wirt))}),
            Say(wirt ? MessageId::WirtSellsUpTo : MessageId::NoSourceAbove)
        );
    if (spellCarrier && FindSpell(d.spell)) {
        const Spell& s = *FindSpell(d.spell);
        const bool book = base.kind == ItemKind::Book;
        // May hold no value when the spell has no book or no staff. That case is left to the
        // SpellKind test above and skipped here.
        const auto& minLevel = book ? s.bookMinLevel : s.staffMinLevel;
        // A book's spell is drawn at its own level; a staff's at the level of its powers: four
        // more from a unique monster, twice the level at Adria's.
        const bool adria = (ReadField(record, Field::ControlCode) & kAdriaBit) != 0;
        // The order of the choices matters: a book is judged at its own level even with Adria's
        // bit set, and only a staff gets her doubling or the unique monster's addition.
        const int drawnAt = book ? d.level : adria ? 2 * d.level : MagicRollLevel(d);
        // A spell needs twice its own level. For one of level 5 that is 10: a book needs level 10,
        // a staff from Adria (10 + 1) / 2 = 5, as 2 * 5 reaches 10, and a staff from a unique
        // monster 10 - 4 = 6.
        const int needed = 2 * minLevel.value_or(0);
        // A minimum of 1 sets no bound; without that exception the doubling would ask for level 2.
        if (minLevel && *minLevel > 1 && drawnAt < needed)
            out.Add(
                CheckRule::ItemLevel, "ControlCode", LevelValue(ReadField(record, Field::ControlCode)),
                Say(MessageId::AtLeast, {Number(
                                            book    ? needed
                                            : adria ? (needed + 1) / 2
                                                    : needed - (MagicRollLevel(d) - d.level)
                                        )}),
                Say(MessageId::SpellNeedsLevel, {Value(s.name), Number(*minLevel)})
            );
    }

    // The names the game gives the item; a long identified name may have its base shortened.
    const auto nameCheck = [&](Field field, const std::string& expected) {
        const std::string name = PanelNameText(NameBytes(record, field));
        if (name == expected) return;
        if (!base.shortName.empty())
            if (const auto at = expected.find(base.gameName); at != std::string::npos) {
                // Accepts the expected name with the base's full name replaced by its short one.
                // If gameName were "Long Staff" and shortName "Staff", then "Long Staff of X"
                // could also stand as "Staff of X". Only the first occurrence is replaced.
                std::string shortened = expected;
                shortened.replace(at, base.gameName.size(), base.shortName);
                if (name == shortened) return;
            }
        out.Add(
            CheckRule::ItemName, std::string(Describe(field).name), Value(name), Value(expected), Sources(id)
        );
    };
    // The identified and the unidentified name are tested separately, so a changed item can bring
    // one finding for each.
    nameCheck(Field::FinalItemName, id.gameName);
    nameCheck(Field::OriginalItemName, UnidentifiedName(d));
    // Bytes 305..307 hold no part of the bonus: a four-byte write of it spills over the game's flag.
    if (record[kSpellLevelOffset + 1] != 0 || record[kSpellLevelOffset + 2] != 0 ||
        record[kSpellLevelOffset + 3] != 0)
        out.Add(
            CheckRule::SpellLevelByte, "AddToSpellLevel", Number(get(Field::AddToSpellLevel)),
            Say(MessageId::UpperBytesZero, {Number(SpellLevelBonus(record)), Number(kSpellLevelOffset + 1),
                                            Number(kSpellLevelOffset + 3)}),
            Say(MessageId::SpellLevelOneByte)
        );

    // Values, abilities, codes and prices against everything the game could draw.
    const std::vector<ItemBytes> corners = Corners(d);
    const Message why = Sources(id);
    CheckRanges(out, record, id, corners, kRangedValues, CheckRule::ValueRange, why);
    // One corner is enough here because abilities are taken to come from the base, affixes or
    // powers and not from a roll. The comparison is exact: a missing bit is reported just like an
    // extra one.
    const auto expectedBits = static_cast<std::uint32_t>(ReadField(corners.front(), Field::ExtraAbilities));
    const auto bits = static_cast<std::uint32_t>(get(Field::ExtraAbilities));
    if (bits != expectedBits)
        out.Add(CheckRule::Abilities, "ExtraAbilities", AbilityBits(bits), AbilityBits(expectedBits), why);
    CheckRanges(out, record, id, corners, kCodes, CheckRule::Codes, why);
    CheckRanges(out, record, id, corners, kPrices, CheckRule::Price, why);
    // Take sorts by rule, so the order of the tests above does not show in the result.
    return out.Take();
}

namespace {

// The rules whose findings say what the game could have given within its ranges: once the item is
// known to be exactly what its seed makes, or its values are compared with that, they say nothing
// more.
bool RangeRule(CheckRule rule) {
    // A rule listed here vanishes from the findings when the seed accounts for the item. Errors
    // such as a bad picture or durability above its maximum are not listed and remain.
    switch (rule) {
    case CheckRule::ValueRange:
    case CheckRule::Abilities:
    case CheckRule::Codes:
    case CheckRule::ItemName:
    case CheckRule::Price:
    case CheckRule::ItemLevel:
    case CheckRule::AffixLevel:
    case CheckRule::AffixKind:
    case CheckRule::AffixCombination:
    case CheckRule::AffixUnknown:
    case CheckRule::SpellKind:
    case CheckRule::PlainJewelry:
    case CheckRule::WirtOnly:
        return true;
    // A rule newly added to the enum is kept unless it is entered above.
    default:
        return false;
    }
}

// A field's value as a finding names it.
Message FieldValue(std::span<const std::uint8_t, kItemSize> record, Field f) {
    const FieldDesc& d = Describe(f);
    if (d.kind == FieldKind::Text) return Value(ItemNameText(NameBytes(record, f)));
    // Two separate bytes share this field, so they are shown side by side, prefix first: "12 255"
    // and not one combined number.
    if (f == Field::Unknown3)
        return Value(
            std::to_string(record[kPrefixEffectOffset]) + " " + std::to_string(record[kSuffixEffectOffset])
        );
    // Read as a signed four-byte number from the field's offset instead of through ReadField.
    if (f == Field::Unknown2) return Number(static_cast<std::int32_t>(ReadU32Le(record, d.offset)));
    return Number(ReadField(record, f));
}

} // namespace

std::vector<Finding> CheckItem(std::span<const std::uint8_t, kItemSize> record) {
    // Both judgements are made first and then one is chosen. The ranges say what could have been
    // drawn; the seed, when it leads to this very item, says what was drawn, and then each
    // differing field is reported on its own.
    std::vector<Finding> findings = CheckByRanges(record);
    const SeedComparison seed = CompareWithSeed(record);
    // An item the seed makes otherwise is not the game's making: the ranges judge it.
    if (seed.verdict == SeedVerdict::NotFromSeed || seed.verdict == SeedVerdict::OtherItem) return findings;
    // Done before the seed's findings are added, and needed because a value can lie inside its
    // range and still differ from the seed's, or be one the ranges object to although the seed
    // makes it.
    std::erase_if(findings, [](const Finding& f) { return RangeRule(f.rule); });
    // The allowed part is left empty, so FindingMessage writes the value the seed makes from the
    // reason.
    for (const Field f : seed.differing)
        findings.push_back(
            {DescOf(CheckRule::SeedValues).severity,
             CheckRule::SeedValues,
             std::string(Describe(f).name),
             FieldValue(record, f),
             {},
             Say(MessageId::SeedMakes, {FieldValue(seed.made, f)})}
        );
    // The new findings were put at the end without going through Findings::Take, so the order of
    // the rules is set again here.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.rule < b.rule;
    });
    return findings;
}

const std::vector<Finding>& CheckMemo::Findings(std::span<const std::uint8_t, kItemSize> record) {
    // The record's bytes are the whole key, built with their length so that zero bytes do not cut
    // it short. This holds because CheckItem looks at nothing but the record; placement depends on
    // the slot and is not kept here.
    std::string key(reinterpret_cast<const char*>(record.data()), record.size());
    if (const auto known = known_.find(key); known != known_.end()) return known->second;
    // A full memo is dropped as a whole, which ends the references handed out before. A caller
    // must copy the list or be done with it before asking for another record.
    if (known_.size() >= kKept) known_.clear();
    // The check runs before anything is inserted, so if it throws no half-made entry stays behind.
    return known_.emplace(std::move(key), CheckItem(record)).first->second;
}

namespace {

void AddPlacement(
    Findings& out, const CharacterImage& image, const SlotRef& slot,
    std::span<const std::uint8_t, kItemSize> record, const InventoryLayout* layout
) {
    // Empty slots and class codes without a real item are passed over: there is no known size or
    // placement to compare, and CheckItem reports the bad class code itself.
    if (IsEmptyItem(record)) return;
    const BaseItem* found = FindBase(ReadField(record, Field::ClassCode));
    if (!found || !found->Exists()) return;
    const BaseItem& base = *found;
    const Message row = BaseRow(base);
    // The problem text goes in as the reason and the allowed part stays empty, so the line reads
    // as a plain statement.
    if (std::optional<Message> problem = SlotProblem(slot, base))
        out.Add(CheckRule::Placement, "ClassCode", Number(base.classCode), Message{}, std::move(*problem));
    if (slot.kind == SlotKind::Body && base.placement == kTwoHanded) {
        // Slot numbers begin at 1 and the BodySlot values at 0, hence the minus one.
        const auto hand = static_cast<BodySlot>(slot.number - 1);
        const BodySlot other = hand == BodySlot::Weapon ? BodySlot::Shield : BodySlot::Weapon;
        // For a slot that is neither hand, other has no meaning and the first condition drops it.
        // The finding goes to the two-handed item; what lies in the other hand gets none unless it
        // is two-handed too.
        if ((hand == BodySlot::Weapon || hand == BodySlot::Shield) &&
            !IsEmptyItem(image.Record(BodySlotOffset(other))))
            out.Add(
                CheckRule::Placement, "ClassCode", Number(base.classCode), Say(MessageId::OtherHandEmpty),
                Say(MessageId::TakesBothHands, {row})
            );
    }
    // Without a layout the cells are not judged. The record is matched by its slot number, and one
    // with no entry in the grid brings no finding here.
    if (slot.kind == SlotKind::Inventory && layout)
        // The grid gives each live record the cells its bytes mark; the game marks the item's size.
        for (const GridPlacement& g : layout->placed)
            if (g.record == slot.number &&
                (g.footprint.columns != base.inventoryWidth || g.footprint.rows != base.inventoryHeight))
                out.Add(
                    CheckRule::Placement, "Graphic",
                    Say(MessageId::CellsOfPicture,
                        {Number(ReadField(record, Field::Graphic)), Number(base.inventoryWidth),
                         Number(base.inventoryHeight)}),
                    Say(MessageId::CellsTheGridGives,
                        {Number(g.footprint.columns), Number(g.footprint.rows)}),
                    row
                );
}

} // namespace

std::vector<Finding> CheckPlacement(
    const CharacterImage& image, const SlotRef& slot, std::span<const std::uint8_t, kItemSize> record
) {
    Findings out;
    std::optional<InventoryLayout> layout;
    // Laying out the grid is needed for inventory slots alone. It is made from image while the
    // item comes from record, so image should already hold the state that is to be judged.
    if (slot.kind == SlotKind::Inventory) layout = LayOutInventory(image, nullptr);
    AddPlacement(out, image, slot, record, layout ? &*layout : nullptr);
    return out.Take();
}

std::vector<SlotFindings> CheckPlacements(const CharacterImage& image) {
    // One layout serves all the slots, where calling CheckPlacement for each would lay out the
    // grid again and again.
    const InventoryLayout layout = LayOutInventory(image, nullptr);
    std::vector<SlotFindings> all;
    for (const SlotRef& slot : AllSlots()) {
        Findings out;
        AddPlacement(out, image, slot, image.Record(slot.offset), &layout);
        // Slots without findings are left out and the rest stay in the order of AllSlots;
        // CheckCharacter depends on both.
        if (auto findings = out.Take(); !findings.empty()) all.push_back({slot, std::move(findings)});
    }
    return all;
}

// Takes own by value, so the caller's list is unchanged unless it is moved in. For a rule found in
// both lists, own's findings come first.
std::vector<Finding> WithPlacement(std::vector<Finding> own, std::span<const Finding> placement) {
    own.insert(own.end(), placement.begin(), placement.end());
    std::stable_sort(own.begin(), own.end(), [](const Finding& a, const Finding& b) {
        return a.rule < b.rule;
    });
    return own;
}

std::vector<Finding> CheckSlot(
    const CharacterImage& image, const SlotRef& slot, std::span<const std::uint8_t, kItemSize> record,
    CheckMemo* memo
) {
    // The memo's list is copied on its way in, so the sorting in WithPlacement does not touch the
    // remembered one. Without a memo the item is checked afresh.
    return WithPlacement(
        memo ? memo->Findings(record) : CheckItem(record), CheckPlacement(image, slot, record)
    );
}

std::vector<SlotFindings> CheckCharacter(const CharacterImage& image) {
    std::vector<SlotFindings> all;
    const std::vector<SlotFindings> placements = CheckPlacements(image);
    // Walks along the placement findings beside the slots. It moves on only when the slot is the
    // same, so slots without placement trouble are passed without a search; this needs both lists
    // to follow AllSlots.
    auto placed = placements.begin();
    for (const SlotRef& slot : AllSlots()) {
        auto findings = CheckItem(image.Record(slot.offset));
        if (placed != placements.end() && placed->slot == slot)
            findings = WithPlacement(std::move(findings), (placed++)->findings);
        if (!findings.empty()) all.push_back({slot, std::move(findings)});
    }
    return all;
}

Message FindingMessage(const Finding& finding) {
    // Uses the field's bare name; a caller with a better label for the field passes it to the
    // overload below.
    return FindingMessage(finding, Value(finding.field));
}

Message FindingMessage(const Finding& finding, Message field, bool withWhy) {
    // Tested first, since such a finding has nothing but its reason to explain it; the reason is
    // therefore written even when withWhy is false.
    if (finding.allowed.Empty())
        return Say(MessageId::FindingLineSaid, {std::move(field), finding.value, finding.why});
    if (finding.why.Empty() || !withWhy)
        return Say(MessageId::FindingLineNoWhy, {std::move(field), finding.value, finding.allowed});
    return Say(MessageId::FindingLine, {std::move(field), finding.value, finding.allowed, finding.why});
}

} // namespace qm
