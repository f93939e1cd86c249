// The powers of affixes and unique items, applied to a record as the game applies them.
#include "items/item_powers.h"

#include "model/little_endian.h"

#include <algorithm>
#include <array>

namespace qm {

namespace {

// Relative powers go through here: the sum builds on what the field already holds, so powers on
// the same field add up and applying one twice counts twice.
void AddTo(ItemView item, Field f, std::int64_t v) {
    item.Set(f, item.Get(f) + v);
}

// ORs the bit in, so abilities set earlier stay and setting one again changes nothing. The one is
// 64 bits wide because bit 31 is used too: as a 32-bit int, 1 << 31 would be negative and would
// spread into the upper half when widened.
void SetBit(ItemView item, int bit) {
    item.Set(Field::ExtraAbilities, item.Get(Field::ExtraAbilities) | (std::int64_t{1} << bit));
}

// The cast makes the value signed: the bytes FF FF FF FF read as -1, not as 4294967295.
std::int32_t ReadInt32(std::span<const std::uint8_t, kItemSize> record, std::size_t at) {
    return static_cast<std::int32_t>(ReadU32Le(record, at));
}

// The inverse of ReadInt32: a negative value goes out as its two's complement bytes and comes back
// unchanged.
void WriteInt32(std::span<std::uint8_t, kItemSize> record, std::size_t at, std::int32_t value) {
    WriteU32Le(record, at, static_cast<std::uint32_t>(value));
}

// A grade picks one of neighbouring ability bits: grade 1 is the first.
void SetGradeBit(ItemView item, int firstBit, int grades, int grade) {
    // A grade outside 1..grades sets nothing. For attack_speed (first bit 17, four grades) grade 3
    // sets bit 19; a fifth grade would run into bit 21, the first one of hit_recovery, so the
    // upper bound matters.
    if (grade >= 1 && grade <= grades) SetBit(item, firstBit + grade - 1);
}

// The field a power moves first, and how its value is stored there: times the scale (negative
// for the powers that lower it). What identifies an affix on a record reads it back through it.
struct MainField {
    // Only a placeholder while scale is 0, so test scale before using the field, as MainPowerValue
    // does.
    Field field = Field::Count;
    int scale = 0; // 0: the power has no one field it moves
};

// One row of the table below. A rolled rule works from v (and w for the combined prefixes) and
// ignores min and max; a rule that is not rolled uses min, max or no number at all. Keep the flag
// and the lambda in step, since PowerIsRolled reports the flag alone.
struct PowerRule {
    std::string_view effect;
    bool rolled;
    MainField main;
    // A plain function pointer, so the lambdas in the table must not capture anything; that also
    // lets the whole table be constexpr.
    void (*apply)(ItemView item, int min, int max, int v, int w);
};

// Rows are found by their effect text, so their order carries no meaning, but each text must stay
// unique: FindRule stops at the first that fits.
constexpr std::array kPowers = {
    PowerRule{"to_hit", true, {Field::IncToHit, 1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::IncToHit, v); }},
    PowerRule{"to_hit_minus", true, {Field::IncToHit, -1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::IncToHit, -v); }},
    PowerRule{"damage_pct", true, {Field::IncDamage, 1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::IncDamage, v); }},
    PowerRule{"damage_pct_minus", true, {Field::IncDamage, -1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::IncDamage, -v); }},
    PowerRule{
        "damage_pct_and_to_hit", true, {Field::IncDamage, 1},
        [](ItemView i, int, int, int v, int w) {
            // The two parts are drawn separately: damage takes v and to-hit takes w. Only damage
            // is the main field, so MainPowerValue reads back the v part and not w.
            AddTo(i, Field::IncDamage, v);
            AddTo(i, Field::IncToHit, w);
        }
    },
    PowerRule{
        "damage_pct_and_to_hit_minus", true, {Field::IncDamage, -1},
        [](ItemView i, int, int, int v, int w) {
            // Both v and w arrive positive and are negated here; the scale of -1 in the row turns
            // the stored damage positive again on reading.
            AddTo(i, Field::IncDamage, -v);
            AddTo(i, Field::IncToHit, -w);
        }
    },
    PowerRule{"armor_pct", true, {Field::IncArmor, 1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::IncArmor, v); }},
    PowerRule{"armor_pct_minus", true, {Field::IncArmor, -1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::IncArmor, -v); }},
    PowerRule{"resist_fire", true, {Field::PlusFireResistance, 1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::PlusFireResistance, v); }},
    PowerRule{
        "resist_lightning", true, {Field::PlusLightningResistance, 1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::PlusLightningResistance, v); }
    },
    PowerRule{"resist_magic", true, {Field::PlusMagicResistance, 1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::PlusMagicResistance, v); }},
    PowerRule{
        "resist_all", true, {Field::PlusMagicResistance, 1},
        [](ItemView i, int, int, int v, int) {
            // Each resistance is raised and then floored on its own: with v = -15, one at 10 ends
            // at 0 while one at 40 ends at 25. The rules for a single resistance have no such
            // floor, so the order in which powers are applied can change the result.
            for (Field f : {Field::PlusFireResistance, Field::PlusLightningResistance, Field::PlusMagicResistance}) {
                AddTo(i, f, v);
                if (i.Get(f) < 0) i.Set(f, 0);
            }
        }
    },
    // One signed byte; the bytes after it are the game's own.
    PowerRule{
        "spell_levels", true, {},
        [](ItemView i, int, int, int v, int) { i.Bytes()[kSpellLevelOffset] = static_cast<std::uint8_t>(v); }
    },
    PowerRule{
        "charges_multiply", false, {},
        [](ItemView i, int min, int, int, int) {
            // The current charges are multiplied first and the maximum is then copied from the
            // product; the old maximum is lost. With min = 3, 10 of 20 charges become 30 of 30.
            i.Set(Field::CurrentCharges, i.Get(Field::CurrentCharges) * min);
            i.Set(Field::MaxCharges, i.Get(Field::CurrentCharges));
        }
    },
    PowerRule{
        "fire_hit_damage", false, {},
        [](ItemView i, int min, int max, int, int) {
            // The damage pair is set, not added, so a later power that writes the same pair
            // replaces it. fire_arrows uses the same two fields, and only the ability bit (4 here,
            // 3 there) tells the two powers apart.
            SetBit(i, 4);
            i.Set(Field::MinFireDamage, min);
            i.Set(Field::MaxFireDamage, max);
        }
    },
    PowerRule{
        "lightning_hit_damage", false, {},
        [](ItemView i, int min, int max, int, int) {
            // Works as the fire rule does; lightning_arrows shares this damage pair and differs by
            // its bit, 25 instead of 5.
            SetBit(i, 5);
            i.Set(Field::MinLightningDamage, min);
            i.Set(Field::MaxLightningDamage, max);
        }
    },
    PowerRule{"strength", true, {Field::PlusStrength, 1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::PlusStrength, v); }},
    PowerRule{"strength_minus", true, {Field::PlusStrength, -1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::PlusStrength, -v); }},
    PowerRule{"magic", true, {Field::PlusMagic, 1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::PlusMagic, v); }},
    PowerRule{"magic_minus", true, {Field::PlusMagic, -1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::PlusMagic, -v); }},
    PowerRule{"dexterity", true, {Field::PlusDexterity, 1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::PlusDexterity, v); }},
    PowerRule{"dexterity_minus", true, {Field::PlusDexterity, -1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::PlusDexterity, -v); }},
    PowerRule{"vitality", true, {Field::PlusVitality, 1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::PlusVitality, v); }},
    PowerRule{"vitality_minus", true, {Field::PlusVitality, -1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::PlusVitality, -v); }},
    PowerRule{
        "all_attributes", true, {Field::PlusVitality, 1},
        [](ItemView i, int, int, int v, int) {
            // All four attributes get the same v, so any one could serve for reading it back; the
            // row names vitality as the main field.
            for (Field f : {Field::PlusStrength, Field::PlusMagic, Field::PlusDexterity, Field::PlusVitality})
                AddTo(i, f, v);
        }
    },
    PowerRule{
        "all_attributes_minus", true, {Field::PlusVitality, -1},
        [](ItemView i, int, int, int v, int) {
            for (Field f : {Field::PlusStrength, Field::PlusMagic, Field::PlusDexterity, Field::PlusVitality})
                AddTo(i, f, -v);
        }
    },
    PowerRule{
        "damage_taken_plus", true, {Field::DeflectionAbsorption, 1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::DeflectionAbsorption, v); }
    },
    PowerRule{
        "damage_taken_minus", true, {Field::DeflectionAbsorption, -1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::DeflectionAbsorption, -v); }
    },
    // Life and mana are kept in 64ths.
    PowerRule{"life", true, {Field::AddToHP, 64}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::AddToHP, v * 64); }},
    PowerRule{"life_minus", true, {Field::AddToHP, -64}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::AddToHP, -v * 64); }},
    PowerRule{"mana", true, {Field::AddToMana, 64}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::AddToMana, v * 64); }},
    PowerRule{"mana_minus", true, {Field::AddToMana, -64}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::AddToMana, -v * 64); }},
    PowerRule{
        "durability_pct", true, {},
        [](ItemView i, int, int, int v, int) {
            // The gain is worked out once, from the maximum, in whole numbers: 25% of 30 is 750 /
            // 100 = 7.
            const std::int64_t d = v * i.Get(Field::MaxDurability) / 100;
            AddTo(i, Field::MaxDurability, d);
            // The current durability gets the same gain in points, not its own percentage: 10 of
            // 30 becomes 17 of 37.
            AddTo(i, Field::CurrentDurability, d);
        }
    },
    PowerRule{
        "durability_pct_minus", true, {},
        [](ItemView i, int, int, int v, int) {
            const std::int64_t max = i.Get(Field::MaxDurability);
            // The loss is rounded down and the result kept at 1 or more: 30% off 40 leaves 28, and
            // 100% off leaves 1 instead of 0.
            i.Set(Field::MaxDurability, std::max<std::int64_t>(1, max - v * max / 100));
            // The current value is copied from the new maximum, so it never stays above it, and a
            // worn item comes out at full durability.
            i.Set(Field::CurrentDurability, i.Get(Field::MaxDurability));
        }
    },
    PowerRule{
        "indestructible", false, {},
        [](ItemView i, int, int, int, int) {
            // Both fields are overwritten, so a percentage power applied afterwards would work
            // from 255 and not from the base item's durability.
            i.Set(Field::CurrentDurability, 255);
            i.Set(Field::MaxDurability, 255);
        }
    },
    PowerRule{"light_radius", false, {Field::LightRadius, 1}, [](ItemView i, int min, int, int, int) { AddTo(i, Field::LightRadius, min); }},
    PowerRule{
        "light_radius_minus", false, {Field::LightRadius, -1}, [](ItemView i, int min, int, int, int) { AddTo(i, Field::LightRadius, -min); }
    },
    PowerRule{
        "fire_arrows", false, {},
        [](ItemView i, int min, int max, int, int) {
            // Bit 3 marks the arrows; the damage goes into the same pair that fire_hit_damage
            // writes, so the later of the two decides the numbers.
            SetBit(i, 3);
            i.Set(Field::MinFireDamage, min);
            i.Set(Field::MaxFireDamage, max);
        }
    },
    PowerRule{
        "lightning_arrows", false, {},
        [](ItemView i, int min, int max, int, int) {
            SetBit(i, 25);
            i.Set(Field::MinLightningDamage, min);
            i.Set(Field::MaxLightningDamage, max);
        }
    },
    PowerRule{"picture_set", false, {}, [](ItemView i, int min, int, int, int) { i.Set(Field::Graphic, min); }},
    PowerRule{"thorns", false, {}, [](ItemView i, int, int, int, int) { SetBit(i, 26); }},
    PowerRule{"mana_loss_all", false, {}, [](ItemView i, int, int, int, int) { SetBit(i, 27); }},
    PowerRule{"half_trap_damage", false, {}, [](ItemView i, int, int, int, int) { SetBit(i, 28); }},
    PowerRule{"knockback", false, {}, [](ItemView i, int, int, int, int) { SetBit(i, 11); }},
    PowerRule{
        "mana_steal", false, {},
        [](ItemView i, int min, int, int, int) {
            // Only the exact values 3 and 5 have a bit; any other min leaves the record as it was.
            if (min == 3) SetBit(i, 13);
            if (min == 5) SetBit(i, 14);
        }
    },
    PowerRule{
        "life_steal", false, {},
        [](ItemView i, int min, int, int, int) {
            // The same two values as for mana_steal, on the next pair of bits.
            if (min == 3) SetBit(i, 15);
            if (min == 5) SetBit(i, 16);
        }
    },
    PowerRule{
        "target_armor_minus", true, {},
        [](ItemView i, int, int, int v, int) {
            // Works on the raw bytes because the editor's layout has no single field for this
            // number. It adds to what is there, so two such powers sum up.
            WriteInt32(i.Bytes(), kTargetArmorOffset, ReadInt32(i.Bytes(), kTargetArmorOffset) + v);
        }
    },
    PowerRule{"attack_speed", false, {}, [](ItemView i, int min, int, int, int) { SetGradeBit(i, 17, 4, min); }},
    PowerRule{"hit_recovery", false, {}, [](ItemView i, int min, int, int, int) { SetGradeBit(i, 21, 3, min); }},
    PowerRule{"fast_block", false, {}, [](ItemView i, int, int, int, int) { SetBit(i, 24); }},
    PowerRule{"damage_add", true, {Field::AddDamage, 1}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::AddDamage, v); }},
    PowerRule{"random_arrow_speed", false, {}, [](ItemView i, int, int, int, int) { SetBit(i, 2); }},
    PowerRule{
        "damage_set", false, {},
        [](ItemView i, int min, int max, int, int) {
            // Replaces the base item's damage outright, whatever was there before.
            i.Set(Field::MinDamage, min);
            i.Set(Field::MaxDamage, max);
        }
    },
    PowerRule{
        "durability_set", false, {},
        [](ItemView i, int min, int, int, int) {
            // Current and maximum both take min, so the item starts undamaged.
            i.Set(Field::CurrentDurability, min);
            i.Set(Field::MaxDurability, min);
        }
    },
    PowerRule{"no_strength_requirement", false, {}, [](ItemView i, int, int, int, int) { i.Set(Field::ReqStrength, 0); }},
    // Unique staves start with as many charges as their spell's number: the game's own quirk.
    PowerRule{
        "staff_spell", false, {},
        [](ItemView i, int min, int max, int, int) {
            i.Set(Field::Spell, min);
            i.Set(Field::CurrentCharges, min);
            // Only the maximum comes from max: min = 10 and max = 20 give spell 10 with 10 of 20
            // charges.
            i.Set(Field::MaxCharges, max);
        }
    },
    PowerRule{"one_handed", false, {}, [](ItemView i, int, int, int, int) { i.Set(Field::Placement, 1); }},
    PowerRule{"demon_damage_triple", false, {}, [](ItemView i, int, int, int, int) { SetBit(i, 30); }},
    PowerRule{"resist_all_zero", false, {}, [](ItemView i, int, int, int, int) { SetBit(i, 31); }},
    PowerRule{"life_drain", false, {}, [](ItemView i, int, int, int, int) { SetBit(i, 6); }},
    PowerRule{"random_life_steal", false, {}, [](ItemView i, int, int, int, int) { SetBit(i, 1); }},
    PowerRule{"armor_set", true, {}, [](ItemView i, int, int, int v, int) { i.Set(Field::ArmorClass, v); }},
    PowerRule{"armor_minus", true, {}, [](ItemView i, int, int, int v, int) { AddTo(i, Field::ArmorClass, -v); }},
};

