// Every base item, affix, unique item and spell made at the lowest and at the highest of its
// random values, against a reviewed table of what the game writes into the record
// (made_items_reviewed.tsv, worked out from the game's facts by review_made_items.py and read
// before it was committed). A changed entry of the item tables or a changed power fails here.
#include "items/game_items.h"
#include "model/item_record.h"
#include "words/message_words.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace qm {
namespace {

struct Row {
    std::string what, name, roll, expected;
    int number = 0, base = 0, spell = 0, level = 1;
    int line = 0;
};

std::vector<Row> ReviewedRows() {
    std::ifstream in(QUILLMARROW_REVIEWED_ITEMS);
    std::vector<Row> rows;
    std::string line;
    std::getline(in, line); // the header
    for (int n = 2; std::getline(in, line); ++n) {
        std::vector<std::string> cells;
        std::stringstream cellsOf(line);
        for (std::string cell; std::getline(cellsOf, cell, '\t');) cells.push_back(cell);
        if (cells.size() != 8) {
            ADD_FAILURE() << "line " << n << " has " << cells.size() << " cells";
            continue;
        }
        Row row{cells[0], cells[2], cells[3], cells[7]};
        row.number = std::stoi(cells[1]);
        row.base = std::stoi(cells[4]);
        row.spell = std::stoi(cells[5]);
        row.level = std::stoi(cells[6]);
        row.line = n;
        rows.push_back(row);
    }
    return rows;
}

const Affix* AffixOf(const Row& row) {
    for (const Affix* affix : FindAffixes(row.what == "prefix", row.name))
        if (affix->tableIndex == row.number) return affix;
    return nullptr;
}

std::optional<Field> FieldNamed(std::string_view name) {
    for (const FieldDesc& d : kItemFields)
        if (d.name == name) return d.field;
    return std::nullopt;
}

TEST(MadeItemsReviewed, EveryItemIsWhatTheGameWrites) {
    const std::vector<Row> rows = ReviewedRows();
    ASSERT_GT(rows.size(), 700u);
    std::set<int> basesSeen;
    for (const Row& row : rows) {
        SCOPED_TRACE("line " + std::to_string(row.line) + ": " + row.what + " " + row.name + ", " + row.roll);
        ItemDesign design;
        design.classCode = row.base;
        design.level = row.level;
        design.spell = row.spell;
        if (row.what == "prefix" || row.what == "suffix") {
            design.quality = ItemQuality::Magic;
            const Affix* affix = AffixOf(row);
            ASSERT_NE(affix, nullptr);
            (row.what == "prefix" ? design.prefix : design.suffix) = affix;
        } else if (row.what == "unique") {
            design.quality = ItemQuality::Unique;
            design.unique = FindUnique(row.number);
            ASSERT_NE(design.unique, nullptr);
        } else if (row.what == "base") {
            basesSeen.insert(row.number);
        } else if (row.what == "staff") {
            design.quality = ItemQuality::Magic; // a staff with a spell
        } else {
            ASSERT_EQ(row.what, "book");
        }
        if (const auto problem = DesignProblem(design)) {
            ADD_FAILURE() << EnglishWords(*problem);
            continue;
        }
        const auto choice = row.roll == "high" ? RollChoice::Max : RollChoice::Min;
        const ItemBytes made =
            MakeGameItem(design, ChosenRolls(RollsOf(design), choice, [](std::uint32_t) { return 0u; }));
        std::stringstream pairs(row.expected);
        for (std::string pair; pairs >> pair;) {
            const auto equals = pair.find('=');
            ASSERT_NE(equals, std::string::npos) << pair;
            const auto field = FieldNamed(std::string_view(pair).substr(0, equals));
            ASSERT_TRUE(field) << pair;
            const std::int64_t expected = std::stoll(pair.substr(equals + 1));
            std::int64_t stored = ReadField(made, *field);
            // The game keeps its spell level bonus in the field's first byte, signed.
            if (*field == Field::AddToSpellLevel) stored = static_cast<std::int8_t>(stored & 0xFF);
            // Bit fields are unsigned in the record; the table writes the game's 32 bits.
            EXPECT_EQ(Describe(*field).kind == FieldKind::Bits ? stored & 0xFFFFFFFF : stored, expected)
                << pair.substr(0, equals);
        }
    }
    // Every base item the maker offers is in the table, but those that take a spell (the books
    // and staves of the spell rows).
    for (const BaseItem* base : MakeableBases()) {
        // Staves and books are in the spell rows, rings and amulets in the affixes' rows.
        if (TakesChosenSpell(*base) || base->itemType == 10 || base->itemType == 12 || base->itemType == 13)
            continue;
        EXPECT_TRUE(basesSeen.count(base->classCode)) << "base item " << base->classCode << " is not reviewed";
    }
}

} // namespace
} // namespace qm
