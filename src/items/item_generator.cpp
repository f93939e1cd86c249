// The game's generator, step by step in the order it draws: the base item's armour (and a book's
// spell), whether the item gets powers at all, a unique or a staff's spell or a prefix and a
// suffix with their values, and last the durability it was found with.
#include "items/item_generator.h"

#include "items/game_items.h"
#include "items/game_random.h"
#include "items/game_tables.h"
#include "items/item_origin.h"
#include "model/value_tables.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace qm {

namespace {

// The game's codes of the base items that take powers without regard to the dungeon's chance.
constexpr int kMiscBook = 24;
constexpr int kMiscRing = 25;
constexpr int kMiscAmulet = 26;
constexpr int kMiscQuestUnique = 27;

// The spell list the game walks holds 36 spells, 1..36; it counts a draw among 37 round it.
constexpr int kSpellListEnd = 37;
constexpr int kSpellCountDraw = 37;
constexpr int kResurrect = 32;
constexpr int kTelekinesis = 33;
constexpr int kHealOther = 34;
constexpr int kBloodStar = 35;

constexpr int kIndestructible = 255;

// The game's item types (the item_type_code column) and the magical codes the shops look at.
constexpr int kTypeMisc = 0;
constexpr int kTypeStaff = 10;
constexpr int kTypeGold = 11;
constexpr int kTypeRing = 12;
constexpr int kTypeAmulet = 13;
constexpr int kMiscFullHealing = 2;
constexpr int kMiscHealing = 3;
constexpr int kMiscMana = 6;
constexpr int kMiscFullMana = 7;
constexpr int kMiscStrengthElixir = 10;
constexpr int kMiscVitalityElixir = 13;
constexpr int kMiscRejuvenation = 18;
constexpr int kMiscFullRejuvenation = 19;
constexpr int kMiscScroll = 21;
constexpr int kMiscTargetScroll = 22;
constexpr int kSpellHealing = 2;
constexpr int kSpellTownPortal = 7;
// Items Adria and Pepin always have on their shelves, made as the table has them, not by a seed.
constexpr int kFullHealingIndex = 29;
constexpr int kFullManaIndex = 30;
constexpr int kResurrectScrollIndex = 34;

// The base items the floor's potions and scrolls are made as, and those never made from a seed
// whatever their creation info.
constexpr int kGoldIndex = 0;
constexpr int kEarIndex = 23;
constexpr int kPotionOfHealing = 24;
constexpr int kPotionOfMana = 25;
constexpr int kScrollOfTownPortal = 27;

// The prefixes that add to-hit and damage together draw their damage twice (the first thrown
// away) and then their to-hit; the cursed ones draw their damage once, then their to-hit.
constexpr int kDamageAndToHit = 4;
constexpr int kDamageAndToHitMinus = 5;
constexpr int kChargesMultiply = 15;

// The prefixes and suffixes of one kind of item, in the game's table order: the generator looks
// through these rather than the whole table for every item.
struct AffixesOfKind {
    std::vector<const Affix*> prefixes;
    std::vector<const Affix*> suffixes;
};

const AffixesOfKind& AffixesOn(std::uint8_t on) {
    static const std::array<AffixesOfKind, 8> lists = [] {
        std::array<AffixesOfKind, 8> made;
        for (std::size_t bit = 0; bit < made.size(); ++bit)
            for (const Affix& a : ItemTables().affixes)
                if (a.allowedOn & (1u << bit))
                    (a.prefix ? made[bit].prefixes : made[bit].suffixes).push_back(&a);
        return made;
    }();
    return lists[static_cast<std::size_t>(std::countr_zero(on)) % lists.size()];
}

// The affixes an item may draw among: one of double chance stands twice.
class Candidates {
public:
    void Add(const Affix& a) {
        if (count_ < list_.size()) list_[count_++] = &a;
    }
    void AddWithChance(const Affix& a) {
        Add(a);
        if (a.doubleChance) Add(a);
    }
    bool Empty() const { return count_ == 0; }
    std::size_t Size() const { return count_; }
    const Affix& operator[](std::size_t i) const { return *list_[i]; }

private:
    std::array<const Affix*, 256> list_{};
    std::size_t count_ = 0;
};

class Generator {
public:
    Generator(const ItemSeed& from, const ItemOrigin& origin, const BaseItem* base, GameMode mode)
        : random_(from.seed), origin_(origin), base_(base), mode_(mode), goodOnly_(origin.goodOnly) {
        design_.classCode = base ? base->classCode : from.classCode;
        design_.level = origin.level;
        design_.seed = from.seed;
        design_.uniqueMonsterDrop = origin.source == ItemSource::UniqueMonster;
        design_.identified = false;
    }

