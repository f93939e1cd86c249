// Making an item from the game's tables, field by field as the game writes it.
#include "items/game_items.h"

#include "items/item_origin.h"
#include "items/item_powers.h"

#include <algorithm>

namespace qm {

namespace {
// Indexed by the ItemQuality value, so the words must stay in the enum's order: Normal, Magic,
// Unique. QualityName and QualityNamed both rest on it.
constexpr std::string_view kQualityNames[] = {"normal", "magic", "unique"};
} // namespace

// The value indexes the table without a bounds check, so it must be one of the three enumerators.
std::string_view QualityName(ItemQuality quality) {
    return kQualityNames[static_cast<std::size_t>(quality)];
}

// The position of the matching word is the enum value: "Magic" matches entry 1 and gives
// ItemQuality::Magic.
std::optional<ItemQuality> QualityNamed(std::string_view word) {
    for (std::size_t i = 0; i < std::size(kQualityNames); ++i)
        if (SameTextIgnoringCase(kQualityNames[i], word)) return static_cast<ItemQuality>(i);
    return std::nullopt;
}

namespace {

// Spell levels are compared with half the item level, at least 1.
int SpellLevelRoom(int itemLevel) {
    // Level 9 gives 4 and level 1 gives 1, where the plain half would be 0 and shut out spells of
    // level 1.
    return std::max(1, itemLevel / 2);
}
// The inverse of SpellLevelRoom: the least item level whose half reaches the spell level. Spell
// level 4 needs item level 8, since 7 / 2 is only 3; spell level 1 is open from item level 1
// because of the floor there.
int LevelForSpellLevel(int spellLevel) {
    return spellLevel <= 1 ? 1 : 2 * spellLevel;
}

bool IsStaff(const BaseItem& base) {
    return base.kind == ItemKind::Staff;
}
bool IsBook(const BaseItem& base) {
    return base.kind == ItemKind::Book;
}
bool IsJewelry(const BaseItem& base) {
    return base.kind == ItemKind::Ring || base.kind == ItemKind::Amulet;
}
bool ChargedStaff(const BaseItem& base, const ItemDesign& d) {
    return IsChargedStaff(base, d.spell);
}

// Every other drop word, "never" among them, keeps a base out of MakeableBases and keeps its
// quality level out of LowestLevelFor.
bool DropsAtRandom(const BaseItem& base) {
    return base.drop == "regular" || base.drop == "double";
}

// Wirt, the only seller of affixes above the drop levels, sells no staves.
bool AboveDropLevels(const Affix* a) {
    // A null affix counts as not above, so callers pass an empty prefix or suffix unchecked. The
    // bound is strict: level 34 still drops, 35 does not.
    return a && a->minLevel > kHighestDropLevel;
}

// What a roll's value is for: the order of RollsOf.
enum class RollFor : std::uint8_t { Armor, Charges, PrefixValue, PrefixToHit, SuffixValue, UniquePower };

// A roll together with the place its value belongs. RollsOf hands out only the roll; MakeGameItem
// uses what and power to put the value back.
struct PlannedRoll {
    RollFor what;
    int power = 0; // the unique power's index
    Roll roll;
};

// An effect without an entry among the powers is shown by its own word, so a label is still made
// for it.
std::string Meaning(const std::string& effect) {
    const Power* p = FindPower(effect);
    return p ? p->meaning : effect;
}

// An affix as it reads in the item's name: "King's", "of haste".
std::string Word(const Affix& a) {
    return a.prefix ? a.name : "of " + a.name;
}

// Lists the values the design leaves open, in a fixed order. RollsOf and MakeGameItem both call
// this, so values[i] means the same roll in each as long as the design is unchanged in between;
// adding or reordering a push moves the meaning of every later value. Apart from a staff's
// charges, a range with a single value gets no entry.
std::vector<PlannedRoll> PlanRolls(const ItemDesign& d) {
    std::vector<PlannedRoll> rolls;
    const BaseItem* base = FindBase(d.classCode);
    if (!base) return rolls;
    // A unique with an "armor_set" power fixes the armor itself, so the base's armor range is not
    // asked for.
    const bool armorFixed =
        d.unique && std::any_of(d.unique->powers.begin(), d.unique->powers.end(), [](const auto& p) {
            return p.effect == "armor_set";
        });
    if (base->minArmor < base->maxArmor && !armorFixed)
        rolls.push_back({RollFor::Armor, 0, {Say(MessageId::RollArmor), base->minArmor, base->maxArmor}});
    // Charges get an entry even when their least and most are equal, unlike the other rolls here.
    if (ChargedStaff(*base, d))
        if (const Spell* s = FindSpell(d.spell))
            rolls.push_back(
                {RollFor::Charges,
                 0,
                 {Say(MessageId::RollCharges, {Value(s->name)}), s->staffMinCharges, s->staffMaxCharges}}
            );
    // Adds up to two rolls for one affix: its value and, where the extra range is open, its
    // to-hit. An affix whose power is not rolled adds neither, whatever its ranges say.
    const auto affixRolls = [&](const Affix* a, RollFor value, RollFor toHit) {
        if (!a || !PowerIsRolled(a->effect)) return;
        if (a->minValue < a->maxValue)
            rolls.push_back(
                {value,
                 0,
                 {Say(MessageId::RollOfAffix, {Value(Word(*a)), Value(Meaning(a->effect))}), a->minValue,
                  a->maxValue}}
            );
        if (a->extraMin < a->extraMax)
            rolls.push_back(
                {toHit, 0, {Say(MessageId::RollToHitOfAffix, {Value(Word(*a))}), a->extraMin, a->extraMax}}
            );
    };
    // Affix pointers count only in a magic design and the unique pointer's powers only in a unique
    // one; leftovers from another quality add no rolls.
    if (d.quality == ItemQuality::Magic) {
        affixRolls(d.prefix, RollFor::PrefixValue, RollFor::PrefixToHit);
        affixRolls(d.suffix, RollFor::SuffixValue, RollFor::SuffixValue);
    }
    if (d.quality == ItemQuality::Unique && d.unique)
        for (std::size_t i = 0; i < d.unique->powers.size(); ++i) {
            const UniquePower& p = d.unique->powers[i];
            // The roll keeps the power's index i, not its place in the plan, because powers with a
            // fixed value are skipped. If only the third power is open, its roll is the first of
            // the powers but carries index 2.
            if (PowerIsRolled(p.effect) && p.min < p.max)
                rolls.push_back(
                    {RollFor::UniquePower, static_cast<int>(i), {Value(Meaning(p.effect)), p.min, p.max}}
                );
        }
    return rolls;
}

// Price of an affix at drawn value v, moving from minPrice to maxPrice as v moves through its
// range.
int AffixPrice(const Affix& a, int v) {
    // Equal values would make the division below divide by zero; equal prices need no scaling.
    if (a.minValue == a.maxValue || a.minPrice == a.maxPrice) return a.minPrice;
    // The share is a whole percentage, cut down before it is used, and the second division cuts
    // again. With values 1 to 4, prices 100 to 250 and v = 2, the share is 33 and the price 100 +
    // 150 * 33 / 100 = 149. Merging the two divisions would change prices.
    const int share = 100 * (v - a.minValue) / (a.maxValue - a.minValue);
    return a.minPrice + (a.maxPrice - a.minPrice) * share / 100;
}

} // namespace

// The pointers lead into the item tables, not to copies; DesignProblem relies on this when it
// looks for a base by address.
std::vector<const BaseItem*> MakeableBases() {
    std::vector<const BaseItem*> bases;
    for (const BaseItem& b : ItemTables().bases)
        if (b.Exists() && DropsAtRandom(b) && b.kind != ItemKind::Gold && b.gameName != "Scroll of None")
            bases.push_back(&b);
    return bases;
}

// Only Good against Evil is refused, whichever side each is on. An affix with any other alignment
// goes with everything.
bool AffixesCombine(const Affix& prefix, const Affix& suffix) {
    return !(prefix.alignment == Alignment::Good && suffix.alignment == Alignment::Evil) &&
           !(prefix.alignment == Alignment::Evil && suffix.alignment == Alignment::Good);
}

namespace {

// The affix of the design that the game would not give it at that level, or null.
const Affix* AffixOutsideWindow(const ItemDesign& d, int level) {
    // Returns the first offender, the prefix before the suffix, so that DesignProblem can name it.
    if (d.quality != ItemQuality::Magic) return nullptr;
    const BaseItem* base = FindBase(d.classCode);
    const bool staffSpell = base && ChargedStaff(*base, d);
    // One window serves both affixes: a prefix above the drop levels makes the whole item Wirt's,
    // and the suffix must then fit Wirt's window too.
    const LevelSpan window = AffixLevelWindow(level, SoldByWirt(d));
    for (const Affix* a : {d.prefix, d.suffix}) {
        if (!a) continue;
        // The staff roll takes any staff prefix up to the level.
        const int lowest = staffSpell && a->prefix ? 0 : window.lowest;
        // The upper bound holds for a charged staff's prefix as well; only the lower one is
        // lifted.
        if (a->minLevel < lowest || a->minLevel > window.highest) return a;
    }
    return nullptr;
}

// Whether some item level the game gives the base lets it carry both affixes (either may be
// null) through the ordinary roll.
bool SomeLevelTakes(const BaseItem& base, const Affix* prefix, const Affix* suffix) {
    // The trial design has no spell, so a staff is judged by the ordinary window and not by the
    // looser rule for charged staves.
    ItemDesign d;
    d.classCode = base.classCode;
    d.quality = ItemQuality::Magic;
    d.prefix = prefix;
    d.suffix = suffix;
    const int level = LowestLevelFor(d);
    // LowestLevelFor returns a level even when none fits, so the window is tested again here. A
    // base of quality level 30 starts with the window 15 to 30, and the lower end does not fall as
    // the level rises; a prefix of level 5 therefore fits at no level.
    return level <= HighestSourceLevel(SoldByWirt(d)) && !AffixOutsideWindow(d, level);
}

} // namespace

std::vector<const Affix*> AllowedPrefixes(const BaseItem& base, int level, bool staffSpell) {
    std::vector<const Affix*> found;
    const std::uint8_t cls = base.AffixClassBit();
    // A base with no affix class takes no affixes, and neither does a staff that has a spell of
    // its own.
    if (cls == 0 || (IsStaff(base) && base.spell != 0)) return found;
    for (const Affix& a : ItemTables().affixes) {
        // The affix must be a prefix, share the base's class bit and be within reach of the level.
        // An affix above the drop levels is measured by Wirt's rule, so one of level 41 is listed
        // from item level 21.
        if (!a.prefix || !(a.allowedOn & cls) || LowestLevelCarrying(a, AboveDropLevels(&a)) > level)
            continue;
        if (IsStaff(base) && AboveDropLevels(&a)) continue;
        // More charges only for a staff that has a spell; such a staff takes no other prefix
        // through the ordinary roll, but the game's staff roll offers every staff prefix.
        if (a.effect == "charges_multiply" && !staffSpell) continue;
        // The staff roll takes a prefix of any level up to the item's.
        if (!staffSpell && !SomeLevelTakes(base, &a, nullptr)) continue;
        found.push_back(&a);
    }
    return found;
}

// The prefix may be null. When given, it must combine with the suffix by alignment, and one item
// level must suit both, since two affixes that each fit alone can lie too far apart for a single
// window.
std::vector<const Affix*>
AllowedSuffixes(const BaseItem& base, int level, bool staffSpell, const Affix* prefix) {
    std::vector<const Affix*> found;
    const std::uint8_t cls = base.AffixClassBit();
    // A staff with a spell, chosen or its own, gets no suffix at all.
    if (cls == 0 || staffSpell || (IsStaff(base) && base.spell != 0)) return found;
    for (const Affix& a : ItemTables().affixes)
        if (!a.prefix && (a.allowedOn & cls) && LowestLevelCarrying(a, AboveDropLevels(&a)) <= level &&
            (!prefix || AffixesCombine(*prefix, a)) && !(IsStaff(base) && AboveDropLevels(&a)) &&
            SomeLevelTakes(base, prefix, &a))
            found.push_back(&a);
    return found;
}

// A unique needs only to be at or below the level; there is no lower bound as there is for
// affixes.
std::vector<const UniqueItem*> AllowedUniques(const BaseItem& base, int level) {
    std::vector<const UniqueItem*> found;
    for (const UniqueItem& u : ItemTables().uniques)
        if (u.minLevel <= level &&
            std::find(u.classCodes.begin(), u.classCodes.end(), base.classCode) != u.classCodes.end())
            found.push_back(&u);
    return found;
}

bool TakesChosenSpell(const BaseItem& base) {
    return base.kind == ItemKind::Book || (base.kind == ItemKind::Staff && base.spell == 0);
}

bool IsChargedStaff(const BaseItem& base, int spell) {
    return base.kind == ItemKind::Staff && base.spell == 0 && spell != 0;
}

// Empty for a base that takes no chosen spell.
std::vector<const Spell*> AllowedSpells(const BaseItem& base, int level) {
    std::vector<const Spell*> found;
    if (!TakesChosenSpell(base)) return found;
    for (const Spell& s : ItemTables().spells) {
        const auto& minLevel = IsBook(base) ? s.bookMinLevel : s.staffMinLevel;
        // A spell without a minimum level for this kind of item is left out, as is spell number 0.
        // At item level 9 the room is 4, so a spell of level 4 is listed and one of level 5 is
        // not.
        if (s.number != 0 && minLevel && *minLevel <= SpellLevelRoom(level)) found.push_back(&s);
    }
    return found;
}

// A drop of level 30 takes affix levels 15 to 30, one of level 60 takes 25 to 60. From Wirt, level
// 10 gives 10 to 20 and level 40 gives 25 to 80.
LevelSpan AffixLevelWindow(int itemLevel, bool soldByWirt) {
    constexpr int kLowestCap = 25;
    if (soldByWirt) return {std::min(itemLevel, kLowestCap), 2 * itemLevel};
    return {std::min(itemLevel / 2, kLowestCap), itemLevel};
}

// Rounding up matters for odd levels: an affix of level 41 needs 21, because twice 20 reaches only
// 40.
int LowestLevelCarrying(const Affix& affix, bool soldByWirt) {
    // Wirt's items take affixes up to twice their level.
    return soldByWirt ? (affix.minLevel + 1) / 2 : affix.minLevel;
}

int HighestSourceLevel(bool soldByWirt) {
    return soldByWirt ? kHighestWirtLevel : kHighestDropLevel;
}

int MagicRollLevel(const ItemDesign& d) {
    return d.level + (d.uniqueMonsterDrop ? 4 : 0);
}

// One affix above the drop levels is enough, and only in a magic design.
bool SoldByWirt(const ItemDesign& d) {
    return d.quality == ItemQuality::Magic && (AboveDropLevels(d.prefix) || AboveDropLevels(d.suffix));
}

// Starts at 1 and lets each choice raise the level: the base, the affixes, the unique, the spell.
// The result alone does not prove that the design can be made; callers still check the source's
// highest level and the window.
int LowestLevelFor(const ItemDesign& d) {
    int level = 1;
    const BaseItem* base = FindBase(d.classCode);
    if (base && DropsAtRandom(*base)) level = std::max(level, base->qualityLevel);
    const bool wirt = SoldByWirt(d);
    if (d.quality == ItemQuality::Magic) {
        for (const Affix* a : {d.prefix, d.suffix})
            if (a) level = std::max(level, LowestLevelCarrying(*a, wirt));
        // Takes the first level, up to the source's highest, at which both affixes fit. If there
        // is none, the level found so far stays, and AffixOutsideWindow still reports the misfit
        // there.
        for (int l = level; l <= HighestSourceLevel(wirt); ++l)
            if (!AffixOutsideWindow(d, l)) {
                level = l;
                break;
            }
    }
    if (d.quality == ItemQuality::Unique && d.unique) level = std::max(level, d.unique->minLevel);
    if (const Spell* s = FindSpell(d.spell); s && base) {
        // Spell level 10 asks for item level 20. A spell with no minimum for this kind of item
        // raises nothing.
        const auto& minLevel = IsBook(*base) ? s->bookMinLevel : s->staffMinLevel;
        if (minLevel) level = std::max(level, LevelForSpellLevel(*minLevel));
    }
    return std::min(level, kHighestItemLevel);
}

bool SlotHolds(const SlotRef& slot, const BaseItem& base) {
    switch (slot.kind) {
    case SlotKind::Inventory:
        return true;
    case SlotKind::Belt:
        return base.slot == "belt_usable";
    case SlotKind::Body:
        // Body slots are decided by the second switch, after this one.
        break;
    }
    // How the game wears the item, by its Placement code.
    constexpr int kBody = 3, kHead = 4, kFinger = 5, kNeck = 6;
    // Slot numbers count from 1, BodySlot values from 0.
    switch (static_cast<BodySlot>(slot.number - 1)) {
    case BodySlot::Helm:
        return base.placement == kHead;
    case BodySlot::LeftRing:
    case BodySlot::RightRing:
        return base.placement == kFinger;
    case BodySlot::Amulet:
        return base.placement == kNeck;
    case BodySlot::Weapon:
    case BodySlot::Shield:
        return base.placement == kOneHanded || base.placement == kTwoHanded;
    case BodySlot::Armor:
        return base.placement == kBody;
    }
    // Reached when the slot number names none of the body slots above.
    return false;
}

// Works by trying SlotHolds on each slot in AllSlots order, which is also the order the places are
// named in.
std::vector<SlotRef> SlotsHolding(const BaseItem& base) {
    std::vector<SlotRef> slots;
    for (const SlotRef& slot : AllSlots()) {
        // The inventory takes everything, so it says nothing about the base; PlacesHolding adds it
        // itself.
        if (slot.kind == SlotKind::Inventory || !SlotHolds(slot, base)) continue;
        // The belt's eight slots are one place.
        if (slot.kind == SlotKind::Belt && !slots.empty() && slots.back().kind == SlotKind::Belt) continue;
        slots.push_back(slot);
    }
    return slots;
}

std::string ShownBaseName(const BaseItem& base) {
    return base.kind == ItemKind::Ear ? std::string("Ear of player") : base.gameName;
}

// The list has at least one entry, since the inventory is added last whatever the slots gave.
Message PlacesHolding(const BaseItem& base) {
    Message places = Say(MessageId::List);
    for (const SlotRef& s : SlotsHolding(base))
        places.args.push_back(s.kind == SlotKind::Belt ? Say(MessageId::TheBelt) : SlotTitle(s));
    places.args.push_back(Say(MessageId::TheInventory));
    return places;
}

std::optional<Message> SlotProblem(const SlotRef& slot, const BaseItem& base) {
    if (SlotHolds(slot, base)) return std::nullopt;
    return Say(MessageId::SlotHoldsNot, {SlotTitle(slot), Value(ShownBaseName(base)), PlacesHolding(base)});
}

namespace {
constexpr int kUniqueBaseCode = 27; // MagicalItem of the bases that carry a quest unique
bool QuestBase(const BaseItem& base) {
    return base.kind == ItemKind::Quest || base.miscCode == kUniqueBaseCode;
}
} // namespace

// A base that may drop, or that does not exist in the game, gives no reason.
std::optional<Message> WhyNotOffered(const BaseItem& base) {
    if (base.drop != "never" || !base.Exists()) return std::nullopt;
    return Say(
        QuestBase(base) ? MessageId::QuestItemOnly : MessageId::StartingItemOnly, {Value(base.gameName)}
    );
}

// A single base that may drop is enough for the unique to be offered. Codes without a base are
// passed over, so a unique with only such codes is reported as a quest item.
std::optional<Message> WhyNotOffered(const UniqueItem& unique) {
    for (int code : unique.classCodes)
        if (const BaseItem* base = FindBase(code); base && base->drop != "never") return std::nullopt;
    return Say(MessageId::QuestItemOnly, {Value(unique.gameName)});
}

// The result is sorted, without duplicates and, for a spell that asks for magic, ends with 255. A
// spell that asks for none gives an empty list.
std::vector<int> RaisedBookRequirements(const Spell& spell) {
    constexpr int kHighestRequirement = 255;
    std::vector<int> out;
    if (spell.reqMagic <= 0) return out;
    // Raised a fifth at a time, each step rounded down; and the same fifths compounded before
    // rounding, which the game's own sellers show as well (70: 84, 100, 120, 144 or 145, ...).
    for (int step = spell.reqMagic; step < kHighestRequirement; step += step / 5) {
        out.push_back(step);
        // Below 5 a fifth rounds to 0 and the step would stay the same, so the loop would not end.
        if (step / 5 == 0) break;
    }
    // The second series keeps the exact fraction and rounds only when a value is listed. From 70
    // it gives 70, 84, 100, 120, 145, 174, 209, 250, where the first gives 70, 84, 100, 120, 144,
    // 172, 206, 247.
    std::int64_t numerator = spell.reqMagic, denominator = 1;
    while (numerator / denominator < kHighestRequirement) {
        out.push_back(static_cast<int>(numerator / denominator));
        numerator *= 6;
        denominator *= 5;
    }
    // Both loops stop below the highest requirement, so it is added by hand. Sorting must come
    // before std::unique, which removes only neighbouring duplicates.
    out.push_back(kHighestRequirement);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Returns the first problem found, so the order decides what the user reads. The base comes first
// because everything later dereferences it.
std::optional<Message> DesignProblem(const ItemDesign& d) {
    const BaseItem* base = FindBase(d.classCode);
    const auto bases = MakeableBases();
    const auto say = [](MessageId id, std::vector<Message> args = {}) { return Say(id, std::move(args)); };
    if (!base || std::find(bases.begin(), bases.end(), base) == bases.end())
        return say(MessageId::NotMadeHere, {Value(std::to_string(d.classCode))});
    if (d.level < 1 || d.level > kHighestItemLevel) return say(MessageId::LevelOutOfRange);
    // Must follow the base and range checks. Level 10 with a prefix of level 15 is refused here,
    // with 15 as the level needed.
    if (d.level < LowestLevelFor(d))
        return say(MessageId::ChoicesNeedLevel, {Value(std::to_string(LowestLevelFor(d)))});
    // Any design without an affix above the drop levels stops at 34, normal and unique ones
    // included; with such an affix the limit is 50.
    if (d.level > HighestSourceLevel(SoldByWirt(d)))
        return say(MessageId::LevelNoSourceMakes, {Value(std::to_string(HighestSourceLevel(SoldByWirt(d))))});
    const Message baseName = Value(base->gameName);
    const bool staffSpell = ChargedStaff(*base, d);
    // A book without a spell is refused here, because AllowedSpells leaves out number 0. A staff
    // without a spell goes to the other branch and passes.
    if (IsBook(*base) || staffSpell) {
        const auto spells = AllowedSpells(*base, d.level);
        if (std::none_of(spells.begin(), spells.end(), [&](const Spell* s) { return s->number == d.spell; }))
            return say(MessageId::NoSuchSpellOn, {baseName});
    } else if (d.spell != 0 && d.spell != base->spell) {
        return say(MessageId::NoChosenSpell, {baseName});
    }
    if (IsBook(*base) && d.quality != ItemQuality::Normal) return say(MessageId::BooksAreNormal);
    switch (d.quality) {
    // Affix and unique pointers must be cleared for a normal item; a staff with a chosen spell
    // counts as magic even without affixes.
    case ItemQuality::Normal:
        if (d.prefix || d.suffix || d.unique) return say(MessageId::NormalHasNoPowers);
        if (staffSpell) return say(MessageId::StaffWithSpellIsMagic);
        if (IsJewelry(*base)) return say(MessageId::JewelryNeedsPowers);
        return std::nullopt;
    case ItemQuality::Magic: {
        if (d.unique) return say(MessageId::MagicHasNoUnique);
        // The spell alone makes a staff magic, so a charged staff needs no affix.
        if (!d.prefix && !d.suffix && !staffSpell) return say(MessageId::MagicNeedsAffix);
        const auto prefixes = AllowedPrefixes(*base, d.level, staffSpell);
        // The search compares addresses, so the prefix must point into the item tables; an equal
        // copy would be refused. The same goes for the suffix and the unique below.
        if (d.prefix && std::find(prefixes.begin(), prefixes.end(), d.prefix) == prefixes.end())
            return say(MessageId::PrefixNeverOn, {Value(d.prefix->name), baseName});
        // Asked before the suffix list, so that an affix of the wrong level is answered with the
        // window's numbers and not with a general refusal.
        if (const Affix* a = AffixOutsideWindow(d, d.level)) {
            const LevelSpan window = AffixLevelWindow(d.level, SoldByWirt(d));
            return say(
                MessageId::AffixOutsideWindow,
                {Value(a->prefix ? a->name : "of " + a->name), Value(std::to_string(a->minLevel)),
                 Value(std::to_string(d.level)), Value(std::to_string(window.lowest)),
                 Value(std::to_string(window.highest))}
            );
        }
        // The list depends on the chosen prefix, hence the two messages: with a prefix set, the
        // suffix may be fine on the base but not beside that prefix.
        const auto suffixes = AllowedSuffixes(*base, d.level, staffSpell, d.prefix);
        if (d.suffix && std::find(suffixes.begin(), suffixes.end(), d.suffix) == suffixes.end())
            return d.prefix ? say(MessageId::SuffixNeverOnWith,
                                  {Value(d.suffix->name), baseName, Value(d.prefix->name)})
                            : say(MessageId::SuffixNeverOn, {Value(d.suffix->name), baseName});
        return std::nullopt;
    }
    case ItemQuality::Unique: {
        if (d.prefix || d.suffix) return say(MessageId::UniqueHasNoAffixes);
        // A staff's charges, requirement and price would follow a chosen spell.
        if (d.spell != 0 && d.spell != base->spell) return say(MessageId::UniqueTakesNoSpell);
        if (!d.unique) return say(MessageId::ChooseTheUnique);
        const auto uniques = AllowedUniques(*base, d.level);
        if (std::find(uniques.begin(), uniques.end(), d.unique) == uniques.end())
            return say(MessageId::UniqueNeverOn, {Value(d.unique->gameName), baseName});
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// Drops what each roll is for, so callers must give the values back in exactly this order.
std::vector<Roll> RollsOf(const ItemDesign& design) {
    std::vector<Roll> rolls;
    for (auto& planned : PlanRolls(design)) rolls.push_back(std::move(planned.roll));
    return rolls;
}

// Sums both affixes' multipliers and prices before applying them to the base value; a null affix
// adds nothing to either.
int MagicItemPrice(
    int baseValue, const Affix* prefix, int prefixValue, const Affix* suffix, int suffixValue
) {
    int multiplier = 0, added = 0;
    if (prefix) {
        multiplier += prefix->valueMultiplier;
        added += AffixPrice(*prefix, prefixValue);
    }
    if (suffix) {
        multiplier += suffix->valueMultiplier;
        added += AffixPrice(*suffix, suffixValue);
    }
    // A positive sum multiplies the base value: multiplier 3, added 200 and base 100 give 500. A
    // negative one divides it and so lowers the price: multiplier -2, added 30 and base 100 give
    // 30 - 50 = -20, which becomes 1. At zero the base value drops out and only the affix prices
    // remain.
    int value = multiplier > 0   ? added + multiplier * baseValue
                : multiplier < 0 ? added + baseValue / multiplier
                                 : added;
    return value <= 0 ? 1 : value;
}

// A book's spell name follows the base name with nothing between them, while a staff's is joined
// by " of ". An unknown base gives an empty name.
std::string UnidentifiedName(const ItemDesign& d) {
    const BaseItem* base = FindBase(d.classCode);
    if (!base) return {};
    const Spell* spell = FindSpell(d.spell);
    if (IsBook(*base) && spell) return base->gameName + spell->name;
    if (ChargedStaff(*base, d) && spell) return base->gameName + " of " + spell->name;
    return base->gameName;
}

// Builds on the unidentified name: prefix "King's", base "Sword" and suffix "haste" give "King's
// Sword of haste". A unique's name replaces it altogether.
std::string IdentifiedName(const ItemDesign& d) {
    if (d.quality == ItemQuality::Unique && d.unique) return d.unique->gameName;
    std::string name = UnidentifiedName(d);
    if (d.quality != ItemQuality::Magic) return name;
    if (d.prefix) name = d.prefix->name + " " + name;
    if (d.suffix) name += " of " + d.suffix->name;
    return name;
}

// Gives one value per roll, in the same order. draw is called only for Random, once per roll.
std::vector<int> ChosenRolls(
    const std::vector<Roll>& rolls, RollChoice choice, const std::function<std::uint32_t(std::uint32_t)>& draw
) {
    std::vector<int> values;
    values.reserve(rolls.size());
    for (const Roll& r : rolls) {
        switch (choice) {
        case RollChoice::Min:
            values.push_back(r.min);
            break;
        case RollChoice::Max:
            values.push_back(r.max);
            break;
        case RollChoice::Mid:
            // Halving the width, not the sum, keeps the result at or above the minimum: 3 to 6
            // gives 3 + 3 / 2 = 4.
            values.push_back(r.min + (r.max - r.min) / 2);
            break;
        case RollChoice::Random:
            // The width plus 1 lets the maximum come up too: for 3 to 6, draw(4) gives 0 to 3.
            values.push_back(r.min + static_cast<int>(draw(static_cast<std::uint32_t>(r.max - r.min) + 1)));
            break;
        }
    }
    return values;
}

// Fills DrawnValues from the plain list and leaves the writing to MakeDrawnItem.
ItemBytes MakeGameItem(const ItemDesign& d, const std::vector<int>& values) {
    const BaseItem* base = FindBase(d.classCode);
    if (!base) return ItemBytes{};
    // A value the design draws takes its place in values, brought into its range (a missing one
    // is its range's highest); the others are their ranges' lowest.
    DrawnValues drawn;
    // Values that get no roll must be set beforehand, as the plan lists only the open ones: a base
    // with a single armor value keeps it from here.
    drawn.armor = base->minArmor;
    if (const Spell* s = FindSpell(d.spell)) drawn.charges = s->staffMinCharges;
    if (d.prefix) {
        drawn.prefixValue = d.prefix->minValue;
        drawn.prefixToHit = d.prefix->extraMin;
    }
    if (d.suffix) drawn.suffixValue = d.suffix->minValue;
    // Gives every power a place before the loop below writes into uniquePowers by index.
    if (d.unique)
        for (const UniquePower& p : d.unique->powers) drawn.uniquePowers.push_back(p.min);
    const auto plan = PlanRolls(d);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Roll& r = plan[i].roll;
        // For a range of 5 to 10, a value of 12 becomes 10 and a missing one becomes 10 as well.
        // Values beyond the plan's end are ignored.
        const int v = std::clamp(i < values.size() ? values[i] : r.max, r.min, r.max);
        switch (plan[i].what) {
        case RollFor::Armor:
            drawn.armor = v;
            break;
        case RollFor::Charges:
            drawn.charges = v;
            break;
        case RollFor::PrefixValue:
            drawn.prefixValue = v;
            break;
        case RollFor::PrefixToHit:
            drawn.prefixToHit = v;
            break;
        case RollFor::SuffixValue:
            drawn.suffixValue = v;
            break;
        case RollFor::UniquePower:
            drawn.uniquePowers[static_cast<std::size_t>(plan[i].power)] = v;
            break;
        }
    }
    return MakeDrawnItem(d, drawn);
}

// Writes in layers: the base's fields, then the spell, then the affix or unique powers, then the
// names. The powers change the item in place, so what they work on must already be written.
ItemBytes MakeDrawnItem(const ItemDesign& d, const DrawnValues& drawn) {
    // All bytes start at zero, so a field not set below stays 0, such as the Format of a normal
    // item. For an unknown base the zeros are the whole result.
    ItemBytes bytes{};
    const BaseItem* base = FindBase(d.classCode);
    if (!base) return bytes;
    ItemView item(bytes);

    const Spell* spell = FindSpell(d.spell);
    const bool staffSpell = ChargedStaff(*base, d);
    // A unique stores its own code as the seed, so the design's seed has no effect on it.
    item.Set(
        Field::ItemGeneratorSeed, d.quality == ItemQuality::Unique && d.unique ? d.unique->code : d.seed
    );
    const bool soldByWirt =
        d.quality == ItemQuality::Magic && (AboveDropLevels(d.prefix) || AboveDropLevels(d.suffix));
    // Packs the item level and the origin into one field; the mask keeps the level out of the bits
    // beside it.
    item.Set(
        Field::ControlCode, (d.level & kCreateInfoLevel) |
                                (d.quality == ItemQuality::Unique ? kUniqueBit : 0) |
                                (soldByWirt ? kWirtBit : 0)
    );
    item.Set(Field::ItemUseClass, base->itemType);
    item.Set(Field::Identified, d.identified ? 1 : 0);
    item.Set(Field::Placement, base->placement);
    item.Set(Field::ShowStats, base->showStats);
    item.Set(Field::Graphic, base->picture);
    item.Set(Field::MinDamage, base->minDamage);
    item.Set(Field::MaxDamage, base->maxDamage);
    item.Set(Field::ArmorClass, drawn.armor);
    item.Set(Field::MagicalItem, base->miscCode);
    item.Set(Field::CurrentDurability, base->durability);
    item.Set(Field::MaxDurability, base->durability);
    item.Set(Field::ReqStrength, base->reqStrength);
    item.Set(Field::ReqMagic, base->reqMagic);
    item.Set(Field::ReqDexterity, base->reqDexterity);
    item.Set(Field::Usable, 1);
    item.Set(Field::ClassCode, base->classCode);
    // Both effect bytes start at 0xFF and keep it when the item has no such affix; the magic
    // branch below overwrites them.
    bytes[kPrefixEffectOffset] = 0xFF;
    bytes[kSuffixEffectOffset] = 0xFF;
    if (!base->special.empty()) ApplyPower(item, base->special, 0, 0, 0);

    // Follows the spell and is the value every later price starts from: a book takes the spell's
    // price instead, a charged staff adds to the base's.
    int baseValue = base->baseValue;
    if (IsBook(*base) && spell) {
        item.Set(Field::Spell, spell->number);
        item.Set(Field::ReqMagic, spell->reqMagic);
        baseValue = spell->bookValue;
        // Books show their school: magic, fire or lightning.
        item.Set(Field::Graphic, spell->school == "fire" ? 87 : spell->school == "lightning" ? 88 : 86);
    } else if (base->spell != 0) {
        item.Set(Field::Spell, base->spell);
        if (IsStaff(*base)) {
            // The starting staff of the sorcerer.
            item.Set(Field::CurrentCharges, 40);
            item.Set(Field::MaxCharges, 40);
        }
    } else if (staffSpell && spell) {
        // The charges must be in the item before the prefix is applied, which may multiply them.
        // The price below uses the drawn number, before any such multiplying.
        const int charges = drawn.charges;
        item.Set(Field::Spell, spell->number);
        item.Set(Field::CurrentCharges, charges);
        item.Set(Field::MaxCharges, charges);
        // The staff asks for the higher of its own requirement and the spell's, whereas a book
        // takes the spell's alone.
        item.Set(Field::ReqMagic, std::max(base->reqMagic, spell->reqMagic));
        // The product comes before the division so that less is lost to rounding: 20 charges at
        // 200 each add 20 * 200 / 5 = 800.
        baseValue += charges * spell->staffChargeValue / 5;
    }
    // The original price stays at this value; the final one is replaced below when there are
    // affixes or a unique.
    item.Set(Field::OriginalItemGold, baseValue);
    item.Set(Field::FinalItemGold, baseValue);

    if (d.quality == ItemQuality::Magic) {
        item.Set(Field::Format, 1);
        int prefixValue = 0, suffixValue = 0;
        if (d.prefix) {
            prefixValue = drawn.prefixValue;
            ApplyPower(
                item, d.prefix->effect, d.prefix->minValue, d.prefix->maxValue, prefixValue, drawn.prefixToHit
            );
            bytes[kPrefixEffectOffset] = static_cast<std::uint8_t>(d.prefix->effectCode);
        }
        if (d.suffix) {
            suffixValue = drawn.suffixValue;
            ApplyPower(item, d.suffix->effect, d.suffix->minValue, d.suffix->maxValue, suffixValue);
            bytes[kSuffixEffectOffset] = static_cast<std::uint8_t>(d.suffix->effectCode);
        }
        // A charged staff without affixes must skip this: with no affix MagicItemPrice adds up to
        // 0 and returns 1, which would wipe out the staff's price.
        if (d.prefix || d.suffix)
            item.Set(
                Field::FinalItemGold, MagicItemPrice(baseValue, d.prefix, prefixValue, d.suffix, suffixValue)
            );
    } else if (d.quality == ItemQuality::Unique && d.unique) {
        item.Set(Field::Format, 2);
        for (std::size_t i = 0; i < d.unique->powers.size(); ++i) {
            const UniquePower& p = d.unique->powers[i];
            // A power without a drawn value gets its least, so a short uniquePowers list is not
            // read past its end.
            ApplyPower(
                item, p.effect, p.min, p.max, i < drawn.uniquePowers.size() ? drawn.uniquePowers[i] : p.min
            );
        }
        // The unique's price comes from its table entry, whatever its powers drew.
        item.Set(Field::FinalItemGold, d.unique->value);
        item.Set(Field::UniqueItemWindow, d.unique->code);
    }
    // Both names are stored whether or not the item is identified.
    StoreItemName(item.Name(Field::OriginalItemName), UnidentifiedName(d));
    StoreItemName(item.Name(Field::FinalItemName), IdentifiedName(d));
    return bytes;
}

} // namespace qm
