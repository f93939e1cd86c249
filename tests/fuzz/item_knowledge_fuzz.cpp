// libFuzzer target for item knowledge: any record (from a file) is recognised, described and
// checked without fault; and an item made from choices the input draws among those the game allows
// is one the check finds nothing against within the game's ranges.
#include "items/game_items.h"
#include "items/item_check.h"
#include "items/item_description.h"
#include "words/message_words.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::ItemBytes record{};
    std::memcpy(record.data(), data, std::min(size, record.size()));
    const qm::ItemIdentity id = qm::IdentifyItem(record);
    if (qm::IdentityLine(id).Empty() != qm::IsEmptyItem(record)) __builtin_trap();
    (void)qm::DescribeItem(record);
    for (const qm::Finding& f : qm::CheckItem(record))
        if (EnglishWords(FindingMessage(f)).empty()) __builtin_trap();

    // The bytes after the record choose an item to make.
    std::size_t at = std::min(size, record.size());
    const auto next = [&](std::size_t bound) -> std::size_t {
        if (bound == 0) return 0;
        std::size_t v = 0;
        for (int i = 0; i < 2 && at < size; ++i) v = (v << 8) | data[at++];
        return v % bound;
    };
    const auto bases = qm::MakeableBases();
    const qm::BaseItem& base = *bases[next(bases.size())];
    qm::ItemDesign d;
    d.classCode = base.classCode;
    d.level = 1 + static_cast<int>(next(qm::kHighestItemLevel));
    const auto spells = qm::AllowedSpells(base, d.level);
    if (!spells.empty() && (base.kind == qm::ItemKind::Book || next(2)))
        d.spell = spells[next(spells.size())]->number;
    const bool staffSpell = base.kind == qm::ItemKind::Staff && d.spell != 0;
    if (base.kind != qm::ItemKind::Book) {
        const auto uniques = qm::AllowedUniques(base, d.level);
        if (!uniques.empty() && next(3) == 0 && !staffSpell) {
            d.quality = qm::ItemQuality::Unique;
            d.unique = uniques[next(uniques.size())];
        } else {
            const auto prefixes = qm::AllowedPrefixes(base, d.level, staffSpell);
            if (!prefixes.empty() && next(2)) d.prefix = prefixes[next(prefixes.size())];
            const auto suffixes = qm::AllowedSuffixes(base, d.level, staffSpell, d.prefix);
            if (!suffixes.empty() && next(2)) d.suffix = suffixes[next(suffixes.size())];
            if (d.prefix || d.suffix || staffSpell) d.quality = qm::ItemQuality::Magic;
        }
    }
    if (qm::DesignProblem(d)) return 0;
    std::vector<int> values;
    for (const qm::Roll& r : qm::RollsOf(d))
        values.push_back(r.min + static_cast<int>(next(static_cast<std::size_t>(r.max - r.min) + 1)));
    // The values are the input's, not a seed's: where the item's seed happens to make the same
    // choices for Wirt (whose bit such an item carries), the check rightly names the values his
    // seed gives instead; nothing else is found.
    for (const qm::Finding& f : qm::CheckItem(qm::MakeGameItem(d, values)))
        if (f.rule != qm::CheckRule::SeedValues) __builtin_trap();
    return 0;
}
