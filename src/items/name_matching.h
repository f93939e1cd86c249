// The game's base items, affixes, spells and uniques named as a user names them: by their name
// without regard to case or outer blanks, or by their number; where a name fits none or several,
// the names that would have fitted.
#pragma once

#include "items/game_tables.h"
#include "model/message.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// "Book of " and " Book of" alike.
std::string TrimmedName(std::string_view text);
// A number of up to nine digits, and nothing else.
std::optional<int> WholeNumberOf(std::string_view text);

// What would have fitted a name that fits none or several: the names that contain it, or, where
// none does, all of them (each once).
struct NameCandidates {
    std::vector<std::string> names;
    bool noneContains = false;
};
NameCandidates CandidatesFor(std::string_view given, const std::vector<std::string>& names);

template <class T> struct NameMatch {
    const T* found = nullptr;
    std::optional<Message> why; // one the game has, but never makes this way (a quest's, a start's)
    NameCandidates candidates;  // when nothing was found and there is no `why`
};

// A base item the game makes, by name or class code. Base items share names where only their
// level differs (Ring, Book of): the highest the level allows, or the lowest at level 0.
NameMatch<BaseItem> MatchBase(std::string_view given, int level);
// An affix among those allowed: by its word, by its word and the start of what it does in brackets
// ("Crimson (+31-40)"), or by its row in the game's table. Several that share the word give their
// spellings as candidates ("Crimson (+31-40% fire resistance) or 49").
NameMatch<Affix> MatchAffix(std::string_view given, const std::vector<const Affix*>& allowed);
NameMatch<Spell> MatchSpell(std::string_view given, const std::vector<const Spell*>& allowed);
// By its game name, its editor name or its code.
NameMatch<UniqueItem> MatchUnique(std::string_view given, const std::vector<const UniqueItem*>& allowed);

} // namespace qm
