/*
 * Stores which source feeds the learning list and rebuilds the list from it. The choice lives in
 * the preferences: a selection text with one JLPT level or textbook lesson per line, and an
 * integer each for favorites, RTK, frequency and grade. The toggles write that state and then have
 * UpdateFromTextbookJLPT read it back, collect the kanji of the source and apply them. The setters
 * and ClearSourcesBut write preferences only, so the list keeps reflecting the old source until
 * that update runs.
 */
#include "src/grid/model/Favorites.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/LearningList.h"

#include "engine/store/Prefs.h"
#include "src/language/Format.h"
#include "src/language/KanjiControl.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace zorvane {

using engine::Prefs;

namespace {

constexpr const char* selectionKey = "TextbookAndJLPTIncludedKanji";
constexpr const char* favoritesKey = "AreFavoritesBeingLearned";
constexpr const char* rtkKey = "RTKLessonIndex";
constexpr const char* freqKey = "FreqIndex";
constexpr const char* gradeKey = "GradeIndex";

// The views point into the caller's text, which must outlive them. Blank lines inside the text
// come back as empty views, so "a\n\nb" gives three.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    text = WhiteSpace::Trim(text);
    if (text.empty()) {
        return lines;
    }
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        // When no newline is left, end is text.size(), and start becomes size + 1, which ends the
        // loop.
        start = end + 1;
    }
    return lines;
}

std::string JoinKept(std::string_view text, const std::function<bool(std::string_view)>& keep) {
    std::string kept;
    for (const std::string_view line : Lines(text)) {
        if (keep(line)) {
            kept.append(line).push_back('\n');
        }
    }
    // Without this the text would end in a newline; when no line is kept it becomes empty and
    // reads as no selection.
    while (!kept.empty() && kept.back() == '\n') {
        kept.pop_back();
    }
    return kept;
}

std::vector<Kanji> NumeralKanji() {
    std::vector<Kanji> kanji;
    for (int k = 1; k <= 10; ++k) {
        kanji.emplace_back(k);
    }
    return kanji;
}

}  // namespace

// ---- predicates ----

std::string LearningList::SelectionText() {
    return Prefs::GetString(selectionKey);
}

bool LearningList::IsSelectionEmpty() {
    // The temporary string lives until the end of this expression, so its view needs no named copy
    // here.
    return WhiteSpace::Trim(std::string_view(SelectionText())).empty();
}

void LearningList::SetSelectionText(const std::string& text) {
    Prefs::SetString(selectionKey, text);
}

// A dash anywhere marks the text as JLPT, so for a text that is not blank exactly one of this and
// ContainsOnlyJLPT is true.
bool LearningList::ContainsOnlyTextbooks() {
    const std::string selection = SelectionText();  // the view below must not outlive it
    const std::string_view text = WhiteSpace::Trim(std::string_view(selection));
    return !text.empty() && text.find('-') == std::string_view::npos;
}

bool LearningList::ContainsOnlyJLPT() {
    const std::string selection = SelectionText();  // the view below must not outlive it
    const std::string_view text = WhiteSpace::Trim(std::string_view(selection));
    return !text.empty() && text.find('-') != std::string_view::npos;
}

// Level 3 is looked up as the line "-3".
bool LearningList::ContainsJLPT(int level) {
    return DoesSavedDataContainEntry("-" + std::to_string(level));
}

bool LearningList::ContainsTextbook(int textbookNum, int lessonNum) {
    return DoesSavedDataContainEntry(std::to_string(textbookNum) + "\t" +
                                     std::to_string(lessonNum));
}

bool LearningList::DoesSavedDataContainEntry(std::string_view entry) {
    entry = WhiteSpace::Trim(entry);
    const std::string text = SelectionText();
    const std::vector<std::string_view> lines = Lines(text);
    // Whole lines are compared, because a substring search would find "2\t1" inside "2\t14".
    return std::any_of(lines.begin(), lines.end(),
                       [entry](std::string_view line) { return WhiteSpace::Trim(line) == entry; });
}

bool LearningList::AreFavoritesSelected() {
    return Prefs::GetInt(favoritesKey) != 0;
}

bool LearningList::IsRTKSelected() {
    return GetCurrentRTKLesson() != 0;
}

bool LearningList::IsFreqSelected() {
    return GetCurrentFreq() != 0;
}

bool LearningList::IsGradeSelected() {
    return GetCurrentGrade() != 0;
}

// A JLPT selection does not count here, so its kanji stay subject to the unlock limit and to
// suspension in LearningListEntry::IsAvailable.
bool LearningList::IsListSourceActive() {
    return ContainsOnlyTextbooks() || AreFavoritesSelected() || IsRTKSelected() ||
           IsFreqSelected() || IsGradeSelected();
}

