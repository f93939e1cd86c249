#include "items/seed_search.h"

#include <algorithm>

namespace qm {

namespace {

// The levels of the affixes a source gives an item of a level, as the generator draws them;
// nothing for a source that gives no powers.
std::optional<LevelSpan> PowerLevels(ItemSource source, int level, bool staff) {
    int lowest = 0, highest = 0;
    switch (source) {
    case ItemSource::Dungeon:
        highest = level;
        break;
    case ItemSource::UniqueMonster:
        highest = level + 4;
        break;
    case ItemSource::GriswoldPremium:
        highest = level;
        break;
    case ItemSource::Wirt:
    case ItemSource::Adria:
        lowest = std::min(level, 25);
        highest = 2 * level;
        break;
    default:
        return std::nullopt;
    }
    if (source != ItemSource::Wirt && source != ItemSource::Adria) lowest = std::min(highest / 2, 25);
    // A staff without a spell takes its affixes from half its level, however high.
    if (staff) lowest = highest / 2;
    return LevelSpan{lowest, highest};
}

// The source's row of the table; a source no search takes reads as a monster's drop.
const SeedSource& SourceRow(ItemSource source) {
    for (const SeedSource& row : kSeedSources)
        if (row.source == source) return row;
    return kSeedSources.front();
}

Message Named(std::string_view name) {
    std::string text(name);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return Value(text);
}

Message Number(int n) {
    return Value(std::to_string(n));
}

// The levels at which the source hands out a base item.
bool SourceGives(const SeedWish& w) {
    const BaseItem& b = *w.base;
    if (w.source == ItemSource::Dungeon || w.source == ItemSource::UniqueMonster)
        return (b.drop == "regular" || b.drop == "double") && b.qualityLevel <= w.level;
    if (!ShopSells(w.source, w.mode, b)) return false;
    const int lowest = w.source == ItemSource::GriswoldPremium ? w.level / 4 : 0;
    return b.qualityLevel >= lowest && b.qualityLevel <= w.level;
}

} // namespace

Message SourceName(ItemSource source) {
    return Say(SourceRow(source).name);
}

std::uint16_t CreateInfoFor(const SeedWish& wish) {
    std::uint16_t bits = SourceRow(wish.source).bits;
    // Only an item the game marked unique is made unique again.
    if (wish.unique) bits |= kUniqueBit;
    return static_cast<std::uint16_t>((wish.level & kCreateInfoLevel) | bits);
}

std::optional<Message> SeedWishProblem(const SeedWish& w) {
    const Message from = SourceName(w.source);
    if (!w.base || !SourceGives(w))
        return Say(MessageId::SeedNoBase, {Named(w.base ? w.base->gameName : ""), from, Number(w.level)});
    const bool staff = w.base->kind == ItemKind::Staff;
    const std::optional<LevelSpan> levels = PowerLevels(w.source, w.level, staff);
    if ((w.prefix || w.suffix || w.unique) && (!levels || w.base->AffixClassBit() == 0))
        return Say(MessageId::SeedNoPowers, {from, Named(w.base->gameName)});
    for (const Affix* a : {w.prefix, w.suffix}) {
        if (!a) continue;
        // A staff's prefix that comes with its spell may be of any level up to the highest.
        const int lowest = staff && a->prefix ? 0 : levels->lowest;
        if (!(a->allowedOn & w.base->AffixClassBit()) || a->minLevel < lowest ||
            a->minLevel > levels->highest)
            return Say(
                MessageId::SeedNoAffix,
                {Value(a->name), Number(a->minLevel), Named(w.base->gameName), from, Number(w.level),
                 Value(std::to_string(lowest) + ".." + std::to_string(levels->highest))}
            );
    }
    if (w.unique) {
        if (w.source != ItemSource::Dungeon && w.source != ItemSource::UniqueMonster)
            return Say(MessageId::SeedNoPowers, {from, Named(w.unique->gameName)});
        // The game takes the last unique of the base's kind the level allows.
        const UniqueItem* chosen = nullptr;
        for (const UniqueItem& u : ItemTables().uniques)
            if (u.baseType == w.base->uniqueBaseType && levels->highest >= u.minLevel) chosen = &u;
        if (chosen != w.unique)
            return Say(
                MessageId::SeedUniqueIsOther,
                {Number(w.level), chosen ? Named(chosen->gameName) : Say(MessageId::NoUnique),
                 Named(w.base->gameName), Named(w.unique->gameName)}
            );
    }
    return std::nullopt;
}

bool Fulfils(const GeneratedItem& made, const SeedWish& w) {
    const ItemDesign& d = made.design;
    if (!w.base || d.classCode != w.base->classCode) return false;
    if (w.quality && d.quality != *w.quality) return false;
    if (w.prefix && d.prefix != w.prefix) return false;
    if (w.suffix && d.suffix != w.suffix) return false;
    if (w.unique && (d.quality != ItemQuality::Unique || d.unique != w.unique)) return false;
    if (w.spell && d.spell != w.spell) return false;
    return std::all_of(w.atLeast.begin(), w.atLeast.end(), [&](const auto& field) {
        return ReadField(made.record, field.first) >= field.second;
    });
}

SeedSearchResult FindSeed(
    const SeedWish& wish, std::uint32_t first, std::uint64_t bound,
    const std::function<bool(std::uint64_t tried)>& goOn
) {
    SeedSearchResult out;
    const std::uint16_t createInfo = CreateInfoFor(wish);
    const int index = wish.base ? wish.base->classCode : 0;
    bound = std::min(bound, kEverySeed);
    std::uint32_t seed = first;
    for (; out.tried < bound; ++out.tried, ++seed) {
        if (out.tried % kSeedSearchStep == 0 && out.tried > 0 && goOn && !goOn(out.tried)) {
            out.stopped = true;
            return out;
        }
        const std::optional<GeneratedItem> made = GenerateWithDesign({seed, createInfo, index}, wish.mode);
        if (made && Fulfils(*made, wish)) {
            out.seed = seed;
            out.record = made->record;
            ++out.tried;
            return out;
        }
    }
    return out;
}

} // namespace qm