    ItemBytes Make(std::uint16_t createInfo) {
        // Every base item draws its armour, even one of a single value; a book its spell from half
        // the level.
        Attributes(origin_.level / 2);
        const int powerLevel = PowerLevel();
        if (powerLevel >= 0) {
            if (!MakeUnique(powerLevel)) Powers(std::min(powerLevel / 2, 25), powerLevel);
        }
        ItemBytes record = MakeDrawnItem(design_, drawn_);
        ItemView item(record);
        item.Set(Field::ControlCode, createInfo);
        item.Set(Field::ItemGeneratorSeed, design_.seed); // a unique drawn at random keeps its seed
        if (design_.quality != ItemQuality::Unique) {
            const std::int64_t most = item.Get(Field::MaxDurability);
            if (most > 0 && most != kIndestructible)
                item.Set(
                    Field::CurrentDurability,
                    random_.Below(static_cast<std::int32_t>(most / 2)) + most / 4 + 1
                );
        }
        return record;
    }

    // A shop's item: the seed chooses the base item among those the shop sells at the level,
    // then its armour and powers; shops sell their items identified and whole.
    std::optional<ItemBytes> MakeTown(std::uint16_t createInfo) {
        const int level = origin_.level;
        design_.identified = true;
        goodOnly_ = true;
        switch (origin_.source) {
        case ItemSource::Griswold:
            if (!ChooseBase(0, level, true, [](const BaseItem& b) { return SoldBySmith(b); }))
                return std::nullopt;
            Attributes(level);
            break;
        case ItemSource::GriswoldPremium:
            if (!ChooseBase(level / 4, level, false, [this](const BaseItem& b) { return SoldAsPremium(b, mode_); }))
                return std::nullopt;
            Attributes(level);
            Powers(std::min(level / 2, 25), level);
            break;
        case ItemSource::Wirt:
            if (!ChooseBase(0, level, false, [this](const BaseItem& b) { return SoldAsPremium(b, mode_); }))
                return std::nullopt;
            Attributes(level);
            Powers(std::min(level, 25), 2 * level);
            break;
        case ItemSource::Adria: {
            if (!ChooseBase(0, level, false, [this](const BaseItem& b) { return SoldByWitch(b, mode_); }))
                return std::nullopt;
            Attributes(level);
            // One item in about seventeen, and every staff, gets powers of twice the level.
            const bool powers = random_.Below(100) <= 5 || base_->miscCode == kStaffMagicalCode;
            if (powers) Powers(std::min(level, 25), 2 * level);
            break;
        }
        case ItemSource::Pepin:
            if (!ChooseBase(0, level, false, [this](const BaseItem& b) { return SoldByHealer(b, mode_); }))
                return std::nullopt;
            Attributes(level);
            break;
        default:
            return std::nullopt;
        }
        ItemBytes record = MakeDrawnItem(design_, drawn_);
        ItemView item(record);
        item.Set(Field::ControlCode, createInfo);
        item.Set(Field::ItemGeneratorSeed, design_.seed);
        return record;
    }

