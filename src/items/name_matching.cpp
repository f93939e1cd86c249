// Names of the game's things as users give them.
#include "items/name_matching.h"

#include "items/game_items.h"

#include <algorithm>

namespace qm {

// Strips spaces only, not tabs, and gives an empty string for a text of blanks. The result is a
// copy, so it may outlive the text passed in.
std::string TrimmedName(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return std::string(text);
}

// Nine digits at most keep the result at or below 999999999, which fits an int. A sign or a blank
// rules the text out, while leading zeros are accepted: "007" gives 7.
std::optional<int> WholeNumberOf(std::string_view text) {
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int number = 0;
    for (const char c : text) number = number * 10 + (c - '0');
    return number;
}

NameCandidates CandidatesFor(std::string_view given, const std::vector<std::string>& names) {
    NameCandidates near;
    const std::string part = TrimmedName(given);
    const auto add = [&near](const std::string& n) {
        // The linear search drops duplicates while keeping the order in which the names first
        // came.
        if (std::find(near.names.begin(), near.names.end(), n) == near.names.end()) near.names.push_back(n);
    };
    for (const std::string& n : names)
        if (ContainsIgnoringCase(n, part)) add(n);
    // Must be noted before the fallback below fills the list, or it could no longer be told from
    // real hits.
    near.noneContains = near.names.empty();
    if (near.noneContains)
        for (const std::string& n : names) add(n);
    return near;
}

NameMatch<BaseItem> MatchBase(std::string_view given, int level) {
    NameMatch<BaseItem> match;
    const std::vector<const BaseItem*> bases = MakeableBases();
    const auto number = WholeNumberOf(given);
    const std::string name = TrimmedName(given);
    // The first fit is taken whatever its level; later ones replace it only if the level allows
    // them. This gives the highest allowed only while bases of one name come in rising level: with
    // levels 5, 10 and 15 and level 12, 5 is taken, 10 replaces it and 15 does not. At level 0 the
    // first stays.
    for (const BaseItem* b : bases)
        if (number ? b->classCode == *number : SameTextIgnoringCase(TrimmedName(b->gameName), name))
            if (!match.found || (level > 0 && b->qualityLevel <= level)) match.found = b;
    if (match.found) return match;
    // Nothing makeable fitted, so look among bases that are not offered, to give the reason
    // instead of a list of names.
    for (const BaseItem* b : FindBases(name))
        if (auto why = WhyNotOffered(*b)) {
            match.why = std::move(why);
            return match;
        }
    std::vector<std::string> names;
    for (const BaseItem* b : bases) names.push_back(TrimmedName(b->gameName));
    match.candidates = CandidatesFor(given, names);
    return match;
}

namespace {
// How an affix may be named where several share its word.
std::string AffixSpellings(const Affix& a) {
    // The form with brackets is one MatchAffix accepts, so a user can give a spelling back as it
    // was shown.
    return a.name + " (" + a.display + ") or " + std::to_string(a.tableIndex);
}
} // namespace

NameMatch<Affix> MatchAffix(std::string_view given, const std::vector<const Affix*>& allowed) {
    NameMatch<Affix> match;
    const auto number = WholeNumberOf(given);
    std::string word = TrimmedName(given), does;
    if (const auto open = word.find(" ("); open != std::string::npos && word.back() == ')') {
        // Takes what stands between " (" and ")": in "Crimson (+31-40)" open is 7 and the size 16,
        // so 6 characters from position 9, "+31-40". This has to come before the word itself is
        // cut.
        does = TrimmedName(word.substr(open + 2, word.size() - open - 3));
        word = TrimmedName(word.substr(0, open));
    }
    // All fits are collected, not just the first, because a word shared by several affixes must be
    // sent back to the user and not settled silently.
    std::vector<const Affix*> fits;
    for (const Affix* a : allowed)
        if (number ? a->tableIndex == *number
                   : SameTextIgnoringCase(a->name, word) &&
                         (does.empty() || (a->display.size() >= does.size() &&
                                           SameTextIgnoringCase(a->display.substr(0, does.size()), does))))
            fits.push_back(a);
    if (fits.size() == 1) {
        match.found = fits.front();
        return match;
    }
    std::vector<std::string> names;
    // Several fits are listed by their full spellings, since the bare word would be the same for
    // each; with no fit, the words of all allowed affixes are offered.
    if (fits.size() > 1)
        for (const Affix* a : fits) names.push_back(AffixSpellings(*a));
    else
        for (const Affix* a : allowed) names.push_back(a->name);
    match.candidates = CandidatesFor(given, names);
    return match;
}

NameMatch<Spell> MatchSpell(std::string_view given, const std::vector<const Spell*>& allowed) {
    NameMatch<Spell> match;
    const auto number = WholeNumberOf(given);
    // The loop runs to the end, so if two spells fitted, the last would stand.
    for (const Spell* s : allowed)
        if (number ? s->number == *number : SameTextIgnoringCase(s->name, TrimmedName(given)))
            match.found = s;
    if (match.found) return match;
    std::vector<std::string> names;
    for (const Spell* s : allowed) names.push_back(s->name);
    match.candidates = CandidatesFor(given, names);
    return match;
}

NameMatch<UniqueItem> MatchUnique(std::string_view given, const std::vector<const UniqueItem*>& allowed) {
    NameMatch<UniqueItem> match;
    const auto number = WholeNumberOf(given);
    const std::string name = TrimmedName(given);
    for (const UniqueItem* u : allowed)
        if (number ? u->code == *number
                   : SameTextIgnoringCase(u->gameName, name) || SameTextIgnoringCase(u->editorName, name))
            match.found = u;
    if (match.found) return match;
    // A unique outside the allowed list may still be known; then the answer is why it is not
    // offered, and no candidates are gathered.
    for (const UniqueItem* u : FindUniques(name))
        if (auto why = WhyNotOffered(*u)) {
            match.why = std::move(why);
            return match;
        }
    std::vector<std::string> names;
    // Editor names are accepted above, but only game names are suggested.
    for (const UniqueItem* u : allowed) names.push_back(u->gameName);
    match.candidates = CandidatesFor(given, names);
    return match;
}

} // namespace qm
