// The summary lines of an item.
#include "model/item_summary.h"

#include "model/panel_fields.h"
#include "model/value_tables.h"

#include <array>
#include <cstdint>

namespace qm {

namespace {

std::string Signed(std::int64_t v) {
    return (v > 0 ? "+" : "") + std::to_string(v);
}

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

// "08 Bear:      Knocks Target Back" -> "Bear: Knocks Target Back".
std::string AbilityLine(int bit) {
    std::string_view text = kAbilityTexts[static_cast<std::size_t>(bit)];
    text.remove_prefix(std::min<std::size_t>(3, text.size()));
    std::string out;
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (out == "???") return "Unknown power (ability bit " + std::to_string(bit) + ")";
    return out;
}

} // namespace

std::vector<std::string> ItemSummary(std::span<const std::uint8_t, kItemSize> record) {
    if (IsEmptyItem(record)) return {};
    const auto get = [&](Field f) { return ReadField(record, f); };
    std::vector<std::string> lines;
    lines.push_back(PanelNameText(NameBytes(record, Field::FinalItemName)));

    if (get(Field::MaxDamage) > 0)
        lines.push_back(
            "Damage: " + std::to_string(get(Field::MinDamage)) + "-" + std::to_string(get(Field::MaxDamage))
        );
    else if (get(Field::ArmorClass) != 0)
        lines.push_back("Armor: " + std::to_string(get(Field::ArmorClass)));
    // The game marks an item that never wears out with a durability of 255.
    if (get(Field::MaxDurability) == 255)
        lines.push_back("Indestructible");
    else if (get(Field::MaxDurability) > 0)
        lines.push_back(
            "Durability: " + std::to_string(get(Field::CurrentDurability)) + "/" +
            std::to_string(get(Field::MaxDurability))
        );
    const std::int64_t spell = get(Field::Spell);
    if (spell > 0 && spell < static_cast<std::int64_t>(kSpellNames.size()))
        lines.push_back(
            "Spell: " + std::string(kSpellNames[static_cast<std::size_t>(spell)]) + ", charges " +
            std::to_string(get(Field::CurrentCharges)) + "/" + std::to_string(get(Field::MaxCharges))
        );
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
            lines.push_back(Fill(b.text, Signed(v)));
    struct Range {
        Field min, max;
        const char* what;
    };
    for (const Range& r :
         {Range{Field::MinFireDamage, Field::MaxFireDamage, "Fire damage: "},
          Range{Field::MinLightningDamage, Field::MaxLightningDamage, "Lightning damage: "}})
        if (get(r.min) != 0 || get(r.max) != 0)
            lines.push_back(r.what + std::to_string(get(r.min)) + "-" + std::to_string(get(r.max)));
    const std::int64_t abilities = get(Field::ExtraAbilities);
    for (int bit = 0; bit < kExtraAbilityBits; ++bit)
        if ((abilities >> bit) & 1) lines.push_back(AbilityLine(bit));
    return lines;
}

} // namespace qm