    // What each shop sells: the smith no jewelry, staves or small things; the premium shelf and
    // Wirt no small things or staves, and in a game of several players no jewelry either.
    static bool SoldBySmith(const BaseItem& b) {
        return b.itemType != kTypeMisc && b.itemType != kTypeGold && b.itemType != kTypeStaff &&
               b.itemType != kTypeRing && b.itemType != kTypeAmulet;
    }
    static bool SoldAsPremium(const BaseItem& b, GameMode mode) {
        if (b.itemType == kTypeMisc || b.itemType == kTypeGold || b.itemType == kTypeStaff) return false;
        return mode == GameMode::SinglePlayer || (b.itemType != kTypeRing && b.itemType != kTypeAmulet);
    }
    // The witch: books, scrolls, elixirs and staves, but the potions and the Town Portal scroll
    // she always has; a game of one player never gets the party's spells.
    static bool SoldByWitch(const BaseItem& b, GameMode mode) {
        if (b.itemType != kTypeMisc && b.itemType != kTypeStaff) return false;
        if (b.miscCode == kMiscMana || b.miscCode == kMiscFullMana || b.miscCode == kMiscFullHealing ||
            b.miscCode == kMiscHealing || b.spell == kSpellTownPortal)
            return false;
        return mode == GameMode::Multiplayer || (b.spell != kResurrect && b.spell != kHealOther);
    }
    // The healer: the scroll of Healing, in a party's game the scroll of Heal Other, alone the
    // four elixirs, and the rejuvenation potions.
    static bool SoldByHealer(const BaseItem& b, GameMode mode) {
        if (b.itemType != kTypeMisc) return false;
        if (b.miscCode == kMiscScroll) return b.spell == kSpellHealing;
        if (b.miscCode == kMiscTargetScroll) return b.spell == kHealOther && mode == GameMode::Multiplayer;
        if (b.miscCode >= kMiscStrengthElixir && b.miscCode <= kMiscVitalityElixir)
            return mode == GameMode::SinglePlayer;
        return b.miscCode == kMiscRejuvenation || b.miscCode == kMiscFullRejuvenation;
    }

private:

    // The base item a shop's seed chooses: one draw among the base items the game drops whose
    // level lies in lowest..highest and that the shop sells, in the table's order; the smith
    // counts an item of double chance twice.
    template <class Sells> bool ChooseBase(int lowest, int highest, bool byDropChance, Sells sells) {
        std::array<const BaseItem*, 256> listed{};
        std::array<int, 256> upTo{};
        std::size_t count = 0;
        int total = 0;
        for (const BaseItem& b : ItemTables().bases) {
            if (b.drop != "regular" && b.drop != "double") continue;
            if (mode_ == GameMode::SinglePlayer && (b.spell == kResurrect || b.spell == kHealOther)) continue;
            if (!sells(b) || b.qualityLevel < lowest || b.qualityLevel > highest) continue;
            if (count == listed.size()) break;
            total += byDropChance && b.drop == "double" ? 2 : 1;
            listed[count] = &b;
            upTo[count++] = total;
        }
        if (count == 0) return false;
        const int drawn = std::max(0, random_.Below(total));
        std::size_t i = 0;
        while (upTo[i] <= drawn) ++i;
        base_ = listed[i];
        design_.classCode = base_->classCode;
        return true;
    }

    // The base item's values the game draws: its armour, a book's spell from the level given.
    void Attributes(int bookLevel) {
        drawn_.armor = random_.Between(base_->minArmor, base_->maxArmor);
        if (base_->miscCode == kMiscBook) design_.spell = WalkSpells(std::max(1, bookLevel), true);
    }

    // The level the item's powers are drawn at, or -1 for an item without powers: one in about
    // ten items, more the deeper the level, every item that must be good, every staff, ring and
    // amulet; a unique monster's drop always, four levels higher.
    int PowerLevel() {
        const bool gets = random_.Below(100) <= 10 || random_.Below(100) <= origin_.level || goodOnly_ ||
                          base_->miscCode == kStaffMagicalCode || base_->miscCode == kMiscRing ||
                          base_->miscCode == kMiscAmulet;
        if (origin_.source == ItemSource::UniqueMonster) return origin_.level + 4;
        return gets ? origin_.level : -1;
    }