int LearningList::GetCurrentRTKLesson() {
    return Prefs::GetInt(rtkKey);
}

int LearningList::GetCurrentFreq() {
    return Prefs::GetInt(freqKey);
}

int LearningList::GetCurrentGrade() {
    return Prefs::GetInt(gradeKey);
}

int LearningList::GetUnlockLimit() {
    return GetUnlockLimit(KanjiQueue::CalculateLevel(false));
}

// Taking the level as an argument lets a caller that already knows it avoid calculating it again.
int LearningList::GetUnlockLimit(int cachedLevel) {
    return std::min(KanjiQueue::GetKanjiFromLevel(cachedLevel), KanjiControl::MAX_KANJI_INDEX);
}

int LearningList::GetUnlockLimit_DisregardReset() {
    return GetUnlockLimit(KanjiQueue::CalculateLevel_DisregardReset());
}

// ---- the kanji of a source ----

std::vector<Kanji> LearningList::FirstKanjiWhere(const std::function<bool(const Kanji&)>& matches) {
    // A negative limit is raised to 0 before the cast; as a size_t it would become huge and lift
    // the bound.
    const size_t limit = static_cast<size_t>(std::max(GetUnlockLimit(), 0));
    std::vector<Kanji> kList;
    // The scan runs by rising index, so when more kanji match than the limit allows, the lowest
    // indices win.
    for (int k = 1; k <= KanjiControl::MAX_KANJI_INDEX && kList.size() < limit; ++k) {
        Kanji kanji(k);
        if (matches(kanji)) {
            kList.push_back(std::move(kanji));
        }
    }
    std::unordered_set<int> taken;
    for (const Kanji& kanji : kList) {
        taken.insert(kanji.Index());
    }
    // Too short a list is filled with the lowest indices not yet in it. With matches 2 and 5 and a
    // minimum of 4, kanji 1 and 3 would be added. The fill can exceed the unlock limit.
    for (int k = 1; kList.size() < minimumIncludedKanji && k <= KanjiControl::MAX_KANJI_INDEX;
         ++k) {
        if (!taken.contains(k)) {
            kList.emplace_back(k);
        }
    }
    return kList;
}

std::vector<Kanji> LearningList::GetJLPTKanji(int level) {
    std::vector<Kanji> kanji;
    for (int k = 1; k <= KanjiControl::MAX_KANJI_INDEX; ++k) {
        Kanji candidate(k);
        if (candidate.JLPT() == level) {
            kanji.push_back(std::move(candidate));
        }
    }
    return kanji;
}

// A textbook or lesson the downloaded table lacks gives the numerals one to ten.
std::vector<Kanji> LearningList::GetTextbookLessonKanji(int textbookNum, int lessonNum) {
    if (!textbooks) {
        return NumeralKanji();
    }
    const TextbookTable& table = *textbooks;
    const auto textbook = table.find(textbookNum);
    // The lesson number is a zero-based position in the lessons; it is tested for being negative
    // before the cast, which would hide the sign.
    if (textbook == table.end() || lessonNum < 0 ||
        static_cast<size_t>(lessonNum) >= textbook->second.lessons.size()) {
        return NumeralKanji();
    }
    return textbook->second.lessons[static_cast<size_t>(lessonNum)].GetLessonKanji();
}

// A line that is neither a JLPT nor a textbook line (a damaged cloud copy) adds nothing.
std::vector<Kanji> LearningList::GetIncludedKanji() {
    // Parts are appended in the order of the lines, and a kanji found in two chosen lessons
    // appears twice in the result.
    std::vector<Kanji> kanji;
    const std::string text = SelectionText();
    for (std::string_view line : Lines(text)) {
        line = WhiteSpace::Trim(line);
        std::vector<Kanji> part;
        // "-3" is JLPT level 3 and "2\t14" is lesson 14 of textbook 2. The dash is part of the
        // format and is cut off before parsing, so it does not make the level negative.
        if (line.starts_with('-')) {
            if (const auto level = Format::ParseInt(line.substr(1))) {
                part = GetJLPTKanji(*level);
            }
        } else if (const size_t tab = line.find('\t'); tab != std::string_view::npos) {
            const auto textbook = Format::ParseInt(line.substr(0, tab));
            const auto lesson = Format::ParseInt(line.substr(tab + 1));
            if (textbook && lesson) {
                part = GetTextbookLessonKanji(*textbook, *lesson);
            }
        }
        kanji.insert(kanji.end(), part.begin(), part.end());
    }
    return kanji;
}

