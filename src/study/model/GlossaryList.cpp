/*
 * Holds one source's candidates and caches, per candidate, whether it gives a row and what its
 * searchable text is. ReadCandidates fetches the source and Adopt keeps the cache if nothing
 * changed; GivesRow and ItemOf then fill the records on demand. A position indexes candidates and
 * records alike, so the two must keep the same length. Texts and kanji of all candidates share two
 * growing buffers, in which each record marks its ranges.
 */
#include "src/study/model/GlossaryList.h"

#include "src/grid/model/Favorites.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/WhiteSpace.h"
#include "src/study/model/History.h"
#include "src/study/model/LexigramSearchText.h"

#include <algorithm>

namespace zorvane {

namespace {

std::vector<std::string> AllKanji() {
    std::vector<std::string> saved;
    constexpr int count = KanjiControl::MAX_KANJI_INDEX - KanjiControl::MIN_KANJI_INDEX;
    for (int i = 1; i <= count; ++i) {
        saved.push_back(std::to_string(
            i <= KanjiControl::MAX_KANJI_INDEX ? i : KanjiControl::MAX_KANJI_INDEX - i));
    }
    return saved;
}

// History records keep the tab that ends each one in the store.
std::vector<std::string> Trimmed(std::vector<std::string> saved) {
    for (std::string& form : saved) {
        form = WhiteSpace::Trim(form);
    }
    return saved;
}

std::vector<std::string> NewestFirst(std::vector<std::string> saved) {
    std::reverse(saved.begin(), saved.end());
    return saved;
}

}  // namespace

// Both events drop the cached results but leave the candidates alone, so positions held by a build
// stay valid and the items are made again when next asked for.
GlossaryList::GlossaryList(Source source)
    : source(source),
      kanjiReady(KanjiControl::OnKanjiControlReady, [this] { ForgetItems(); }),
      dictionarySwitched(JapaneseDictionarySelector::OnDictionarySwitched,
                         [this] { ForgetItems(); }) {}

void GlossaryList::ReadCandidates() {
    switch (source) {
        case Source::HISTORY:
            return Adopt(Trimmed(History::ToArray()));
        case Source::FAVORITES:
            return Adopt(NewestFirst(Favorites::ToArray().value_or(std::vector<std::string>())));
        case Source::ALL_KANJI:
            return Adopt(AllKanji());
        case Source::ALL_WORDS:
            return Adopt(JapaneseWordControl::GetFlatWordList());
    }
}

// The comparison covers order as well as content, because the records are tied to positions: a
// mere swap of two entries has to clear them.
void GlossaryList::Adopt(const std::vector<std::string>& current) {
    if (current != candidates) {
        // The candidates are replaced first, since ForgetItems sizes the records by them.
        candidates = current;
        ForgetItems();
    }
}

void GlossaryList::ForgetItems() {
    records.assign(candidates.size(), Record());
    texts.clear();
    kanji.clear();
}

// Settles an unread candidate as ROW or NO_ROW and adds nothing to the buffers. A record that is
// already MADE counts as a row.
bool GlossaryList::GivesRow(size_t candidate) {
    Record& record = records[candidate];
    if (record.state == State::UNREAD) {
        const bool gives =
            LexigramSearchText::GivesRow(JapaneseLexigram::FromSaveString(candidates[candidate]));
        record.state = gives ? State::ROW : State::NO_ROW;
    }
    return record.state != State::NO_ROW;
}

std::optional<GlossaryList::Item> GlossaryList::ItemOf(size_t candidate) {
    Record& record = records[candidate];
    // ROW is let in as well, because GivesRow leaves a record in that state without a text. MADE
    // and NO_ROW are final until ForgetItems.
    if (record.state == State::UNREAD || record.state == State::ROW) {
        const std::optional<SearchableItem> made =
            LexigramSearchText::Of(JapaneseLexigram::FromSaveString(candidates[candidate]));
        record.state = made ? State::MADE : State::NO_ROW;
        if (made) {
            // Offsets are kept instead of pointers because appending may move the buffer. A
            // 12-byte text added to a 30-byte buffer gets the range 30 to 42.
            record.textBegin = static_cast<uint32_t>(texts.size());
            texts.append(made->text);
            record.textEnd = static_cast<uint32_t>(texts.size());
            record.kanjiBegin = static_cast<uint32_t>(kanji.size());
            kanji.insert(kanji.end(), made->kanji.begin(), made->kanji.end());
            record.kanjiEnd = static_cast<uint32_t>(kanji.size());
        }
    }
    if (record.state == State::NO_ROW) {
        return std::nullopt;
    }
    // The returned views point into the shared buffers, so use them before the next ItemOf call,
    // which may reallocate, and before the items are forgotten.
    return Item{std::string_view(texts).substr(record.textBegin, record.textEnd - record.textBegin),
                std::span<const int>(kanji).subspan(record.kanjiBegin,
                                                    record.kanjiEnd - record.kanjiBegin)};
}

}  // namespace zorvane
