/*
 * Loads a table of syllable breaks into a map and puts one hyphen into a single word, at the last
 * break the caller's visible index allows. Awake fills the map through CreateWordBreakLookup and
 * Hyphenate only reads it, so until then a word is treated as unknown. Syllable counting is
 * separate: it works from the vowels alone and does not consult the map.
 */
#include "src/language/WordBreakHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/store/Assets.h"
#include "src/language/AsciiCase.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>
#include <cctype>

namespace zorvane {
namespace {

constexpr int kLongWord = 8;

bool IsVowel(const std::string& word, size_t i) {
    return std::string_view("aeiouy").find(word[i]) != std::string_view::npos &&
           !(i == 0 && word[i] == 'y');
}

// The positions of the vowels that start a syllable, a silent final e dropped.
std::vector<int> SyllableStarts(std::string_view text) {
    const std::string word = AsciiCase::ToLower(WhiteSpace::Trim(text));
    std::vector<int> starts;
    for (size_t i = 0; i < word.size(); ++i) {
        // A run of vowels counts once, at its first letter: "banana" gives 1, 3 and 5, "rainy"
        // gives 1 and 4.
        if (IsVowel(word, i) && (i == 0 || !IsVowel(word, i - 1))) {
            starts.push_back(static_cast<int>(i));
        }
    }
    // "make" finds 1 and 3 and drops the 3; "table" keeps its last vowel because of the "le".
    const bool silentEnding =
        (word.ends_with("e") || word.ends_with("es") || word.ends_with("ed")) &&
        !word.ends_with("le");
    if (silentEnding && !starts.empty()) {
        starts.pop_back();
    }
    return starts;
}

}  // namespace

void WordBreakHandler::Awake() {
    if (relevantIndexedSyllables.empty()) {
        relevantIndexedSyllables = engine::Assets::LoadText("word-breaks").value_or("");
        if (relevantIndexedSyllables.empty()) {
            LOG_WARNING(WordBreakHandler, "no word break table; long words split in the middle");
        }
    }
    CreateWordBreakLookup(relevantIndexedSyllables);
}

void WordBreakHandler::CreateWordBreakLookup(std::string_view wordList) {
    TextSplit::ForEach(wordList, '\n', [this](std::string_view line) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            return;
        }
        const std::string_view syllables = line.substr(tab + 1);
        std::vector<int> breaks;
        for (size_t p = syllables.find(';'); p != std::string_view::npos;
             p = syllables.find(';', p + 1)) {
            // Takes off the separators up to this one, so the position counts letters only:
            // "hy;phen;ate" has them at 2 and 7, stored as 2 - 1 = 1 and 7 - 2 = 5, the y and the
            // n.
            breaks.push_back(static_cast<int>(p) - static_cast<int>(breaks.size() + 1));
        }
        // A repeated word replaces its earlier breaks. A word without ';' gets an empty list, so
        // Hyphenate finds it and leaves it whole at any length. Keys must be lower case, since
        // they are looked up that way.
        wordBreakLookup[std::string(line.substr(0, tab))] = std::move(breaks);
    });
}

std::string WordBreakHandler::Hyphenate(std::string_view word, int lastVisibleIndex) const {
    const std::string_view trimmed = WhiteSpace::Trim(word);
    if (trimmed.find(' ') != std::string_view::npos) {
        return std::string(trimmed);
    }
    const std::string lower = AsciiCase::ToLower(trimmed);
    const auto found = wordBreakLookup.find(lower);
    std::string result = lower;
    if (found != wordBreakLookup.end()) {
        // The first position past the limit ends the search, which relies on ascending order. For
        // "hyphenate" a limit of 5 gives "hyphen-ate", 4 gives "hy-phenate" and 0 gives no hyphen.
        int chosen = -1;
        for (int position : found->second) {
            if (position > lastVisibleIndex) {
                break;
            }
            chosen = position;
        }
        if (chosen >= 0) {
            const size_t cut = static_cast<size_t>(chosen) + 1;
            result = engine::Utf::Utf16Substring(lower, 0, cut) + "-" +
                     engine::Utf::Utf16Substring(lower, cut);
        }
    } else if (const size_t length = engine::Utf::Utf16Length(lower); length >= kLongWord) {
        // The space after the hyphen lets the text wrap there. An odd length puts the longer half
        // last: "breakfast", 9 units, becomes "brea- kfast".
        result = engine::Utf::Utf16Substring(lower, 0, length / 2) + "- " +
                 engine::Utf::Utf16Substring(lower, length / 2);
    }
    return std::string(WhiteSpace::Trim(result));
}

int WordBreakHandler::SyllableCount(std::string_view word) {
    return static_cast<int>(SyllableStarts(word).size());
}

std::vector<int> WordBreakHandler::SyllableIndexer(std::string_view word) {
    return SyllableStarts(word);
}

}  // namespace zorvane