// ---- setters: a source that is chosen clears every other one ----

void LearningList::ClearSourcesBut(Source keep) {
    // This erases the textbook and JLPT choices for good: switching the other source off later
    // does not bring them back.
    if (keep != Source::SELECTION) {
        SetSelectionText("");
    }
    if (keep != Source::FAVORITES) {
        Prefs::SetInt(favoritesKey, 0);
    }
    if (keep != Source::RTK) {
        Prefs::SetInt(rtkKey, 0);
    }
    if (keep != Source::FREQ) {
        Prefs::SetInt(freqKey, 0);
    }
    if (keep != Source::GRADE) {
        Prefs::SetInt(gradeKey, 0);
    }
}

// Switching off changes the favorites flag alone; the other sources are cleared just when
// favorites are switched on.
void LearningList::SetFavoritesList(bool useFavorites) {
    Prefs::SetInt(favoritesKey, useFavorites ? 1 : 0);
    if (useFavorites) {
        ClearSourcesBut(Source::FAVORITES);
    }
}

// A lesson below the minimum is stored as 0, which means the source is off, and one above the
// maximum is stored as the maximum.
void LearningList::SetRTKLesson(int rtkLessonIndex) {
    const int lesson = rtkLessonIndex < KanjiControl::minRTKLesson
                           ? 0
                           : std::min(rtkLessonIndex, KanjiControl::maxRTKLesson);
    Prefs::SetInt(rtkKey, lesson);
    if (lesson > 0) {
        ClearSourcesBut(Source::RTK);
    }
}

// The index is stored as given, without the range limit that SetRTKLesson applies; 0 switches the
// source off.
void LearningList::SetFreqIndex(int freqIndex) {
    Prefs::SetInt(freqKey, freqIndex);
    if (freqIndex > 0) {
        ClearSourcesBut(Source::FREQ);
    }
}

void LearningList::SetGradeIndex(int gradeIndex) {
    Prefs::SetInt(gradeKey, gradeIndex);
    if (gradeIndex > 0) {
        ClearSourcesBut(Source::GRADE);
    }
}

// ---- the selection text ----

void LearningList::AddEntryToSavestring(std::string_view entry) {
    const std::string text = SelectionText();
    // An empty selection becomes a newline followed by the entry. The blank start does no harm, as
    // entries are looked up by whole trimmed lines.
    SetSelectionText(std::string(WhiteSpace::Trim(std::string_view(text))) + "\n" +
                     std::string(WhiteSpace::Trim(entry)));
}

void LearningList::RemoveEntryFromSavestring(std::string_view entry) {
    entry = WhiteSpace::Trim(entry);
    SetSelectionText(JoinKept(SelectionText(), [entry](std::string_view line) {
        return WhiteSpace::Trim(line) != entry;
    }));
}

// The argument names the kind to remove: TEXTBOOK keeps the lines that start with a dash, JLPT
// keeps the lines that do not.
void LearningList::RemoveAllEntriesFromSavestring(EntryType entryType) {
    SetSelectionText(JoinKept(SelectionText(), [entryType](std::string_view line) {
        return line.starts_with('-') == (entryType == EntryType::TEXTBOOK);
    }));
}

// Adding only an absent entry keeps the text free of duplicates. When the entry is already in the
// wanted state, nothing is written and the list is not rebuilt.
void LearningList::ChangeSavedEntry(std::string_view ts, bool isSelected) {
    const bool contains = DoesSavedDataContainEntry(ts);
    if (contains && !isSelected) {
        RemoveEntryFromSavestring(ts);
    } else if (!contains && isSelected) {
        AddEntryToSavestring(ts);
    } else {
        return;
    }
    UpdateFromTextbookJLPT();
}

// ---- toggle handlers of the source view ----

void LearningList::ToggleFavorites() {
    SetFavoritesList(!AreFavoritesSelected());
    // The flag is read again after the setter, so this branch runs when favorites have just been
    // switched off.
    if (!AreFavoritesSelected()) {
        OnlyIncludeKanjiBelowUnlockLimit();
    }
    UpdateFromTextbookJLPT();
}

void LearningList::ToggleRTK() {
    // Switching on starts at lesson 1; the lesson chosen before the last switch-off is not
    // remembered.
    SetRTKLesson(IsRTKSelected() ? 0 : 1);
    if (!IsRTKSelected()) {
        OnlyIncludeKanjiBelowUnlockLimit();
    }
    UpdateFromTextbookJLPT();
}

