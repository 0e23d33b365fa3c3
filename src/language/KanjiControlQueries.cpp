/*
 * Answers lookups over the kanji tables: search by meaning or reading, by component parts or by
 * lesson, the reading to display, and a random draw. The searches scan a whole table, and their
 * cached forms keep results in maps held by KanjiControl, so a repeated query costs one map
 * lookup. Component search first reduces its input to sorted distinct indices, which serve both as
 * cache key and as the order in which rows are compared. Display readings depend on saved
 * preferences and a mode hook. The weighted draw also runs on hooks, and the plain draw takes over
 * when it yields nothing.
 */
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "src/language/AsciiCase.h"
#include "src/language/Format.h"
#include "src/language/KanjiControl.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>

namespace zorvane {

using engine::Prefs;
using engine::Random;
using ReturnType = Kanji::ReadingReturnType;
using KanaType = Kanji::ReadingKanaType;

namespace {

// The parts of a meaning or reading text: without ".", split at each separator.
std::vector<std::string> EntryParts(std::string_view text) {
    // Starting with one empty part gives back() a target from the first character on. Neighbouring
    // separators leave empty parts: "go, walk" becomes "go", "" and "walk".
    std::vector<std::string> parts(1);
    for (const char c : WhiteSpace::Trim(text)) {
        if (c == '.') {
            continue;
        }
        if (std::string_view("; ,()-").find(c) != std::string_view::npos) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Flags the query words that equal a whole part of the text, so "tree" does not match a part
// "trees". For "to go, walk" the words "walk go" set both flags and match, while "walk run" leaves
// one unset. The words must already be lower case, because only the parts are lowered here.
bool MatchesEveryWord(std::string_view text, const std::vector<std::string_view>& words) {
    std::vector<bool> found(words.size(), false);
    for (const std::string& part : EntryParts(text)) {
        const std::string lower = AsciiCase::ToLower(WhiteSpace::Trim(part));
        const auto word = std::find(words.begin(), words.end(), lower);
        if (word != words.end()) {
            found[static_cast<size_t>(word - words.begin())] = true;
        }
    }
    return KanjiControl::AndAllElements(found);
}

// Sorting has to come first, because unique drops only neighbouring duplicates: 7, 3, 3 becomes 3,
// 7.
std::vector<int> SortedDistinctIndices(const std::vector<Kanji>& kanjiList) {
    std::vector<int> indices;
    for (const Kanji& kanji : kanjiList) {
        indices.push_back(kanji.Index());
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

// Both lists ascend, and a row's places end at its first "0".
bool RowHasAll(const Kanji::Row& row, const std::vector<int>& wanted) {
    // Walks places and wanted indices in step; wanted must not be empty, since wanted[next] is
    // read without a size check. Wanted 3, 7 against places 1, 3, 5, 7 skips 1, meets 3, skips 5
    // and ends true at 7. Against 1, 4 it stops at 4, because 3 can no longer follow.
    size_t next = 0;
    const size_t lastPlace = std::min(row.size(), size_t{2} + KanjiHand::primeKeyPlaces);
    for (size_t column = 2; column < lastPlace; ++column) {
        // Text that does not parse as an integer becomes 0 and so ends the row too.
        const int place = Format::ParseInt(row[column]).value_or(0);
        if (place == 0 || place > wanted[next]) {
            return false;
        }
        if (place == wanted[next] && ++next == wanted.size()) {
            return true;
        }
    }
    return false;
}

// The type is stored by its number, so renumbering ReadingKanaType would change what saved
// preferences mean.
KanaType StoredKanaType(const std::string& key) {
    return static_cast<KanaType>(Prefs::GetInt(key, 0));
}

std::string ReadingOrEmpty(const Kanji& k, ReturnType returnType, KanaType kanaType) {
    return k.GetReading(returnType, Kanji::ReadingAmountType::FIRST_READING, kanaType).value_or("");
}

// The reading of the preferred kana type, else of any type when that one is blank.
std::string PreferredReading(const Kanji& k, ReturnType returnType, KanaType kanaType) {
    std::string reading = ReadingOrEmpty(k, returnType, kanaType);
    if (WhiteSpace::Trim(std::string_view(reading)).empty()) {
        reading = ReadingOrEmpty(k, returnType, KanaType::DEFAULT);
    }
    return reading;
}

// The list position band: thresholds of v per band, the lower bounds b20..b80 between them.
int DrawWeightedPosition(int count, bool isEasy) {
    static constexpr float easy[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    static constexpr float normal[4] = {0.05f, 0.2f, 0.3f, 0.6f};
    static constexpr float fifths[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    const float* thresholds = isEasy ? easy : normal;
    const float last = static_cast<float>(count - 1);
    // For a count of 10, last is 9 and the bounds become 0, 2, 4, 6, 8, 10. Scaling count - 1 and
    // then adding 1 keeps the inner bounds between 1 and count.
    int bounds[6] = {0, 0, 0, 0, 0, count};
    for (int i = 0; i < 4; ++i) {
        bounds[i + 1] = static_cast<int>(last * fifths[i]) + 1;
    }
    // The band is the number of thresholds v has reached: in normal mode 0.25 passes 0.05 and 0.2,
    // giving band 2 and, for a count of 10, the bounds 4 and 6. The last band starts at 0.6 in
    // normal mode but at 0.8 in easy mode, so normal draws lean more towards the end of the list.
    const float v = Random::Value();
    int band = 0;
    while (band < 4 && v >= thresholds[band]) {
        ++band;
    }
    return Random::Range(bounds[band], bounds[band + 1]);
}

// Draws positions until one holds an available kanji, at most weightedDrawAttempts times. An unset
// isAvailable accepts the first kanji drawn, and an unset isEasyMode counts as easy. An empty list
// or a position outside it gives no kanji.
std::optional<Kanji> DrawWeighted() {
    if (!KanjiControl::includedKanjiByRank) {
        return std::nullopt;
    }
    const std::vector<int> included = KanjiControl::includedKanjiByRank();
    const int count = static_cast<int>(included.size());
    const bool isEasy = KanjiControl::isEasyMode ? KanjiControl::isEasyMode() : true;
    for (int attempt = 0; count > 0 && attempt < KanjiControl::weightedDrawAttempts; ++attempt) {
        const int position = DrawWeightedPosition(count, isEasy);
        if (position < 0 || position >= count) {
            return std::nullopt;
        }
        const Kanji kanji(included[static_cast<size_t>(position)]);
        if (!KanjiControl::isAvailable || KanjiControl::isAvailable(kanji)) {
            return kanji;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Kanji> KanjiControl::SearchKanji(std::string_view readingOrMeaning, bool isMeaning) {
    const std::string query = AsciiCase::ToLower(WhiteSpace::Trim(readingOrMeaning));
    // The words are views into query, so query has to stay alive and unchanged until the loop is
    // done.
    const std::vector<std::string_view> words = TextSplit::Parts(query, ' ');
    std::vector<Kanji> found;
    for (const auto& [index, text] : isMeaning ? meaningDataDic : readingDataDic) {
        // Only the upper end is limited, so entries with negative indices can be found as well.
        if (index <= MAX_KANJI_INDEX && MatchesEveryWord(text, words)) {
            found.emplace_back(index);
        }
    }
    return found;
}

// The key is the text as passed, before trimming and lowering, so "Tree" and "tree" are searched
// and stored separately. Empty results are stored too, and the caller receives a copy.
std::vector<Kanji> KanjiControl::CachedSearchKanji(const std::string& readingOrMeaning,
                                                   bool isMeaning) {
    auto& cache = isMeaning ? meaningLookupCache : readingLookupCache;
    auto cached = cache.find(readingOrMeaning);
    if (cached == cache.end()) {
        cached = cache.emplace(readingOrMeaning, SearchKanji(readingOrMeaning, isMeaning)).first;
    }
    return cached->second;
}

// True for an empty list, so a text matches when there are no words to look for.
bool KanjiControl::AndAllElements(const std::vector<bool>& ba) {
    return std::all_of(ba.begin(), ba.end(), [](bool bit) { return bit; });
}

KanjiHand KanjiControl::FindAllKanjiWithComponents(const std::vector<Kanji>& componentList) {
    const std::vector<int> wanted = SortedDistinctIndices(componentList);
    KanjiHand found;
    if (wanted.empty()) {
        return found;
    }
    // A single wanted kanji counts as its own result and comes first, ahead of the kanji whose
    // rows contain it.
    if (wanted.size() == 1 && wanted.front() > 0) {
        found.AddKanji(Kanji(wanted.front()));
    }
    for (const auto& [index, row] : primeDataDic) {
        if (index > 0 && RowHasAll(row, wanted)) {
            found.AddKanji(Kanji(index));
        }
    }
    return found;
}

KanjiHand KanjiControl::CachedFindAllKanjiWithComponents(const std::vector<Kanji>& componentList) {
    // The sorted distinct key lets 7, 3, 3 and 3, 7 share one entry.
    const std::vector<int> key = SortedDistinctIndices(componentList);
    if (key.empty()) {
        return {};
    }
    auto cached = componentLookupCache.find(key);
    if (cached == componentLookupCache.end()) {
        cached = componentLookupCache.emplace(key, FindAllKanjiWithComponents(componentList)).first;
    }
    return cached->second;
}

// A positive index stands for itself; zero and negative ones go through the reference table, and a
// result that is not positive means no kanji.
std::optional<Kanji> KanjiControl::GetReferringKanji(int index) {
    if (index > 0) {
        return Kanji(index);
    }
    const int referred = GetReferringIndex(index);
    return referred > 0 ? std::optional(Kanji(referred)) : std::nullopt;
}

int KanjiControl::GetReferringIndex(int minusIndex) {
    if (minusIndex > 0) {
        return minusIndex;
    }
    const int* referred = minusKanjiRefDataDic.Find(minusIndex);
    return referred ? *referred : 0;
}

// A lesson number out of range is clamped, so it returns the nearest end lesson, not an empty
// list.
std::vector<int> KanjiControl::GetRTKLessonHIs(int lessonIndex) {
    const std::vector<int>* lesson =
        rtkLessonToKanji.Find(std::clamp(lessonIndex, minRTKLesson, maxRTKLesson));
    return lesson ? *lesson : std::vector<int>{};
}

void KanjiControl::SetMessageDisplayYomi(KanaType kanaType) {
    Prefs::SetInt("messageDisplayYomi", static_cast<int>(kanaType));
}

KanaType KanjiControl::GetMessageDisplayYomi() {
    return StoredKanaType("messageDisplayYomi");
}

void KanjiControl::SetFuriganaYomi(KanaType kanaType) {
    Prefs::SetInt("furiganaYomi", static_cast<int>(kanaType));
}

KanaType KanjiControl::GetFuriganaYomi() {
    return StoredKanaType("furiganaYomi");
}

// Falls back only when the preferred reading is empty; unlike PreferredReading, it keeps one made
// of blanks.
std::string KanjiControl::GetFirstReading_MessageDisplay(const std::optional<Kanji>& k,
                                                         ReturnType returnType) {
    if (!k) {
        return "";
    }
    std::string reading = ReadingOrEmpty(*k, returnType, GetMessageDisplayYomi());
    return reading.empty() ? ReadingOrEmpty(*k, returnType, KanaType::DEFAULT) : reading;
}

std::string KanjiControl::GetFirstReading_Furigana(const Kanji& k, ReturnType returnType) {
    return PreferredReading(k, returnType, GetFuriganaYomi());
}

// Mode 2 shows no reading and mode 1 kana; other values, and an unset hook, give romaji with kana.
std::string KanjiControl::GetFirstReading_MessageDisplay(const std::optional<Kanji>& k) {
    const int mode = displayReadingMode ? displayReadingMode() : 0;
    if (!k || mode == 2) {
        return "";
    }
    const ReturnType returnType = mode == 1 ? ReturnType::KANA : ReturnType::ROMAJI_AND_KANA;
    return PreferredReading(*k, returnType, GetMessageDisplayYomi());
}

// A state other than "none" or "kana" is treated as romaji, which is also the default when nothing
// is saved.
std::string KanjiControl::GetFirstReading_Furigana(const std::optional<Kanji>& k) {
    const std::string state = Prefs::GetString("furiganaState", "romaji");
    if (!k || state == "none") {
        return "";
    }
    return GetFirstReading_Furigana(*k, state == "kana" ? ReturnType::KANA : ReturnType::ROMAJI);
}

Kanji KanjiControl::GetRandomKanji(bool isWeighted) {
    if (isWeighted) {
        if (std::optional<Kanji> drawn = DrawWeighted()) {
            return *std::move(drawn);
        }
    }
    // Without an unlockLimit hook the upper bound is one past MAX_KANJI_INDEX; the lower bound of
    // 1 leaves out zero and the negative component indices.
    const int limit = unlockLimit ? unlockLimit() : MAX_KANJI_INDEX + 1;
    return Kanji(Random::Range(1, limit));
}

}  // namespace zorvane
