// Writes the demo character file examples/hero.CHA: a warrior with all seven body slots filled,
// a dozen inventory records (two of them old ghosts) and a belt of potions.
// Usage: make_examples OUTPUT_FOLDER
#include "items/game_tables.h"
#include "model/character_image.h"
#include "model/item_record.h"
#include "platform/file_io.h"
#include "words/message_words.h"

#include <cstdio>
#include <cstring>
#include <string_view>

using namespace qm;

namespace {

struct Demo {
    std::string_view name;
    std::uint32_t seed;
    int classCode, graphic, placement, showStats, format;
    int minDamage, maxDamage, armor, durability, gold;
    int magical = 0, spell = 0, charges = 0, strengthReq = 0;
};

void PutName(NameSpan field, std::string_view text) {
    // The game writes names NUL-terminated and padded with NULs, with no marker.
    std::memset(field.data(), 0, field.size());
    std::memcpy(field.data(), text.data(), text.size());
}

void Place(CharacterImage& image, std::size_t offset, const Demo& d) {
    ItemView item = image.Item(offset);
    std::memset(item.Bytes().data(), 0, kItemSize);
    item.Set(Field::ItemGeneratorSeed, d.seed);
    item.Set(Field::ControlCode, 0x0105);
    item.Set(Field::Identified, 1);
    item.Set(Field::Format, d.format);
    PutName(item.Name(Field::OriginalItemName), d.name);
    PutName(item.Name(Field::FinalItemName), d.name);
    item.Set(Field::Placement, d.placement);
    item.Set(Field::ShowStats, d.showStats);
    item.Set(Field::Graphic, d.graphic);
    item.Set(Field::OriginalItemGold, d.gold);
    item.Set(Field::FinalItemGold, d.gold);
    item.Set(Field::MinDamage, d.minDamage);
    item.Set(Field::MaxDamage, d.maxDamage);
    item.Set(Field::ArmorClass, d.armor);
    item.Set(Field::MagicalItem, d.magical);
    item.Set(Field::Spell, d.spell);
    item.Set(Field::CurrentCharges, d.charges);
    item.Set(Field::MaxCharges, d.charges);
    item.Set(Field::CurrentDurability, d.durability);
    item.Set(Field::MaxDurability, d.durability);
    item.Set(Field::ReqStrength, d.strengthReq);
    item.Set(Field::Usable, 1);
    item.Set(Field::ClassCode, d.classCode);
    // What the item's kind is used as, from the game's table of base items.
    if (const BaseItem* base = FindBase(d.classCode)) item.Set(Field::ItemUseClass, base->itemType);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    CharacterImage image;
    image.WriteHeader();
    // The character's own data is opaque to the editor: fill it with a fixed pattern so that
    // tests can see it come back unchanged.
    std::uint32_t x = 0x2545F491u;
    for (std::size_t i = kHeaderSize; i < kFirstBodyOffset; ++i) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        image.AllBytes()[i] = static_cast<std::uint8_t>(x);
    }
    for (std::size_t i = kTailOffset; i < kImageSize; ++i)
        image.AllBytes()[i] = static_cast<std::uint8_t>(i * 7);

    Place(
        image, BodySlotOffset(BodySlot::Helm), {"Great Helm", 0x1A2B3C4D, 53, 98, 4, 2, 0, 0, 0, 15, 60, 400}
    );
    Place(image, BodySlotOffset(BodySlot::LeftRing), {"Ring of Truth", 4, 11, 10, 5, 3, 2, 0, 0, 0, 0, 9000});
    Place(image, BodySlotOffset(BodySlot::RightRing), {"Empyrean Band", 2, 8, 18, 5, 3, 2, 0, 0, 0, 0, 8000});
    Place(image, BodySlotOffset(BodySlot::Amulet), {"Optic Amulet", 3, 10, 44, 6, 3, 2, 0, 0, 0, 0, 9750});
    Place(
        image, BodySlotOffset(BodySlot::Weapon),
        {"Griswold's Edge", 8, 31, 61, 1, 1, 2, 4, 12, 0, 42, 42000, 0, 0, 0, 40}
    );
    Place(
        image, BodySlotOffset(BodySlot::Shield),
        {"Tower Shield", 0x0BADF00D, 75, 132, 1, 2, 0, 0, 0, 18, 60, 700}
    );
    Place(
        image, BodySlotOffset(BodySlot::Armor),
        {"Full Plate Mail", 0x00C0FFEE, 70, 151, 3, 2, 0, 0, 0, 75, 90, 5000, 0, 0, 0, 90}
    );

