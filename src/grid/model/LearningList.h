#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "src/grid/model/LearningListEntry.h"
#include "src/grid/model/TextbookInfo.h"
#include "src/language/Kanji.h"
#include "src/language/KanjiHand.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zorvane {

using LearningListChangeAction = engine::Event<>;

// Which kanji the game may deal and in what order of preference: one entry per standalone
// kanji, kept for the whole run in class-wide state, stored under "learningList" after every
// change (bulk changes once) and announced through OnLearningListChange. Which kanji are
// included follows the unlock limit or one exclusive source (JLPT levels, textbook lessons, a
// lesson of the published kanji textbook, a frequency band, a school grade, the favorites).
// Main thread only.
class LearningList : public engine::Behaviour {
  public:
    // By rank, ascending.
    using LearningDictionary = std::map<int, LearningListEntry>;
    using SortedList = std::shared_ptr<const std::vector<LearningListEntry>>;

    enum class ListFilter {
        ALL = 0,
        INCLUDED = 1,
        INCLUDED_FAST = 2,
        NOT_INCLUDED = 3,
        UNLOCKED = 4
    };
    enum class EntryType { JLPT = 0, TEXTBOOK = 1 };

    static inline bool IS_DEBUG = false;
    static constexpr int suspensionPeriod = 3;  // days
    static constexpr int minimumIncludedKanji = 5;
    static constexpr int defaultFrequency = 5;
    static constexpr int defaultGrade = 1;
    static inline LearningListChangeAction OnLearningListChange;
    // The downloaded textbooks, published by the textbook downloader while it lives.
    static inline const TextbookTable* textbooks = nullptr;
    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();

    // Init runs once the kanji tables are ready.
    void Awake() override;
    void OnDestroy() override;
    void Init();

    // ---- the list ----
    static void LoadLearningList();
    static void ClearLearningDictionary();
    static void Save();
    static void SaveLearningList(const std::string& text);
    static std::string CreateSaveString();
    static int GetMaxIndex() { return GetUnlockLimit(); }

    static bool IsAvailable(const Kanji& kanji);
    static bool IsIncluded(const Kanji& kanji);
    static bool IsSuspended(const Kanji& kanji);
    static int32_t GetSuspendedTime(const Kanji& kanji);
    static bool DoesListContain(const KanjiHand& kanjiHand);
    static bool DoesListContain(const Kanji& kanji) { return Find(kanji) != nullptr; }
    static std::optional<LearningListEntry> GetEntry(const Kanji& kanji);

    static void IncludeKanji(const Kanji& kanji, bool doSave, bool overrideSuspension,
                             bool skipCallback);
    static void ExcludeKanji(const Kanji& kanji, bool doSave, bool overrideMinimumRequirement,
                             bool skipCallback);
    static void SuspendKanji(const Kanji& kanji);
    static void UnSuspendKanji(const Kanji& kanji);
    static bool AreAtLeastNumKanjiIncluded(int num, bool useStrictlyGreaterThan);
    static bool AreAtLeastNumKanjiIncluded() {
        return AreAtLeastNumKanjiIncluded(minimumIncludedKanji, true);
    }

    static void OnlyIncludeKanjiBelowUnlockLimit();
    static void ExcludeAllButListKanji(const std::vector<Kanji>& kList);
    static void ExcludeAllButListKanji(const std::vector<int>& kanjiIndices);
    static void IncludeListKanji(const std::vector<Kanji>& kList);
    static void RefreshLearningList();

    static void MoveToHigherRank(const LearningListEntry& lle, int higherRank);
    static void MoveToHighestRank(const LearningListEntry& lle);
    static void MoveToLowerRank(const LearningListEntry& lle, int lowerRank);
    static void MoveToLowestRank(const LearningListEntry& lle);
    static void MoveToNewRank(const LearningListEntry& lle, int newRank);
    static void MoveToNextHigherRank(const LearningListEntry& lle);
    static void MoveToNextLowerRank(const LearningListEntry& lle);

