#pragma once

#include <string>
#include <vector>

namespace zorvane {

// The items a glossary list tests against its search, in the list's order, as saved forms (a
// kanji's index, a word's literal). Candidates that give no row (a stored index the tables
// reject, a word the dictionary lacks) stay, since a build counts them; they never reach the
// search.
struct GlossaryCandidates {
    std::vector<std::string> saved;
    bool isSourceEmpty = false;  // the history or the favorites hold nothing at all

    // Newest first.
    static GlossaryCandidates ForHistory();
    static GlossaryCandidates ForFavorites();
    // The standalone kanji 1 to 2200, then the parts -1 to -180 (-44 gives no row).
    static GlossaryCandidates ForAllKanji();
    // The dictionary's flat word list as it stands.
    static GlossaryCandidates ForAllWords();
};

}  // namespace zorvane