    // A unique comes again only to an item the game marked unique; an item it did not mark draws
    // the unique chance and goes on. The game takes the last unique of the base's kind the level
    // allows.
    bool MakeUnique(int level) {
        if (!origin_.unique) {
            random_.Skip(1);
            return false;
        }
        if (random_.Below(100) > origin_.uniqueChance) return false;
        const UniqueItem* chosen = nullptr;
        for (const UniqueItem& u : ItemTables().uniques)
            if (u.baseType == base_->uniqueBaseType && level >= u.minLevel) chosen = &u;
        if (!chosen) return false;
        random_.Skip(1);
        design_.quality = ItemQuality::Unique;
        design_.unique = chosen;
        for (const UniquePower& p : chosen->powers) drawn_.uniquePowers.push_back(Draw(p.min, p.max));
        return true;
    }

    void Powers(int lowest, int highest) {
        const std::uint8_t on = base_->AffixClassBit();
        if (on == 0) return;
        if (on == kOnStaff && StaffSpell(highest)) return;
        if (on == kOnStaff) lowest = highest / 2; // a staff's affixes without a spell, uncapped
        Affixes(on, lowest, highest);
    }

    // Three staves in four carry a spell, chosen from the spells of half the level; the rest take
    // affixes as other items do.
    bool StaffSpell(int level) {
        if (random_.OneIn(4)) return false;
        const int spell = WalkSpells(std::max(1, level / 2), false);
        const Spell* s = FindSpell(spell);
        design_.spell = spell;
        drawn_.charges = random_.Between(s->staffMinCharges, s->staffMaxCharges);
        // A prefix for one staff in ten (every staff that must be good), of any level up to it.
        if (random_.OneIn(10) || goodOnly_) {
            Candidates candidates;
            for (const Affix* a : AffixesOn(kOnStaff).prefixes)
                if (a->minLevel <= level && (!goodOnly_ || a->goodOnly)) candidates.AddWithChance(*a);
            if (!candidates.Empty()) TakePrefix(candidates[Pick(candidates.Size())]);
        }
        return true;
    }

    void Affixes(std::uint8_t on, int lowest, int highest) {
        bool prefix = random_.OneIn(4);
        bool suffix = !random_.OneIn(3);
        if (!prefix && !suffix) {
            if (random_.OneIn(2))
                prefix = true;
            else
                suffix = true;
        }
        bool goodOnly = goodOnly_;
        if (!goodOnly && !random_.OneIn(3)) goodOnly = true;
        Alignment alignment = Alignment::Any;
        const auto fits = [&](const Affix& a) {
            return a.minLevel >= lowest && a.minLevel <= highest && (!goodOnly || a.goodOnly);
        };
        const AffixesOfKind& affixes = AffixesOn(on);
        if (prefix) {
            // A staff without a spell takes no prefix that multiplies charges.
            Candidates candidates;
            for (const Affix* a : affixes.prefixes)
                if (fits(*a) && !(on == kOnStaff && a->effectCode == kChargesMultiply))
                    candidates.AddWithChance(*a);
            if (!candidates.Empty()) {
                const Affix& chosen = candidates[Pick(candidates.Size())];
                alignment = chosen.alignment;
                TakePrefix(chosen);
            }
        }
        if (suffix) {
            Candidates candidates;
            for (const Affix* a : affixes.suffixes)
                if (fits(*a) && !(alignment == Alignment::Good && a->alignment == Alignment::Evil) &&
                    !(alignment == Alignment::Evil && a->alignment == Alignment::Good))
                    candidates.Add(*a);
            if (!candidates.Empty()) {
                const Affix& chosen = candidates[Pick(candidates.Size())];
                design_.quality = ItemQuality::Magic;
                design_.suffix = &chosen;
                drawn_.suffixValue = Draw(chosen.minValue, chosen.maxValue);
            }
        }
    }

