// Reading the game's item tables out of the text the build embeds.
#include "items/game_tables.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace qm::item_data {
// Generated at build time from data/items/*.tsv: each table as pieces ending with an empty one.
extern const std::string_view kBaseItems[];
extern const std::string_view kAffixes[];
extern const std::string_view kUniques[];
extern const std::string_view kSpells[];
extern const std::string_view kPowers[];
} // namespace qm::item_data

namespace qm {

namespace {

// Glues the pieces together until the first empty one, so an empty piece is the end mark and must
// be there: without it the loop would run off the array. The result is an owned string because the
// cells of a Table are views into it.
std::string Joined(const std::string_view* pieces) {
    std::string text;
    for (; !pieces->empty(); ++pieces) text += *pieces;
    return text;
}

// One table's rows addressed by the header's column names, so that a column added to the data
// never shifts what the program reads.
class Table {
public:
    // rows_ holds views into text_, so text_ has to be filled first; that order comes from the
    // order of the two members below, not from this list. A copied Table would still point into
    // the text of the one it was copied from, which is why ReadTables builds each in place and
    // uses it there.
    explicit Table(const std::string_view* pieces) : text_(Joined(pieces)), rows_(SplitTable(text_)) {
        // With not even a header row, front() in Cell would have nothing to return and RowCount
        // would wrap round to a huge unsigned number.
        if (rows_.empty()) throw std::logic_error("an item table is empty");
    }
    // The header is not counted: a table of one header and three data rows gives 3.
    std::size_t RowCount() const { return rows_.size() - 1; }
    std::string_view Cell(std::size_t row, std::string_view column) const {
        const auto& header = rows_.front();
        const auto at = std::find(header.begin(), header.end(), column);
        if (at == header.end()) throw std::logic_error("an item table has no column " + std::string(column));
        // Row 0 is the first data row, stored at rows_[1]. The row is not checked against the
        // table's size; callers stay below RowCount().
        const auto& cells = rows_[row + 1];
        const auto index = static_cast<std::size_t>(at - header.begin());
        // A row may be shorter than the header. The cells it lacks read as empty, which Number
        // turns into 0 and OptionalNumber into nothing.
        return index < cells.size() ? cells[index] : std::string_view{};
    }
    // An empty cell counts as 0, so this suits columns where a missing value and zero mean the
    // same. Where they differ, as with a spell's minimum levels, OptionalNumber is used.
    int Number(std::size_t row, std::string_view column) const {
        const std::string_view cell = Cell(row, column);
        if (cell.empty()) return 0;
        return ParseNumber(cell, column);
    }
    std::optional<int> OptionalNumber(std::size_t row, std::string_view column) const {
        const std::string_view cell = Cell(row, column);
        if (cell.empty()) return std::nullopt;
        return ParseNumber(cell, column);
    }
    std::string Text(std::size_t row, std::string_view column) const {
        return std::string(Cell(row, column));
    }
    // The match is exact: an empty cell, "no" and "Yes" all give false.
    bool Yes(std::size_t row, std::string_view column) const { return Cell(row, column) == "yes"; }

private:
    static int ParseNumber(std::string_view cell, std::string_view column) {
        int value = 0;
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        // The number must fill the whole cell. For "12a" from_chars stops at the "a" with value 12
        // and no error, and only the comparison of end catches it. A leading space or plus sign
        // and a number too large for int are refused as well; "-1" is accepted.
        if (error != std::errc{} || end != cell.data() + cell.size())
            throw std::logic_error(
                "not a number in column " + std::string(column) + ": " + std::string(cell)
            );
        return value;
    }
    // Must stay declared before rows_: members are built in this order, and the rows are cut out
    // of this string.
    std::string text_;
    std::vector<std::vector<std::string_view>> rows_;
};

// Turns a comma-separated cell into AffixClass bits: "weapon,bow" gives 1 | 2 = 3, and an empty
// cell gives 0, an affix that fits no kind. The words allow no spaces round the comma; "weapon,
// bow" throws on " bow".
std::uint8_t AffixClasses(std::string_view list) {
    std::uint8_t bits = 0;
    while (!list.empty()) {
        const auto comma = list.find(',');
        // When no comma is left, find gives npos and substr(0, npos) takes the whole rest as the
        // last word.
        const std::string_view word = list.substr(0, comma);
        if (word == "weapon")
            bits |= kOnWeapon;
        else if (word == "bow")
            bits |= kOnBow;
        else if (word == "staff")
            bits |= kOnStaff;
        else if (word == "armor")
            bits |= kOnArmor;
        else if (word == "shield")
            bits |= kOnShield;
        else if (word == "jewelry")
            bits |= kOnJewelry;
        else
            throw std::logic_error("unknown affix class " + std::string(word));
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return bits;
}

// "12,13" gives {12, 13} in that order; an empty cell gives an empty list, which for a unique item
// means that no base matches it.
std::vector<int> NumberList(std::string_view list) {
    std::vector<int> numbers;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view word = list.substr(0, comma);
        int value = 0;
        std::from_chars(word.data(), word.data() + word.size(), value);
        numbers.push_back(value);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return numbers;
}

// Builds the tables row by row from the embedded text. Bad data throws std::logic_error instead of
// being skipped, since a dropped row would shift the ones after it in tables that are indexed by
// code.
GameTables ReadTables() {
    GameTables t;
    const Table bases(item_data::kBaseItems);
    for (std::size_t r = 0; r < bases.RowCount(); ++r) {
        BaseItem b;
        b.classCode = bases.Number(r, "class_code");
        // FindBase uses the class code as an index into bases, so the code in row r has to be r. A
        // missing, doubled or moved row stops the load here.
        if (b.classCode != static_cast<int>(r)) throw std::logic_error("base items out of class-code order");
        b.editorName = bases.Text(r, "editor_name");
        b.gameName = bases.Text(r, "game_name");
        const auto kind = KindNamed(bases.Text(r, "kind"));
        if (!kind) throw std::logic_error("a base item of a kind the editor does not know");
        b.kind = *kind;
        b.slot = bases.Text(r, "slot");
        b.picture = bases.Number(r, "picture_code");
        b.qualityLevel = bases.Number(r, "quality_level");
        b.minDamage = bases.Number(r, "min_damage");
        b.maxDamage = bases.Number(r, "max_damage");
        b.minArmor = bases.Number(r, "min_armor");
        b.maxArmor = bases.Number(r, "max_armor");
        b.durability = bases.Number(r, "durability");
        b.reqStrength = bases.Number(r, "req_strength");
        b.reqMagic = bases.Number(r, "req_magic");
        b.reqDexterity = bases.Number(r, "req_dexterity");
        b.spell = bases.Number(r, "spell");
        b.baseValue = bases.Number(r, "base_value");
        b.special = bases.Text(r, "special");
        b.itemType = bases.Number(r, "item_type_code");
        b.showStats = bases.Number(r, "show_stats_code");
        b.placement = bases.Number(r, "placement_code");
        b.miscCode = bases.Number(r, "misc_code");
        b.drop = bases.Text(r, "drop");
        b.usable = bases.Yes(r, "usable");
        b.shortName = bases.Text(r, "short_name");
        // An empty cell becomes -1 and not 0, so that an item outside the unique base types is not
        // taken for one of base type 0.
        b.uniqueBaseType = bases.OptionalNumber(r, "unique_base_type").value_or(-1);
        b.inventoryWidth = bases.Number(r, "inv_width");
        b.inventoryHeight = bases.Number(r, "inv_height");
        t.bases.push_back(std::move(b));
    }

    const Table affixes(item_data::kAffixes);
    for (std::size_t r = 0; r < affixes.RowCount(); ++r) {
        Affix a;
        // Anything other than the exact word "prefix" makes the row a suffix.
        a.prefix = affixes.Cell(r, "kind") == "prefix";
        a.name = affixes.Text(r, "name");
        a.effect = affixes.Text(r, "effect");
        a.minValue = affixes.Number(r, "min_value");
        a.maxValue = affixes.Number(r, "max_value");
        a.minLevel = affixes.Number(r, "min_level");
        a.allowedOn = AffixClasses(affixes.Cell(r, "allowed_on"));
        const std::string_view alignment = affixes.Cell(r, "alignment");
        // Any other word, the empty cell included, means that the affix goes with both sides.
        a.alignment = alignment == "good"   ? Alignment::Good
                      : alignment == "evil" ? Alignment::Evil
                                            : Alignment::Any;
        a.valueMultiplier = affixes.Number(r, "value_multiplier");
        a.minPrice = affixes.Number(r, "min_price");
        a.maxPrice = affixes.Number(r, "max_price");
        a.effectCode = affixes.Number(r, "effect_code");
        a.extraMin = affixes.Number(r, "extra_min");
        a.extraMax = affixes.Number(r, "extra_max");
        a.doubleChance = affixes.Yes(r, "double_chance");
        a.goodOnly = affixes.Yes(r, "in_good_only_rolls");
        a.display = affixes.Text(r, "display");
        a.tableIndex = affixes.Number(r, "table_index");
        t.affixes.push_back(std::move(a));
    }

    const Table uniques(item_data::kUniques);
    for (std::size_t r = 0; r < uniques.RowCount(); ++r) {
        UniqueItem u;
        u.code = uniques.Number(r, "unique_code");
        if (u.code != static_cast<int>(r)) throw std::logic_error("unique items out of code order");
        u.editorName = uniques.Text(r, "editor_name");
        u.gameName = uniques.Text(r, "game_name");
        u.minLevel = uniques.Number(r, "min_level");
        u.value = uniques.Number(r, "value");
        // The powers lie in the column groups effect1, min1, max1 up to effect6, min6, max6. A
        // group without an effect is skipped, so powers has no gaps: effects in groups 1 and 3
        // become powers[0] and powers[1], still in column order.
        for (int i = 1; i <= 6; ++i) {
            const std::string n = std::to_string(i);
            const std::string effect = uniques.Text(r, "effect" + n);
            if (effect.empty()) continue;
            u.powers.push_back({effect, uniques.Number(r, "min" + n), uniques.Number(r, "max" + n)});
        }
        u.baseType = uniques.Number(r, "base_type");
        u.classCodes = NumberList(uniques.Cell(r, "candidate_class_codes"));
        u.picture = uniques.Number(r, "picture_code");
        t.uniques.push_back(std::move(u));
    }

    const Table spells(item_data::kSpells);
    // This placeholder moves each spell up by one, so that row 0, which must be spell 1, lands at
    // index 1 and a spell's number is its index.
    t.spells.push_back(Spell{}); // 0: no spell
    for (std::size_t r = 0; r < spells.RowCount(); ++r) {
        Spell s;
        s.number = spells.Number(r, "spell");
        if (s.number != static_cast<int>(r) + 1) throw std::logic_error("spells out of number order");
        s.name = spells.Text(r, "name");
        s.school = spells.Text(r, "school");
        // Kept apart from 0: no value means that no such book or staff exists, while a number is a
        // level to be reached.
        s.bookMinLevel = spells.OptionalNumber(r, "book_min_level");
        s.staffMinLevel = spells.OptionalNumber(r, "staff_min_level");
        s.reqMagic = spells.Number(r, "req_magic");
        s.staffMinCharges = spells.Number(r, "staff_min_charges");
        s.staffMaxCharges = spells.Number(r, "staff_max_charges");
        s.bookValue = spells.Number(r, "book_value");
        s.staffChargeValue = spells.Number(r, "staff_charge_value");
        t.spells.push_back(std::move(s));
    }

    const Table powers(item_data::kPowers);
    for (std::size_t r = 0; r < powers.RowCount(); ++r)
        t.powers.push_back(
            {powers.Text(r, "effect"), powers.Text(r, "meaning"), powers.Text(r, "record_fields"),
             powers.Number(r, "effect_code")}
        );
    return t;
}

// Collects the rows whose name matches, in table order. The pointers lead into the vector passed
// in, so it must outlive them and not grow; the callers pass the constant tables of ItemTables.
template <typename Row, typename NameOf>
std::vector<const Row*> Matching(const std::vector<Row>& rows, std::string_view name, NameOf nameOf) {
    std::vector<const Row*> found;
    for (const Row& row : rows)
        if (SameTextIgnoringCase(nameOf(row), name)) found.push_back(&row);
    return found;
}

} // namespace

// Helms and the three body armours share one bit. Kinds that fall to the default, such as books,
// potions and gold, get 0, and masking an affix's allowedOn with 0 rejects any affix.
std::uint8_t BaseItem::AffixClassBit() const {
    switch (kind) {
    case ItemKind::Sword:
    case ItemKind::Axe:
    case ItemKind::Mace:
        return kOnWeapon;
    case ItemKind::Bow:
        return kOnBow;
    case ItemKind::Staff:
        return kOnStaff;
    case ItemKind::Shield:
        return kOnShield;
    case ItemKind::Helm:
    case ItemKind::LightArmor:
    case ItemKind::MediumArmor:
    case ItemKind::HeavyArmor:
        return kOnArmor;
    case ItemKind::Ring:
    case ItemKind::Amulet:
        return kOnJewelry;
    default:
        return 0;
    }
}

// The names are in the enum's order: a kind's name is found by its value.
static_assert([] {
    for (std::size_t i = 0; i < kItemKindNames.size(); ++i)
        if (static_cast<std::size_t>(kItemKindNames[i].kind) != i) return false;
    return true;
}());

std::string_view KindName(ItemKind kind) {
    return kItemKindNames[static_cast<std::size_t>(kind)].name;
}

// Compares exactly, case included: "Sword" finds nothing.
std::optional<ItemKind> KindNamed(std::string_view name) {
    for (const ItemKindName& k : kItemKindNames)
        if (k.name == name) return k.kind;
    return std::nullopt;
}

// The cells are views into text, which has to stay alive and unchanged as long as the rows are
// used.
std::vector<std::vector<std::string_view>> SplitTable(std::string_view text) {
    std::vector<std::vector<std::string_view>> rows;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its newline; then the rest becomes empty and the loop ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Files with Windows line ends leave a carriage return that would otherwise stick to the
        // last cell and to the last column's name in the header.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        std::vector<std::string_view> cells;
        // The piece after the last tab is pushed before the loop ends, so empty cells survive at
        // both places: "a", tab, tab, "b" gives three cells and "a", tab gives two, the second one
        // empty.
        for (;;) {
            const auto tab = line.find('\t');
            cells.push_back(line.substr(0, tab));
            if (tab == std::string_view::npos) break;
            line.remove_prefix(tab + 1);
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

const GameTables& ItemTables() {
    // The first call builds the tables and later ones return the same object, so pointers into it
    // last until the program ends. If ReadTables throws, the object counts as not built and the
    // next call tries again.
    static const GameTables tables = ReadTables();
    return tables;
}

// Takes 64 bits so that a value read from a record needs no narrowing before the range test. An
// entry in range may still be an empty one, which callers tell by Exists().
const BaseItem* FindBase(std::int64_t classCode) {
    const auto& bases = ItemTables().bases;
    return classCode >= 0 && classCode < static_cast<std::int64_t>(bases.size())
               ? &bases[static_cast<std::size_t>(classCode)]
               : nullptr;
}

const UniqueItem* FindUnique(std::int64_t code) {
    const auto& uniques = ItemTables().uniques;
    return code >= 0 && code < static_cast<std::int64_t>(uniques.size())
               ? &uniques[static_cast<std::size_t>(code)]
               : nullptr;
}

// Number 0 gives null although spells[0] is there, so callers can treat "no spell" and "no such
// spell" alike.
const Spell* FindSpell(std::int64_t number) {
    const auto& spells = ItemTables().spells;
    return number > 0 && number < static_cast<std::int64_t>(spells.size())
               ? &spells[static_cast<std::size_t>(number)]
               : nullptr;
}

const Power* FindPower(std::string_view effect) {
    for (const Power& p : ItemTables().powers)
        if (p.effect == effect) return &p;
    return nullptr;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    // Folds only the letters A to Z; other bytes, accented letters among them, must be equal as
    // they are.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes are compared first because std::equal with three iterators would read past the end
    // of a shorter b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // Written as a sum because text.size() - part.size() would wrap round when part is the longer
    // one.
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i)
        if (SameTextIgnoringCase(text.substr(i, part.size()), part)) return true;
    return false;
}

std::vector<const Affix*> FindAffixes(bool prefix, std::string_view name) {
    std::vector<const Affix*> found;
    for (const Affix& a : ItemTables().affixes)
        if (a.prefix == prefix && SameTextIgnoringCase(a.name, name)) found.push_back(&a);
    return found;
}

std::vector<const BaseItem*> FindBases(std::string_view name) {
    // The stated return type makes the lambda hand out a view; a deduced one would copy the string
    // for each row compared.
    return Matching(ItemTables().bases, name, [](const BaseItem& b) -> std::string_view {
        return b.gameName;
    });
}

std::vector<const UniqueItem*> FindUniques(std::string_view name) {
    auto found = Matching(ItemTables().uniques, name, [](const UniqueItem& u) -> std::string_view {
        return u.gameName;
    });
    // The editor's names are tried only when no game name matches, so a word that is one item's
    // game name and another's editor name finds the first.
    if (found.empty())
        found = Matching(ItemTables().uniques, name, [](const UniqueItem& u) -> std::string_view {
            return u.editorName;
        });
    return found;
}

} // namespace qm
