// Writes the demo character files:
// - examples/hero.CHA: a warrior whose every item the game could have made, each one made by the
//   editor's own maker from the game's tables: seven body slots, ten inventory records on the grid,
//   two old ghosts past the inventory's count and a belt of potions. The check finds nothing.
// - examples/odd.CHA: a few items with one finding each (an error, a warning, a note), to show
//   what the check reports.
// Usage: make_examples OUTPUT_FOLDER
#include "items/game_items.h"
#include "items/game_tables.h"
#include "items/item_check.h"
#include "makers/permanents.h"
#include "model/character_image.h"
#include "model/inventory_layout.h"
#include "model/item_record.h"
#include "platform/file_io.h"
#include "words/message_words.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace qm;

namespace {

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "make_examples: %s\n", why.c_str());
    std::exit(1);
}

const Affix* AffixNamed(bool prefix, std::string_view name) {
    const auto found = FindAffixes(prefix, name);
    if (found.empty()) Fail("no affix " + std::string(name));
    return found.front();
}

struct Choice {
    int classCode;
    std::string_view prefix = {};
    std::string_view suffix = {};
    std::string_view unique = {};
    int spell = 0;
    int level = 0; // 0: the lowest the choices allow
};

// The item as the maker makes it, every drawn value at its most.
ItemBytes Made(const Choice& c, std::uint32_t seed) {
    ItemDesign d;
    d.classCode = c.classCode;
    d.spell = c.spell;
    d.seed = seed;
    if (!c.unique.empty()) {
        d.quality = ItemQuality::Unique;
        const auto found = FindUniques(c.unique);
        if (found.empty()) Fail("no unique " + std::string(c.unique));
        d.unique = found.front();
    } else {
        if (!c.prefix.empty()) d.prefix = AffixNamed(true, c.prefix);
        if (!c.suffix.empty()) d.suffix = AffixNamed(false, c.suffix);
        const BaseItem* base = FindBase(c.classCode);
        if (d.prefix || d.suffix || (base && IsChargedStaff(*base, c.spell))) d.quality = ItemQuality::Magic;
    }
    d.level = c.level > 0 ? c.level : LowestLevelFor(d);
    if (const auto problem = DesignProblem(d)) Fail(EnglishWords(*problem));
    return MakeGameItem(d, ChosenRolls(RollsOf(d), RollChoice::Max, [](std::uint32_t) { return 0u; }));
}

void Put(CharacterImage& image, std::size_t offset, const ItemBytes& item) {
    std::copy(item.begin(), item.end(), image.Record(offset).begin());
}

// A blank character: the header, and the character's own data (opaque to the editor) filled with a
// fixed pattern, so that tests can see it come back unchanged.
CharacterImage BlankCharacter() {
    CharacterImage image;
    image.WriteHeader();
    std::uint32_t x = 0x2545F491u;
    for (std::size_t i = kHeaderSize; i < kFirstBodyOffset; ++i) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        image.AllBytes()[i] = static_cast<std::uint8_t>(x);
    }
    for (std::size_t i = kTailOffset; i < kImageSize; ++i)
        image.AllBytes()[i] = static_cast<std::uint8_t>(i * 7);
    // Every slot empty, as the game leaves it: no name, item type -1.
    const ItemBytes empty = EmptyItemRecord();
    for (const SlotRef& slot : AllSlots())
        std::copy(empty.begin(), empty.end(), image.Record(slot.offset).begin());
    return image;
}

// Record n on the grid as the game puts it: its number in the bottom-left cell of its picture, the
// rest of the picture's cells holding its number negated; its size from its base item.
void PlaceOnGrid(CharacterImage& image, int record, int column, int bottomRow) {
    const BaseItem* base = FindBase(ReadField(image.Record(InventoryOffset(record)), Field::ClassCode));
    if (!base) Fail("record " + std::to_string(record) + " has no base item");
    for (const GridCellValue& g :
         GridCellsOf(record, column, bottomRow, {base->inventoryWidth, base->inventoryHeight}))
        image.SetGridCell(g.cell, g.value);
}

// A pile of gold as the game writes it: the gold row of the base items, the amount, its picture.
ItemBytes GoldPile(int amount, std::uint32_t seed) {
    ItemDesign gold;
    gold.classCode = 0;
    gold.seed = seed;
    ItemBytes pile = MakeGameItem(gold, {});
    ItemView(pile).Set(Field::OriginalItemGold, amount);
    ItemView(pile).Set(Field::Graphic, GoldPictureCode(amount));
    return pile;
}