    const Demo inventory[] = {
        {"Long Sword", 0x11111111, 120, 60, 1, 1, 0, 2, 10, 0, 40, 200},
        {"Short Bow", 0x22222222, 138, 118, 2, 1, 0, 1, 4, 0, 30, 100},
        {"Staff of Lazarus", 0x33333333, 33, 155, 2, 1, 2, 2, 4, 0, 25, 0, 23, 12, 40},
        {"Potion of Healing", 0x44444444, 24, 32, 0, 3, 0, 0, 0, 0, 0, 50, 3},
        {"Potion of Mana", 0x55555555, 25, 39, 0, 3, 0, 0, 0, 0, 0, 50, 6},
        {"Scroll of Identify", 0x66666666, 26, 1, 0, 3, 0, 0, 0, 0, 0, 100, 21, 5},
        {"Elixir of Strength", 0x77777777, 83, 38, 0, 3, 0, 0, 0, 0, 0, 5000, 10},
        {"Gold", 0x88888888, 0, 6, 0, 4, 0, 0, 0, 0, 0, 3500},
        {"Tome of Fire Bolt", 0x99999999, 109, 87, 0, 3, 0, 0, 0, 0, 0, 1000, 24, 1},
        {"Cap of the Magi", 0x0A0A0A0A, 48, 91, 4, 2, 1, 0, 0, 3, 15, 1200},
        {"Broken Buckler", 0x0B0B0B0B, 71, 83, 1, 2, 0, 0, 0, 4, 1, 30},
        {"Spectral Elixir", 0x0C0C0C0C, 20, 15, 0, 3, 0, 0, 0, 0, 0, 1, 44},
    };
    int i = 0;
    for (const Demo& d : inventory) Place(image, InventoryOffset(++i), d);
    // The first ten are the live inventory; records 11 and 12 are old ghosts left behind.
    image.SetInventoryCount(10);
    // Each live record on the grid as the game puts it: its number in the bottom-left cell of its
    // picture, the rest of the picture's cells holding its number negated. Pictures of codes
    // below 75 are one cell wide, the rest two; heights follow the kind of item.
    struct Spot {
        int record, column, bottomRow, columns, rows;
    };
    const Spot spots[] = {
        {1, 0, 3, 1, 3},  // Long Sword
        {2, 1, 3, 2, 3},  // Short Bow
        {3, 3, 3, 2, 3},  // Staff of Lazarus
        {9, 5, 3, 2, 2},  // Tome of Fire Bolt
        {10, 7, 3, 2, 2}, // Cap of the Magi
        {4, 0, 0, 1, 1},  {5, 1, 0, 1, 1}, {6, 2, 0, 1, 1}, {7, 3, 0, 1, 1}, {8, 4, 0, 1, 1},
    };
    for (const Spot& s : spots)
        for (int r = s.bottomRow - s.rows + 1; r <= s.bottomRow; ++r)
            for (int c = s.column; c < s.column + s.columns; ++c) {
                const bool corner = r == s.bottomRow && c == s.column;
                image.SetGridCell(
                    r * 10 + c + 1, static_cast<std::uint8_t>(corner ? s.record : 256 - s.record)
                );
            }

    for (int n = 1; n <= kBeltSlots; ++n)
        Place(
            image, BeltOffset(n),
            {n <= 4 ? "Potion of Full Healing" : "Potion of Full Mana",
             0x5EED0000u + static_cast<std::uint32_t>(n), n <= 4 ? 29 : 30, n <= 4 ? 35 : 0, 0, 3, 0, 0, 0, 0,
             0, 150, n <= 4 ? 2 : 7}
        );

    const std::string out = std::string(argv[1]) + "/hero.CHA";
    if (const IoError error = WriteFileReplacing(out, {std::span<const std::uint8_t>(image.AllBytes())})) {
        std::fprintf(stderr, "%s: %s\n", out.c_str(), IoErrorText(error).c_str());
        return 1;
    }
    std::printf("wrote %s\n", out.c_str());
    return 0;
}