// The match is exact, case included. The pointer leads into the constant table and stays valid for
// the whole run; an unknown effect gives nullptr, which each caller has to handle.
const PowerRule* FindRule(std::string_view effect) {
    for (const PowerRule& rule : kPowers)
        if (rule.effect == effect) return &rule;
    return nullptr;
}

} // namespace

// Going through int8_t keeps the sign: a stored 0xFF comes out as -1, the mark for no affix, where
// the plain byte would give 255.
int StoredPrefixEffect(std::span<const std::uint8_t, kItemSize> record) {
    return static_cast<std::int8_t>(record[kPrefixEffectOffset]);
}
int StoredSuffixEffect(std::span<const std::uint8_t, kItemSize> record) {
    return static_cast<std::int8_t>(record[kSuffixEffectOffset]);
}
// Reads the number that target_armor_minus adds to, so it is the sum of all such powers on the
// record.
int TargetArmorReduction(std::span<const std::uint8_t, kItemSize> record) {
    return ReadInt32(record, kTargetArmorOffset);
}
// Reads back the byte that spell_levels writes; 0xFE means -2.
int SpellLevelBonus(std::span<const std::uint8_t, kItemSize> record) {
    return static_cast<std::int8_t>(record[kSpellLevelOffset]);
}

// False also for an effect the table lacks; KnownPower tells the two cases apart.
bool PowerIsRolled(std::string_view effect) {
    const PowerRule* rule = FindRule(effect);
    return rule && rule->rolled;
}

std::optional<std::int64_t>
MainPowerValue(std::span<const std::uint8_t, kItemSize> record, std::string_view effect) {
    const PowerRule* rule = FindRule(effect);
    // A scale of 0 has to be caught here, both because the field is then only the placeholder and
    // because the next line divides by the scale.
    if (!rule || rule->main.scale == 0) return std::nullopt;
    // A life_minus of 10 is stored as -640, and -640 / -64 gives 10 again. The whole field is
    // read, so the result includes whatever other powers left in it, and a remainder is dropped:
    // 1000 / 64 gives 15.
    return ReadField(record, rule->main.field) / rule->main.scale;
}

bool KnownPower(std::string_view effect) {
    return FindRule(effect) != nullptr;
}

// An unknown effect leaves the record untouched and reports nothing, so callers that care ask
// KnownPower first. The drawn v is not checked against min and max.
void ApplyPower(ItemView item, std::string_view effect, int min, int max, int v, int w) {
    if (const PowerRule* rule = FindRule(effect)) rule->apply(item, min, max, v, w);
}

} // namespace qm