CharacterImage Hero() {
    CharacterImage image = BlankCharacter();
    Put(image, BodySlotOffset(BodySlot::Helm), Made({.classCode = 53, .suffix = "the lion"}, 0x1A2B3C4D));
    Put(image, BodySlotOffset(BodySlot::LeftRing),
        Made({.classCode = 151, .suffix = "the mind"}, 0x0D15EA5E));
    Put(image, BodySlotOffset(BodySlot::RightRing),
        Made({.classCode = 153, .unique = "Ring of Engagement", .level = 15}, 0x5EED0002));
    Put(image, BodySlotOffset(BodySlot::Amulet), Made({.classCode = 155, .suffix = "the moon"}, 0x5EED0003));
    Put(image, BodySlotOffset(BodySlot::Weapon),
        Made({.classCode = 120, .prefix = "King's", .suffix = "haste"}, 0x5EED0004));
    Put(image, BodySlotOffset(BodySlot::Shield),
        Made({.classCode = 75, .unique = "Stormshield", .level = 30}, 0x0BADF00D));
    Put(image, BodySlotOffset(BodySlot::Armor), Made({.classCode = 70}, 0x00C0FFEE));

    const ItemBytes inventory[] = {
        Made({.classCode = 138}, 0x22222222),              // 1 Short Bow, 2x3
        Made({.classCode = 147, .spell = 12}, 0x33333333), // 2 Long Staff of Fireball, 2x3
        Made({.classCode = 109, .spell = 1}, 0x99999999),  // 3 Book of Firebolt, 2x2
        Made({.classCode = 48, .prefix = "Saintly", .suffix = "sorcery"}, 0x0A0A0A0A), // 4 Cap, 2x2
        Made({.classCode = 71, .prefix = "Strong"}, 0x0B0B0B0B),                       // 5 Buckler, 2x2
        Made({.classCode = 77}, 0x44444444),                                           // 6 Potion of Healing
        Made({.classCode = 79}, 0x55555555),                                           // 7 Potion of Mana
        Made({.classCode = 89}, 0x66666666),                                           // 8 Scroll of Identify
        Made({.classCode = 83}, 0x77777777),                                           // 9 Elixir of Strength
        GoldPile(3500, 0x88888888),                                                    // 10
        // Old ghosts: records past the count that still hold an item.
        Made({.classCode = 113}, 0x0C0C0C0C), // Dagger
        Made({.classCode = 135}, 0x0D0D0D0D), // Club
    };
    int n = 0;
    for (const ItemBytes& item : inventory) Put(image, InventoryOffset(++n), item);
    image.SetInventoryCount(10);
    PlaceOnGrid(image, 1, 0, 3);
    PlaceOnGrid(image, 2, 2, 3);
    PlaceOnGrid(image, 3, 4, 3);
    PlaceOnGrid(image, 4, 6, 3);
    PlaceOnGrid(image, 5, 8, 3);
    for (int record = 6; record <= 10; ++record) PlaceOnGrid(image, record, record - 2, 0);

    for (int slot = 1; slot <= kBeltSlots; ++slot)
        Put(image, BeltOffset(slot),
            Made({.classCode = slot <= 4 ? 78 : 80}, 0x5EED0000u + static_cast<std::uint32_t>(slot)));
    return image;
}

// One finding on each item, of the severity named.
struct OddItem {
    std::size_t offset;
    ItemBytes record;
    Severity severity;
};

CharacterImage Odd() {
    CharacterImage image = BlankCharacter();
    // An error: a helm worn further than its maximum.
    ItemBytes worn = Made({.classCode = 53}, 0x0DD00001);
    ItemView(worn).Set(Field::CurrentDurability, 61);
    // A warning: a Great Helm in the weapon's hand.
    const ItemBytes helmInHand = Made({.classCode = 53}, 0x0DD00002);
    // A note: the warrior's starting sword, which the game never drops or sells.
    ItemDesign starting;
    starting.classCode = 1;
    starting.seed = 0x0DD00003;
    const ItemBytes startingSword = MakeGameItem(starting, {});
    const OddItem items[] = {
        {BodySlotOffset(BodySlot::Helm), worn, Severity::Error},
        {BodySlotOffset(BodySlot::Weapon), helmInHand, Severity::Warning},
        {InventoryOffset(1), startingSword, Severity::Note},
    };
    for (const OddItem& item : items) Put(image, item.offset, item.record);
    image.SetInventoryCount(1);
    PlaceOnGrid(image, 1, 0, 3);
    for (const OddItem& item : items) {
        const auto findings = CheckSlot(image, *SlotAt(item.offset), image.Record(item.offset));
        if (findings.size() != 1 || findings.front().severity != item.severity) {
            std::string said;
            for (const Finding& f : findings) said += "\n  " + EnglishWords(FindingMessage(f));
            Fail(
                "odd.CHA: " + SlotName(*SlotAt(item.offset)) +
                " does not carry the one finding it shows:" + said
            );
        }
    }
    return image;
}

void Write(const std::string& folder, const char* name, const CharacterImage& image) {
    const std::string out = folder + "/" + name;
    if (const IoError error = WriteFileReplacing(out, {std::span<const std::uint8_t>(image.AllBytes())}))
        Fail(out + ": " + IoErrorText(error));
    std::printf("wrote %s\n", out.c_str());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const CharacterImage hero = Hero();
    for (const SlotFindings& slot : CheckCharacter(hero))
        Fail("hero.CHA: " + SlotName(slot.slot) + ": " + EnglishWords(FindingMessage(slot.findings.front())));
    Write(argv[1], "hero.CHA", hero);
    Write(argv[1], "odd.CHA", Odd());
    return 0;
}
