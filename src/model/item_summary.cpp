// The summary lines of an item.
#include "model/item_summary.h"

#include "model/panel_fields.h"
#include "model/value_tables.h"

#include <array>
#include <cstdint>

namespace qm {

namespace {

// A bonus line: shown when its value is not 0. The text holds "{}" where the value goes.
struct BonusLine {
    Field field;
    Conversion conversion;
    std::string_view text;
};

// In the order the game lists an item's powers.
constexpr std::array kBonusLines = {
    BonusLine{Field::IncToHit, Conversion::AsStored, "{}% chance to hit"},
    BonusLine{Field::IncDamage, Conversion::AsStored, "{}% damage"},
    BonusLine{Field::IncArmor, Conversion::AsStored, "{}% armor"},
    BonusLine{Field::AddDamage, Conversion::AsStored, "{} damage"},
    BonusLine{Field::PlusStrength, Conversion::AsStored, "{} to strength"},
    BonusLine{Field::PlusMagic, Conversion::AsStored, "{} to magic"},
    BonusLine{Field::PlusDexterity, Conversion::AsStored, "{} to dexterity"},
    BonusLine{Field::PlusVitality, Conversion::AsStored, "{} to vitality"},
    BonusLine{Field::PlusFireResistance, Conversion::AsStored, "Resist fire: {}%"},
    BonusLine{Field::PlusLightningResistance, Conversion::AsStored, "Resist lightning: {}%"},
    BonusLine{Field::PlusMagicResistance, Conversion::AsStored, "Resist magic: {}%"},
    BonusLine{Field::AddToMana, Conversion::Div64, "{} to mana"},
    BonusLine{Field::AddToHP, Conversion::Div64, "{} to life"},
    BonusLine{Field::DeflectionAbsorption, Conversion::AsStored, "{} damage from enemies"},
    BonusLine{Field::LightRadius, Conversion::Times10, "{}% light radius"},
    BonusLine{Field::AddToSpellLevel, Conversion::AsStored, "{} to spell levels"},
};

std::string Fill(std::string_view text, const std::string& value) {
    std::string out(text);
    out.replace(out.find("{}"), 2, value);
    return out;
}

// What each ability bit does, in a player's words; the panel's list keeps its own texts.
constexpr std::array<std::string_view, kExtraAbilityBits> kAbilityWords = {
    "Sees in the dark",
    "Steals life at random",
    "Arrows of random speed",
    "Fires burning arrows",
    "Adds fire damage",
    "Adds lightning damage",
    "Constantly loses life",
    "",
    "",
    "",
    "",
    "Knocks the target back",
    "",
    "Steals 3% mana",
    "Steals 5% mana",
    "Steals 3% life",
    "Steals 5% life",
    "Quick attack",
    "Fast attack",
    "Faster attack",
    "Fastest attack",
    "Fast hit recovery",
    "Faster hit recovery",
    "Fastest hit recovery",
    "Fast block",
    "Fires lightning arrows",
    "Attacker takes 1-3 damage",
    "Loses all mana",
    "Absorbs half of trap damage",
    "",
    "+200% damage to demons",
    "All resistances are 0%",
};

std::string AbilityLine(int bit) {
    const std::string_view words = kAbilityWords[static_cast<std::size_t>(bit)];
    if (words.empty()) return "Unknown power (ability bit " + std::to_string(bit) + ")";
    return std::string(words);
}

// A mark for a value outside what the panel keeps: the editor brings it into its bounds when it
// stores the item.
std::string BeyondTheEditor(Field field, std::int64_t shown) {
    for (const BoundedFieldDesc& d : kBoundedFields)
        if (d.field == field && d.min != d.max && (shown < d.min || shown > d.max))
            return " (outside the editor's " + std::to_string(d.min) + ".." + std::to_string(d.max) + ")";
    return {};
}

std::string Range(std::int64_t min, std::int64_t max) {
    std::string text = std::to_string(min) + "-" + std::to_string(max);
    if (min > max) text += " (impossible: minimum above maximum)";
    if (min < 0) text += " (impossible: negative)";
    return text;
}

constexpr std::string_view kQualities[] = {"Normal", "Magic", "Unique"};

} // namespace

std::vector<std::string> ItemSummary(std::span<const std::uint8_t, kItemSize> record) {
    if (IsEmptyItem(record)) return {};
    const auto get = [&](Field f) { return ReadField(record, f); };
    std::vector<std::string> lines;
    lines.push_back(PanelNameText(NameBytes(record, Field::FinalItemName)));

    // Gold is class code 0 drawn as one of the three gold piles (pictures 4 to 6); its amount is
    // its gold value.
    const bool gold = get(Field::ClassCode) == 0 && get(Field::Graphic) >= 4 && get(Field::Graphic) <= 6;
    if (gold) lines.push_back("Gold: " + std::to_string(get(Field::OriginalItemGold)) + " coins");
    const std::int64_t format = get(Field::Format);
    if (format == 1 || format == 2)
        lines.push_back(std::string(kQualities[format]) + " item");
    else if (format != 0)
        lines.push_back("Quality code " + std::to_string(format) + " (not one the game knows)");
    if (!gold && get(Field::Identified) == 0) lines.push_back("Not identified");

    if (get(Field::MinDamage) != 0 || get(Field::MaxDamage) != 0)
        lines.push_back("Damage: " + Range(get(Field::MinDamage), get(Field::MaxDamage)));
    if (get(Field::ArmorClass) != 0) lines.push_back("Armor: " + std::to_string(get(Field::ArmorClass)));
    // The game marks an item that never wears out with a durability of 255.
    const std::int64_t durability = get(Field::CurrentDurability), maxDurability = get(Field::MaxDurability);
    if (maxDurability == 255)
        lines.push_back("Indestructible");
    else if (maxDurability != 0 || durability != 0)
        lines.push_back(
            "Durability: " + std::to_string(durability) + "/" + std::to_string(maxDurability) +
            (durability > maxDurability ? " (impossible: above its maximum)" : "")
        );
    const std::int64_t spell = get(Field::Spell);
    if (spell != 0) {
        std::string line = spell > 0 && spell < static_cast<std::int64_t>(kSpellNames.size())
                               ? "Spell: " + std::string(kSpellNames[static_cast<std::size_t>(spell)])
                               : "Spell code " + std::to_string(spell) + " (not a spell the game knows)";
        // Scrolls and books cast once and carry no charges.
        const std::int64_t charges = get(Field::CurrentCharges), maxCharges = get(Field::MaxCharges);
        if (charges != 0 || maxCharges != 0)
            line += ", charges " + std::to_string(charges) + "/" + std::to_string(maxCharges) +
                    (charges > maxCharges ? " (impossible: above its maximum)" : "");
        lines.push_back(line);
    }
    std::string required;
    for (auto [field, label] :
         {std::pair{Field::ReqStrength, "Str"}, std::pair{Field::ReqMagic, "Mag"},
          std::pair{Field::ReqDexterity, "Dex"}})
        if (get(field) != 0)
            required += (required.empty() ? "Required: " : ", ") + std::string(label) + " " +
                        std::to_string(get(field));
    if (!required.empty()) lines.push_back(required);

    for (const BonusLine& b : kBonusLines)
        if (const std::int64_t v = ShownValue(b.conversion, get(b.field)); v != 0)
            lines.push_back(
                Fill(b.text, (v > 0 ? "+" : "") + std::to_string(v)) + BeyondTheEditor(b.field, v)
            );
    struct ElementalDamage {
        Field min, max;
        const char* what;
    };
    for (const auto& r :
         {ElementalDamage{Field::MinFireDamage, Field::MaxFireDamage, "Fire damage: "},
          ElementalDamage{Field::MinLightningDamage, Field::MaxLightningDamage, "Lightning damage: "}})
        if (get(r.min) != 0 || get(r.max) != 0) lines.push_back(r.what + Range(get(r.min), get(r.max)));
    const std::int64_t abilities = get(Field::ExtraAbilities);
    for (int bit = 0; bit < kExtraAbilityBits; ++bit)
        if ((abilities >> bit) & 1) lines.push_back(AbilityLine(bit));
    return lines;
}

} // namespace qm
