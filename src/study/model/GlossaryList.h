#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// What one glossary list searches: its candidates in the list's order as saved forms (a kanji's
// index, a word's literal) and their searchable texts, each made the first time it is asked for
// and kept while the candidates stay the same and the kanji tables and the dictionary are not
// set up again (a language or dictionary switch), so a later search over every word reads texts
// already made, in order, from one buffer. Candidates that give no row (a stored index the tables
// reject, a word the dictionary lacks) stay, since a build counts them, but never reach the
// search. A screen keeps one per list for its life. Main thread only.
class GlossaryList {
  public:
    enum class Source {
        HISTORY,    // newest first
        FAVORITES,  // newest first
        ALL_KANJI,  // the standalone kanji 1 to 2200, then the parts -1 to -180 (-44 gives no row)
        ALL_WORDS,  // the dictionary's flat word list as it stands
    };
    // A searchable text, case folded, and the item's kanji (a kanji's own index, a word's).
    struct Item {
        std::string_view text;
        std::span<const int> kanji;
    };

    explicit GlossaryList(Source source);
    GlossaryList(const GlossaryList&) = delete;
    GlossaryList& operator=(const GlossaryList&) = delete;

    // Reads the candidates as the source holds them now; a build starts with it.
    void ReadCandidates();
    size_t NumberOfCandidates() const { return candidates.size(); }
    // The history or the favorites hold nothing at all: their lists say so instead of "no
    // results".
    bool IsSourceEmpty() const {
        return (source == Source::HISTORY || source == Source::FAVORITES) && candidates.empty();
    }
    const std::string& SavedForm(size_t candidate) const { return candidates[candidate]; }
    // Whether the candidate gives a row, without making its text (all a blank search needs).
    bool GivesRow(size_t candidate);
    // None for a candidate that gives no row.
    std::optional<Item> ItemOf(size_t candidate);

  private:
    enum class State : uint8_t { UNREAD, NO_ROW, ROW, MADE };
    struct Record {
        uint32_t textBegin = 0, textEnd = 0;
        uint32_t kanjiBegin = 0, kanjiEnd = 0;
        State state = State::UNREAD;
    };

    void Adopt(const std::vector<std::string>& current);
    void ForgetItems();

    Source source;
    std::vector<std::string> candidates;
    std::vector<Record> records;  // one per candidate
    std::string texts;
    std::vector<int> kanji;
    engine::Subscription kanjiReady;
    engine::Subscription dictionarySwitched;
};

}  // namespace zorvane
