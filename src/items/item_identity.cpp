// Recognising a record as one of the game's items.
#include "items/item_identity.h"

#include "items/item_origin.h"
#include "items/item_powers.h"
#include "makers/coded_ears.h"

#include <algorithm>
#include <array>

namespace qm {

namespace {

bool StartsWithWord(std::string_view name, std::string_view word) {
    return name.size() > word.size() && SameTextIgnoringCase(name.substr(0, word.size()), word) &&
           name[word.size()] == ' ';
}

bool EndsWithSuffix(std::string_view name, std::string_view word) {
    const std::string tail = " of " + std::string(word);
    return name.size() > tail.size() && SameTextIgnoringCase(name.substr(name.size() - tail.size()), tail);
}

// The affix a magic record carries, among those whose effect code the record stores (or, when it
// stores none, those its name shows).
const Affix* FindCarriedAffix(
    std::span<const std::uint8_t, kItemSize> record, const BaseItem* base, bool prefix, bool codesStored,
    std::string_view name
) {
    const int stored = prefix ? StoredPrefixEffect(record) : StoredSuffixEffect(record);
    if (codesStored && stored < 0) return nullptr;
    std::vector<const Affix*> candidates;
    for (const Affix& a : ItemTables().affixes)
        if (a.prefix == prefix && (!codesStored || a.effectCode == stored)) candidates.push_back(&a);
    const auto named = [&](const Affix* a) {
        return prefix ? StartsWithWord(name, a->name) : EndsWithSuffix(name, a->name);
    };
    // Affixes share words ("Fine", "Crimson") and effect codes: the best is the one the name shows,
    // then the one whose range holds the record's value, then one the base may carry.
    const std::uint8_t cls = base ? base->AffixClassBit() : 0;
    const Affix* best = nullptr;
    int bestScore = -1;
    for (const Affix* a : candidates) {
        if (!codesStored && !named(a)) continue;
        const auto v = MainPowerValue(record, a->effect);
        const int score = (named(a) ? 4 : 0) + (v && *v >= a->minValue && *v <= a->maxValue ? 2 : 0) +
                          ((a->allowedOn & cls) ? 1 : 0);
        if (score > bestScore) {
            best = a;
            bestScore = score;
        }
    }
    return best;
}

// The quest unique whose own base a class code is, if any.
const UniqueItem* OwnUnique(int classCode) {
    for (const UniqueItem& u : ItemTables().uniques)
        if (u.classCodes.size() == 1 && u.classCodes.front() == classCode) return &u;
    return nullptr;
}

std::string Lowercase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

bool IsCombinationBase(int classCode) {
    const BaseItem* base = FindBase(classCode);
    return base && base->miscCode == 27;
}

ItemIdentity IdentifyItem(std::span<const std::uint8_t, kItemSize> record) {
    ItemIdentity id;
    if (IsEmptyItem(record)) return id;
    const auto get = [&](Field f) { return ReadField(record, f); };
    const std::int64_t classCode = get(Field::ClassCode);
    id.base = FindBase(classCode);
    id.qualityCode = static_cast<int>(get(Field::Format));
    id.design.classCode = static_cast<int>(classCode);
    id.design.level = static_cast<int>(get(Field::ControlCode) & kCreateInfoLevel);
    id.design.uniqueMonsterDrop = (get(Field::ControlCode) & kUniqueMonsterBit) != 0;
    id.design.identified = get(Field::Identified) != 0;
    id.design.spell = static_cast<int>(get(Field::Spell));
    id.design.seed = static_cast<std::uint32_t>(get(Field::ItemGeneratorSeed));
    const std::string name = PanelNameText(NameBytes(record, Field::FinalItemName));

    if (!id.base || !id.base->Exists()) {
        id.kind = RecordKind::UnknownBase;
        return id;
    }
    if (id.base->kind == ItemKind::Gold) {
        id.kind = RecordKind::Gold;
        id.gameName = id.base->gameName;
        return id;
    }
    if (id.base->kind == ItemKind::Ear) {
        const std::string original = PanelNameText(NameBytes(record, Field::OriginalItemName));
        id.kind = original.find(kCodedEarMarker) != std::string::npos ||
                          name.find(kCodedEarMarker) != std::string::npos
                      ? RecordKind::CodedEar
                      : RecordKind::Ear;
        id.gameName = original;
        return id;
    }
    id.kind = RecordKind::GameItem;
    // The quest uniques' own bases carry their unique's code in the seed; another code there makes
    // the game rebuild that unique instead.
    const std::int64_t seed = get(Field::ItemGeneratorSeed);
    const UniqueItem* own = nullptr;
    if (IsCombinationBase(id.design.classCode)) {
        own = OwnUnique(id.design.classCode);
        if (!own || seed != own->code) {
            id.kind = RecordKind::Combination;
            id.design.quality = ItemQuality::Unique;
            id.design.unique = FindUnique(seed);
            id.gameName = id.design.unique ? id.design.unique->gameName : std::string();
            return id;
        }
    }

    // A record the game wrote keeps -1 (none) or an effect code in both bytes; records made by
    // hand often keep zeros there, which tell nothing.
    id.affixCodesStored = record[kPrefixEffectOffset] != 0 || record[kSuffixEffectOffset] != 0;
    switch (id.qualityCode) {
    case 1:
        id.design.quality = ItemQuality::Magic;
        id.design.prefix = FindCarriedAffix(record, id.base, true, id.affixCodesStored, name);
        id.design.suffix = FindCarriedAffix(record, id.base, false, id.affixCodesStored, name);
        break;
    case 2:
        id.design.quality = ItemQuality::Unique;
        id.design.unique = own ? own : FindUnique(get(Field::UniqueItemWindow));
        id.design.spell = 0; // a unique staff's spell is one of its powers
        break;
    default:
        id.design.quality = ItemQuality::Normal;
        break;
    }
    // A staff's spell is its own only when it is the starting staff's.
    if (id.base->spell != 0 && id.design.spell == id.base->spell && id.base->kind == ItemKind::Staff)
        id.design.spell = 0;
    id.gameName = IdentifiedName(id.design);
    return id;
}

Message IdentityLine(const ItemIdentity& id) {
    const auto line = [](Message name, Message what) {
        return Say(MessageId::IdentityLine, {std::move(name), std::move(what)});
    };
    const auto number = [](std::int64_t n) { return Value(std::to_string(n)); };
    switch (id.kind) {
    case RecordKind::Empty:
        return {};
    case RecordKind::UnknownBase:
        return line(
            Say(MessageId::ClassCodeName, {number(id.design.classCode)}), Say(MessageId::NotAGameItem)
        );
    case RecordKind::Gold:
        return line(Say(MessageId::GoldName), Say(MessageId::APileOfGold));
    case RecordKind::Ear:
        return line(Value(id.gameName), Say(MessageId::APlayersEar));
    case RecordKind::CodedEar:
        return line(Value(id.gameName), Say(MessageId::ACodedEar));
    case RecordKind::Combination:
        return line(
            id.design.unique ? Value(id.design.unique->gameName)
                             : Say(MessageId::UniqueCodeName, {number(id.design.seed)}),
            Say(MessageId::CombinationOn, {Value(Lowercase(id.base->gameName))})
        );
    case RecordKind::GameItem:
        break;
    }
    std::string base = Lowercase(id.base->gameName);
    if (id.base->kind == ItemKind::Book && FindSpell(id.design.spell))
        base = Lowercase(UnidentifiedName(id.design));
    const Message level = number(id.design.level);
    Message what;
    switch (id.qualityCode) {
    case 0:
        what = Say(MessageId::NormalItemOfLevel, {Value(base), level});
        break;
    case 1:
        what = Say(MessageId::MagicItemOfLevel, {Value(base), level});
        break;
    case 2:
        what = Say(MessageId::UniqueItemOfLevel, {Value(base), level});
        break;
    default:
        what = Say(MessageId::QualityItemOfLevel, {number(id.qualityCode), Value(base), level});
        break;
    }
    return line(Value(id.gameName), std::move(what));
}

} // namespace qm
