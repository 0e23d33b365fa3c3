/*
 * Parses the search text once into one of three forms, blank, number prefix or list of terms, and
 * tests items against it. The constructor shapes Arabic text, tries the prefix on the folded
 * result and splits into terms only if that fails. Matches checks the forms in the same order and
 * changes nothing, so one search can serve any number of items.
 */
#include "src/study/model/GlossarySearch.h"

#include "engine/core/CaseFolding.h"
#include "engine/core/Utf.h"
#include "src/language/ArabicTextFixer.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/KanjiControl.h"
#include "src/language/StringUtility.h"
#include "src/language/WhiteSpace.h"
#include "src/study/model/LexigramSearchText.h"
#include "src/study/model/SearchableItem.h"

#include <algorithm>
#include <cstring>

namespace zorvane {

namespace {

constexpr int lowestIndex = KanjiControl::MIN_KANJI_INDEX;

bool IsArabicDigit(char32_t c) {
    return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

bool IsArabicLetter(char32_t c) {
    // The digits have to be taken out explicitly, since both of their ranges lie within 0x0600 to
    // 0x06FF.
    return ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
            (c >= 0xFB50 && c <= 0xFC3F) || (c >= 0xFE70 && c <= 0xFEFC)) &&
           !IsArabicDigit(c);
}

}  // namespace

std::string GlossarySearch::ShapedIfArabic(std::string_view text) {
    const std::vector<char32_t> codePoints = engine::Utf::CodePoints(text);
    const bool hasLetter = std::any_of(codePoints.begin(), codePoints.end(), IsArabicLetter);
    return hasLetter && StringUtility::IsAllArabic(text) ? ArabicTextFixer::Fix(text, true)
                                                         : std::string(text);
}

GlossarySearch::GlossarySearch(std::string_view searchCriteria)
    : isBlank(WhiteSpace::Trim(searchCriteria).empty()) {
    if (isBlank) {
        return;
    }
    const std::string shaped = ShapedIfArabic(searchCriteria);
    prefix = SearchPrefix::Parse(engine::CaseFolding::Fold(shaped), false);
    if (prefix) {
        // The prefix is evaluated once per index here, which leaves a plain lookup for each
        // candidate. Slot 0 belongs to the lowest index, so index k sits at k - lowestIndex.
        for (int index = lowestIndex; index <= KanjiControl::MAX_KANJI_INDEX; ++index) {
            kanjiMatches.push_back(prefix->Matches(index));
        }
        return;
    }
    const std::string_view text = WhiteSpace::Trim(shaped);
    // For "sun moon" the terms end at 3 and 8, then at becomes 9 and the loop stops. For "sun
    // moon" the second search finds a space at once, which gives an empty term.
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view term = WhiteSpace::Trim(text.substr(at, end - at));
        if (term.empty()) {
            break;  // what follows a run of two spaces is not read
        }
        terms.push_back(engine::CaseFolding::Fold(term));
        at = end + 1;
    }
}

bool GlossarySearch::Matches(std::string_view text, std::span<const int> kanji) const {
    if (isBlank) {
        return true;
    }
    if (prefix) {
        // An item without kanji never matches a prefix. The indices must lie between lowestIndex
        // and MAX_KANJI_INDEX, because the lookup has no bounds check.
        return std::any_of(kanji.begin(), kanji.end(), [this](int index) {
            return kanjiMatches[static_cast<size_t>(index - lowestIndex)];
        });
    }
    // Terms may occur in any order and inside longer words. The bytes are compared as they are, so
    // the item's text must already be case folded like the terms.
    return std::all_of(terms.begin(), terms.end(), [text](const std::string& term) {
        return memmem(text.data(), text.size(), term.data(), term.size()) != nullptr;
    });
}

// Makes the searchable text anew on each call. A lexigram that yields none fails even a blank
// search, unlike in Matches.
bool GlossarySearch::DoesLexigramMatchSearchCriteria(const JapaneseLexigram& lexigram) const {
    const std::optional<SearchableItem> item = LexigramSearchText::Of(lexigram);
    return item && Matches(item->text, item->kanji);
}

}  // namespace zorvane
