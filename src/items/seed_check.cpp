#include "items/seed_check.h"

#include "items/game_tables.h"
#include "items/item_identity.h"
#include "items/item_origin.h"
#include "items/item_powers.h"

#include <algorithm>
#include <array>

namespace qm {

namespace {

// The fields the game fills from the seed, compared as they stand.
constexpr std::array kMadeFields = {
    Field::ItemUseClass,
    Field::Format,
    Field::OriginalItemName,
    Field::FinalItemName,
    Field::Placement,
    Field::ShowStats,
    Field::Graphic,
    Field::MinDamage,
    Field::MaxDamage,
    Field::ArmorClass,
    Field::ExtraAbilities,
    Field::MagicalItem,
    Field::Spell,
    Field::IncDamage,
    Field::IncToHit,
    Field::IncArmor,
    Field::PlusStrength,
    Field::PlusMagic,
    Field::PlusDexterity,
    Field::PlusVitality,
    Field::PlusFireResistance,
    Field::PlusLightningResistance,
    Field::PlusMagicResistance,
    Field::AddToMana,
    Field::AddToHP,
    Field::AddDamage,
    Field::DeflectionAbsorption,
    Field::LightRadius,
    Field::AddToSpellLevel,
    Field::UniqueItemWindow,
    Field::MinFireDamage,
    Field::MaxFireDamage,
    Field::MinLightningDamage,
    Field::MaxLightningDamage,
    Field::Unknown2,
    Field::Prefix,
    Field::Sufix,
    Field::ReqStrength,
    Field::ReqDexterity,
    Field::ClassCode,
};

bool SameField(
    std::span<const std::uint8_t, kItemSize> a, std::span<const std::uint8_t, kItemSize> b, Field f
) {
    const FieldDesc& d = kItemFields[static_cast<std::size_t>(f)];
    if (d.kind == FieldKind::Text) return ItemNameText(NameBytes(a, f)) == ItemNameText(NameBytes(b, f));
    return std::equal(a.begin() + d.offset, a.begin() + d.offset + d.size, b.begin() + d.offset);
}

// The game's own choices: the base, the quality, the affixes (several share an effect code: by
// what the record is), the unique and the spell.
bool SameChoices(std::span<const std::uint8_t, kItemSize> a, std::span<const std::uint8_t, kItemSize> b) {
    for (const Field f : {Field::ClassCode, Field::Format, Field::UniqueItemWindow, Field::Spell})
        if (!SameField(a, b, f)) return false;
    const ItemDesign da = IdentifyItem(a).design, db = IdentifyItem(b).design;
    return da.quality == db.quality && da.prefix == db.prefix && da.suffix == db.suffix &&
           da.unique == db.unique;
}

// What differs, but for what the game changes after it made the item: a maximum worn down by
// repair or charges by recharging, a book's requirement raised, and the price of a repaired item.
std::vector<Field> Differing(std::span<const std::uint8_t, kItemSize> record, const ItemBytes& made) {
    std::vector<Field> out;
    for (const Field f : kMadeFields)
        if (!SameField(record, made, f)) out.push_back(f);
    if (record[kPrefixEffectOffset] != made[kPrefixEffectOffset] ||
        record[kSuffixEffectOffset] != made[kSuffixEffectOffset])
        out.push_back(Field::Unknown3);
    const auto value = [](std::span<const std::uint8_t, kItemSize> r, Field f) { return ReadField(r, f); };
    if (value(record, Field::MaxDurability) > value(made, Field::MaxDurability) ||
        (value(record, Field::MaxDurability) == 0) != (value(made, Field::MaxDurability) == 0))
        out.push_back(Field::MaxDurability);
    if (value(record, Field::MaxCharges) > value(made, Field::MaxCharges)) out.push_back(Field::MaxCharges);
    const BaseItem* base = FindBase(value(made, Field::ClassCode));
    const bool book = base && base->kind == ItemKind::Book;
    if (book ? value(record, Field::ReqMagic) < value(made, Field::ReqMagic)
             : value(record, Field::ReqMagic) != value(made, Field::ReqMagic))
        out.push_back(Field::ReqMagic);
    const bool repaired = value(record, Field::MaxDurability) < value(made, Field::MaxDurability);
    if (!repaired)
        for (const Field f : {Field::OriginalItemGold, Field::FinalItemGold})
            if (!SameField(record, made, f)) out.push_back(f);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

SeedComparison CompareWithSeed(std::span<const std::uint8_t, kItemSize> record) {
    SeedComparison out;
    const ItemSeed from{
        static_cast<std::uint32_t>(ReadField(record, Field::ItemGeneratorSeed)),
        static_cast<std::uint16_t>(ReadField(record, Field::ControlCode)),
        static_cast<int>(ReadField(record, Field::ClassCode))};
    if (WhyNotGenerated(from)) return out;
    // The game drops an item of the dungeon with the bit of a monster's drop or a unique
    // monster's: without either, no seed of the game made it (the editor's own makers write
    // none).
    const ItemOrigin origin = *OriginOf(from.createInfo);
    if ((origin.source == ItemSource::Dungeon || origin.source == ItemSource::UniqueMonster) &&
        origin.uniqueChance == 0)
        return out;
    std::optional<SeedComparison> changed;
    for (const GameMode mode : {GameMode::SinglePlayer, GameMode::Multiplayer}) {
        const std::optional<ItemBytes> made = GenerateItem(from, mode);
        if (!made) continue;
        std::vector<Field> differing = Differing(record, *made);
        if (differing.empty()) return {SeedVerdict::Made, mode, *made, {}};
        if (!changed && SameChoices(record, *made))
            changed = SeedComparison{SeedVerdict::Changed, mode, *made, std::move(differing)};
        if (out.verdict == SeedVerdict::NotFromSeed) out = {SeedVerdict::OtherItem, mode, *made, {}};
    }
    return changed ? *changed : out;
}

} // namespace qm