    static LearningDictionary GetLearningList(ListFilter filter);
    static std::pair<LearningDictionary, LearningDictionary> GetLearningList_Incl(int maxCount);
    static std::vector<LearningListEntry> GetSortedListOfOnlyIncludeds();
    static std::vector<LearningListEntry> GetDescendingSortedListOfOnlyIncludeds();
    static std::vector<LearningListEntry> GetListWithIncludedsOnTop(int maxCount);
    static std::vector<LearningListEntry> GetListOrderedByRank();
    // The available entries by ascending rank, delivered once to callback on the main thread.
    // The scan waits a frame after every countCheckLimit entries; an unchanged list (entries,
    // unlock limit, source, no suspension run out) is answered from the cache, the same object.
    static engine::Routine GetSortedListOfOnlyIncludeds_Async(
        int countCheckLimit, std::function<void(const SortedList&)> callback);
    // The same list at once, from that cache when it still holds.
    static SortedList SortedAvailable();
    static void LearningListChangeHelper() { OnLearningListChange(); }

    // ---- sources ----
    static bool ContainsOnlyTextbooks();
    static bool ContainsOnlyJLPT();
    static bool ContainsJLPT(int level);
    static bool ContainsTextbook(int textbookNum, int lessonNum);
    static bool DoesSavedDataContainEntry(std::string_view entry);
    static bool AreFavoritesSelected();
    static bool IsRTKSelected();
    static bool IsFreqSelected();
    static bool IsGradeSelected();
    // A source other than JLPT levels decides alone: availability is the include flag.
    static bool IsListSourceActive();
    static int GetCurrentRTKLesson();
    static int GetCurrentFreq();
    static int GetCurrentGrade();
    static int GetUnlockLimit();
    static int GetUnlockLimit(int cachedLevel);
    static int GetUnlockLimit_DisregardReset();
    static std::vector<Kanji> GetJLPTKanji(int level);
    static std::vector<Kanji> GetTextbookLessonKanji(int textbookNum, int lessonNum);
    static std::vector<Kanji> GetIncludedKanji();

    static void SetFavoritesList(bool useFavorites);
    static void SetRTKLesson(int rtkLessonIndex);
    static void SetFreqIndex(int freqIndex);
    static void SetGradeIndex(int gradeIndex);

    static void AddEntryToSavestring(std::string_view entry);
    static void RemoveEntryFromSavestring(std::string_view entry);
    static void RemoveAllEntriesFromSavestring(EntryType entryType);
    static void ChangeSavedEntry(std::string_view ts, bool isSelected);

    void ToggleFavorites();
    void ToggleRTK();
    void ToggleFrequency();
    void ToggleGrade();
    void ToggleJLPT(int JLPTlevel) { ToggleJLPT(JLPTlevel, !ContainsJLPT(JLPTlevel)); }
    static void ToggleJLPT(int JLPTlevel, bool isSelected);
    static void ToggleTextbook(int textbookNum, int lessonNum, bool isSelected);
    static void ToggleTextbook(int textbookNum, int lessonNum) {
        ToggleTextbook(textbookNum, lessonNum, !ContainsTextbook(textbookNum, lessonNum));
    }
    void SetRTKLessonFromPreferences();
    void SetFreqIndexFromPreferences();
    void SetGradeIndexFromPreferences();
    static void UpdateFromTextbookJLPT();

  private:
    static const LearningListEntry* Find(const Kanji& kanji);
    // Stores the entry under its rank and points its kanji there.
    static void Write(const LearningListEntry& entry);
    static void CreateLearningList(std::string_view source);
    static void BuildDefaultList(int limit);
    static void FillUp();
    static void Changed(bool doSave, bool skipCallback);
    static LearningDictionary Filtered(const std::function<bool(const LearningListEntry&)>& keep);
    static std::vector<Kanji> FirstKanjiWhere(const std::function<bool(const Kanji&)>& matches);
    enum class Source { SELECTION, FAVORITES, RTK, FREQ, GRADE };
    static void SetSelectionText(const std::string& text);
    static std::string SelectionText();
    static bool IsSelectionEmpty();
    static void ClearSourcesBut(Source keep);

    static inline LearningDictionary learningDictionary;
    static inline std::unordered_map<int, int> rankOfKanji;  // kanji index -> rank
    // Every write counts, so the sorted-list cache sees every change of the entries.
    static inline uint64_t revision = 0;

    bool isInited = false;
    engine::Event<>::Token readyToken = 0;
};

}  // namespace zorvane