    // One of count, as the game picks among a list. The one state whose draw stays negative
    // would pick before the list's start, where the game reads what lies in memory there: the
    // first is taken, as the engine's own picks take it.
    std::size_t Pick(std::size_t count) {
        return static_cast<std::size_t>(std::max(0, random_.Below(static_cast<std::int32_t>(count))));
    }

    void TakePrefix(const Affix& a) {
        design_.quality = ItemQuality::Magic;
        design_.prefix = &a;
        if (a.effectCode == kDamageAndToHit) {
            random_.Skip(1);
            drawn_.prefixValue = random_.Between(a.minValue, a.maxValue);
            drawn_.prefixToHit = random_.Between(a.extraMin, a.extraMax);
        } else if (a.effectCode == kDamageAndToHitMinus) {
            drawn_.prefixValue = random_.Between(a.minValue, a.maxValue);
            drawn_.prefixToHit = random_.Between(a.extraMin, a.extraMax);
        } else {
            drawn_.prefixValue = Draw(a.minValue, a.maxValue);
        }
    }

    // Every power draws one value from its range, whether it uses it or not.
    int Draw(int lowest, int highest) { return random_.Between(lowest, highest); }

    // The spell a book or a staff gets: the game counts a drawn number of spells the level allows,
    // round and round the list; a game of one player passes over the party's spells.
    int WalkSpells(int level, bool book) {
        int left = random_.Below(kSpellCountDraw) + 1;
        int spell = 1;
        int chosen = 1;
        while (left > 0) {
            if (const Spell* s = FindSpell(spell)) {
                const std::optional<int> needs = book ? s->bookMinLevel : s->staffMinLevel;
                if (needs && level >= *needs) {
                    --left;
                    chosen = spell;
                }
            }
            ++spell;
            if (mode_ == GameMode::SinglePlayer && spell == kResurrect) spell = kTelekinesis;
            if (mode_ == GameMode::SinglePlayer && spell == kHealOther) spell = kBloodStar;
            if (spell == kSpellListEnd) spell = 1;
        }
        return chosen;
    }

public:
    const ItemDesign& Design() const { return design_; }

private:
    GameRandom random_;
    ItemOrigin origin_;
    const BaseItem* base_; // a shop's is chosen by the seed
    GameMode mode_;
    bool goodOnly_; // only affixes the game counts as good: the creation info's bit, every shop's
    ItemDesign design_;
    DrawnValues drawn_;
};

// A potion or a scroll lying on the dungeon's floor: the seed alone chooses which, whatever index
// the item keeps: mana or healing, one in three a scroll of Town Portal below the first level.
ItemBytes FloorUsefulItem(std::uint32_t seed, int level) {
    GameRandom random(seed);
    ItemDesign design;
    design.classCode = random.Below(2) == 0 ? kPotionOfMana : kPotionOfHealing;
    if (level > 1 && random.OneIn(3)) design.classCode = kScrollOfTownPortal;
    design.level = level;
    design.seed = seed;
    design.identified = false;
    DrawnValues drawn; // their armour, 0..0, is drawn and is 0
    ItemBytes record = MakeDrawnItem(design, drawn);
    ItemView item(record);
    item.Set(Field::ControlCode, level | kFloorUsefulBits);
    item.Set(Field::ItemGeneratorSeed, seed);
    return record;
}

// An item the witch or the healer always has: made as the table has it, whatever the seed.
bool AlwaysOnTheShelf(const ItemOrigin& origin, int classCode) {
    if (origin.source == ItemSource::Adria)
        return classCode == kPotionOfMana || classCode == kFullManaIndex || classCode == kScrollOfTownPortal;
    if (origin.source == ItemSource::Pepin)
        return classCode == kPotionOfHealing || classCode == kFullHealingIndex ||
               classCode == kResurrectScrollIndex;
    return false;
}

ItemBytes ShelfItem(const ItemSeed& from, const ItemOrigin& origin) {
    ItemDesign design;
    design.classCode = from.classCode;
    design.level = origin.level;
    design.seed = from.seed;
    ItemBytes record = MakeDrawnItem(design, {});
    ItemView item(record);
    item.Set(Field::ControlCode, from.createInfo);
    item.Set(Field::ItemGeneratorSeed, from.seed);
    return record;
}

// Why the generator makes nothing of a seed, as far as the numbers alone tell.
std::optional<NotGenerated> Refusal(const ItemSeed& from) {
    const std::optional<ItemOrigin> origin = OriginOf(from.createInfo);
    if (!origin) return NotGenerated::UnknownSource;
    if (!origin->FromSeed()) return NotGenerated::NotFromSeed;
    // Gold keeps its amount and an ear its hero's name, whatever their creation info says.
    if (from.classCode == kGoldIndex || from.classCode == kEarIndex) return NotGenerated::BaseNotFromSeed;
    if (origin->source == ItemSource::FloorUseful) return std::nullopt;
    const BaseItem* base = FindBase(from.classCode);
    if (!base || !base->Exists()) return NotGenerated::NoSuchBase;
    if (origin->FromTown()) {
        // A shop's seed chooses its base item; only what is always on a shelf keeps its own.
        if (AlwaysOnTheShelf(*origin, from.classCode)) return std::nullopt;
        if (base->miscCode == kMiscQuestUnique || base->kind == ItemKind::Quest)
            return NotGenerated::BaseNotFromSeed;
        return std::nullopt;
    }
    if (base->miscCode == kMiscQuestUnique || (base->drop != "regular" && base->drop != "double") ||
        base->kind == ItemKind::Gold || base->kind == ItemKind::Ear || base->kind == ItemKind::Quest)
        return NotGenerated::BaseNotFromSeed;
    return std::nullopt;
}

} // namespace