void LearningList::ToggleFrequency() {
    SetFreqIndex(IsFreqSelected() ? 0 : 1);
    if (!IsFreqSelected()) {
        OnlyIncludeKanjiBelowUnlockLimit();
    }
    UpdateFromTextbookJLPT();
}

void LearningList::ToggleGrade() {
    SetGradeIndex(IsGradeSelected() ? 0 : 1);
    if (!IsGradeSelected()) {
        OnlyIncludeKanjiBelowUnlockLimit();
    }
    UpdateFromTextbookJLPT();
}

void LearningList::ToggleJLPT(int JLPTlevel, bool isSelected) {
    if (isSelected) {
        // Textbook lines must go before the level is added, since one dash makes the whole text
        // count as JLPT and the two kinds would mix.
        RemoveAllEntriesFromSavestring(EntryType::TEXTBOOK);
        ClearSourcesBut(Source::SELECTION);
    }
    ChangeSavedEntry("-" + std::to_string(JLPTlevel), isSelected);
}

void LearningList::ToggleTextbook(int textbookNum, int lessonNum, bool isSelected) {
    if (isSelected) {
        // A JLPT line left behind would keep ContainsOnlyTextbooks false, and the lesson would not
        // count as a list source.
        RemoveAllEntriesFromSavestring(EntryType::JLPT);
        ClearSourcesBut(Source::SELECTION);
    }
    ChangeSavedEntry(std::to_string(textbookNum) + "\t" + std::to_string(lessonNum), isSelected);
}

// Passing the stored lesson through the setter limits it to the valid range and clears the other
// sources before the rebuild.
void LearningList::SetRTKLessonFromPreferences() {
    SetRTKLesson(GetCurrentRTKLesson());
    UpdateFromTextbookJLPT();
}

void LearningList::SetFreqIndexFromPreferences() {
    SetFreqIndex(GetCurrentFreq());
    UpdateFromTextbookJLPT();
}

void LearningList::SetGradeIndexFromPreferences() {
    SetGradeIndex(GetCurrentGrade());
    UpdateFromTextbookJLPT();
}

// The first source found set wins, in the order RTK, frequency, grade, favorites, selection text.
// Each path ends in LearningListChangeHelper, including those that fall back to the unlock limit.
void LearningList::UpdateFromTextbookJLPT() {
    if (IsRTKSelected()) {
        std::vector<Kanji> kList;
        // A lesson missing from the table leaves kList empty, and the empty list is still applied.
        if (const std::vector<int>* indices =
                KanjiControl::rtkLessonToKanji.Find(GetCurrentRTKLesson())) {
            for (const int index : *indices) {
                kList.emplace_back(index);
            }
        }
        ExcludeAllButListKanji(kList);
    } else if (IsFreqSelected()) {
        const int f = GetCurrentFreq();
        // The test for above 0 keeps out kanji with frequency 0, which would otherwise pass every
        // upper bound. An index of 500 takes frequencies 1 to 500.
        ExcludeAllButListKanji(FirstKanjiWhere(
            [f](const Kanji& k) { return k.Frequency() > 0 && k.Frequency() <= f; }));
    } else if (IsGradeSelected()) {
        const int g = GetCurrentGrade();
        ExcludeAllButListKanji(FirstKanjiWhere([g](const Kanji& k) { return k.Grade() == g; }));
    } else if (AreFavoritesSelected()) {
        std::vector<int> kList = Favorites::ToKanjiIndices();
        // At most one and a half times the unlock limit is taken, from the front of the favorites.
        // In the default rounding mode halves go to the even number: a limit of 15 gives 22.5 and
        // so 22, a limit of 25 gives 37.5 and so 38.
        const auto cap = static_cast<size_t>(
            std::nearbyint(1.5f * static_cast<float>(GetUnlockLimit_DisregardReset())));
        if (kList.size() > cap) {
            kList.resize(cap);
        }
        // Too few favorites switch the source itself off, so AreFavoritesSelected can be false
        // after an update that began with it true. The count is tested after the cap, so a low
        // unlock limit can cause this as well.
        if (kList.size() < minimumIncludedKanji) {
            OnlyIncludeKanjiBelowUnlockLimit();
            ClearSourcesBut(Source::SELECTION);
        } else {
            ExcludeAllButListKanji(kList);
        }
    } else if (IsSelectionEmpty()) {
        OnlyIncludeKanjiBelowUnlockLimit();
    } else if (ContainsOnlyTextbooks()) {
        ExcludeAllButListKanji(GetIncludedKanji());
    } else if (ContainsOnlyJLPT()) {
        IncludeListKanji(GetIncludedKanji());
    }
    LearningListChangeHelper();
}

}  // namespace zorvane