std::optional<NotGenerated> WhyNotGenerated(const ItemSeed& from) {
    if (auto why = Refusal(from)) return why;
    // A shop that sells nothing at the level, in either mode, never made the item.
    const ItemOrigin origin = *OriginOf(from.createInfo);
    if (origin.FromTown() && !GenerateItem(from, GameMode::SinglePlayer) &&
        !GenerateItem(from, GameMode::Multiplayer))
        return NotGenerated::NothingSoldAtLevel;
    return std::nullopt;
}

std::optional<GeneratedItem> GenerateWithDesign(const ItemSeed& from, GameMode mode) {
    if (Refusal(from)) return std::nullopt;
    const ItemOrigin origin = *OriginOf(from.createInfo);
    const auto plain = [](ItemBytes record) {
        GeneratedItem made{record, {}};
        made.design.classCode = static_cast<int>(ReadField(record, Field::ClassCode));
        return made;
    };
    if (origin.source == ItemSource::FloorUseful) return plain(FloorUsefulItem(from.seed, origin.level));
    if (origin.FromTown() && AlwaysOnTheShelf(origin, from.classCode)) return plain(ShelfItem(from, origin));
    Generator generator(from, origin, origin.FromTown() ? nullptr : FindBase(from.classCode), mode);
    const std::optional<ItemBytes> record =
        origin.FromTown() ? generator.MakeTown(from.createInfo) : generator.Make(from.createInfo);
    if (!record) return std::nullopt;
    return GeneratedItem{*record, generator.Design()};
}

std::optional<ItemBytes> GenerateItem(const ItemSeed& from, GameMode mode) {
    if (auto made = GenerateWithDesign(from, mode)) return made->record;
    return std::nullopt;
}

bool ShopSells(ItemSource shop, GameMode mode, const BaseItem& base) {
    switch (shop) {
    case ItemSource::Griswold:
        return Generator::SoldBySmith(base);
    case ItemSource::GriswoldPremium:
    case ItemSource::Wirt:
        return Generator::SoldAsPremium(base, mode);
    case ItemSource::Adria:
        return Generator::SoldByWitch(base, mode);
    case ItemSource::Pepin:
        return Generator::SoldByHealer(base, mode);
    default:
        return false;
    }
}

} // namespace qm
