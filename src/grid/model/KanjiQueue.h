#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/language/Kanji.h"
#include "src/language/KanjiHand.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

class JapaneseWord;

using NewKanjiAddedAction = engine::Event<>;
using KanjiQueueSetupAction = engine::Event<>;

// What every new falling block carries: a queue of kanji indices that refills itself from the
// learning list with a rank-weighted picker, dealing kanji whole, as their components or as the
// kanji of a dictionary word; easy or difficult by score, stack height and speed. Additions that
// take time run as step routines on the component given at construction; they write into the
// queue's own state, which outlives a discarded queue.
//
// Class-wide, over the preferences store: the player's long-term progress, the total score, the
// level derived from it and the unlock limit (the highest kanji index that may be dealt).
// Outside a progress reset the level lies beyond the maximum level, so every kanji is unlocked;
// during a reset levels are earned one by one. Main thread only.
class KanjiQueue {
  public:
    // {lowest, highest} first free row over the columns that are not full.
    using MinMax = std::optional<std::array<int, 2>>;

    static constexpr int STARTING_KANJI = 50;
    static constexpr int kanjiPerLevel = 5;
    static constexpr int LEVELUP_POINTS_EASY = 300000;
    static constexpr int LEVELUP_NUMKANJI_EASY = 45;
    static constexpr int LEVELUP_NUMWORDS_EASY = 25;
    static constexpr int LEVELUP_POINTS_HARD = 200000;
    static constexpr int LEVELUP_NUMKANJI_HARD = 20;
    static constexpr int LEVELUP_NUMWORDS_HARD = 10;

    // The unlock limit, recalculated from the level before every deal.
    static inline int maxIndex = STARTING_KANJI;
    static inline int minIndex = 1;
    // Raised once per level-up, after the learning list was refreshed.
    static inline NewKanjiAddedAction OnNewKanjiAdded;
    // The running round's score; unset while there is no score manager (the score reads 0).
    static inline std::function<int64_t()> currentRoundScore;
    static inline bool IS_DEBUG = false;
    // Raised at the end of every construction.
    static inline KanjiQueueSetupAction OnKanjiQueueSetup;

    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();
    static constexpr std::array<float, 3> easyAddProbabilities{0.2f, 0.5f, 0.3f};
    static constexpr std::array<float, 3> difficultAddProbabilities{0.4f, 0.2f, 0.4f};
    static constexpr std::array<int, 7> mostCommonWordHeisigIndices{1,   50,  269, 687,
                                                                    829, 882, 1023};

    explicit KanjiQueue(engine::Behaviour& justToStart);

    // The next kanji to spawn, never empty; keeps the queue topped up.
    Kanji Dequeue(const MinMax& minMax, float speedFactor);
    Kanji GetNextInQueue();
    // Exactly numberToGet kanji from the head, after topping the queue up past numberToGet + 1.
    std::vector<Kanji> GetNextInQueue(int numberToGet);
    // At the front (behind the power-ups waiting there unless it is one); dealt next.
    void InsertIntoBeginningOfQueue(int index, bool isPoweredUp);
    // The components of every available kanji of the text, shuffled, at the back.
    void AddToQueue(std::string_view literals);
    void AddToQueueExplicitly(std::string_view literals, int count, bool overrideLearningList);
    void FillQueue(int size);
    // The first three entries keep their places.
    void ShuffleQueue();
    static void RecalculateExtrema();
    std::vector<int> ToIndexList() const;
    // Replaces the contents (a restored round).
    void SetIndexList(const std::vector<int>& indices);
    int Count() const { return static_cast<int>(state->indexQueue.size()); }
    std::string ToString() const;

    // Rank-weighted draws from the available learning-list entries, favouring the end of the
    // list (the kanji reached last): at once, or through the frame-sliced sorted list.
    static int GetRandomIndex(bool isEasy);
    void GetRandomIndex_Async(bool isEasy, std::function<void(int)> callback) {
        GetRandomIndex_Async(state, isEasy, std::move(callback));
    }

    bool isAllHard = false;

    // Thresholds of the mode in force; the preferences of the same names override them.
    static int GetLevelUpPoints();
    static int GetLevelUpNumKanji();
    static int GetLevelUpNumWords();

    // "totalScore" + "addOnScore" - "resetScore", in 64 bits.
    static int64_t CalculateTotalScore();
    // The level, after a level-up when one is due (or forced).
    static int CalculateLevel(bool forceUpdate);
    static bool IsReadyForLevelUp();
    static int GetMaxLevel();
    // Not capped: callers cap at the highest kanji index.
    static int GetKanjiFromLevel(int level);
    // The level the total score gives without the reset's deduction.
    static int CalculateLevel_DisregardReset();

    // Negative once passed.
    static int64_t GetPointsToNextLevel();
    static int GetNumKanjiToNextLevel();
    static int GetNumWordsToNextLevel();
    static void DecrementNumKanjiToNextLevel();
    static void DecrementNumWordsToNextLevel();
    static void ResetNumKanjiToNextLevel();
    static void ResetNumWordsToNextLevel();
    static void ResetLevelUpNumbers();

    // The total score at the last progress reset; 0 when none was stored.
    static int GetResetScore();
    // Whether levels are being earned one by one since a progress reset.
    static bool IsProgressResetInForce();
    static void SetResetScore();
    static void RestoreResetScore();

    // Once per player: an existing total score is credited three times over as add-on score.
    static void TransferScore();

  private:
    // What the step routines write into; shared, so that the routines of a discarded queue
    // still write into that queue's own state.
    struct State {
        std::deque<int> indexQueue;
        engine::Ref<engine::Behaviour> justToStart;
    };
    using SharedState = std::shared_ptr<State>;

    void AddOperation(bool setupImmediately, const MinMax& minMax, float speedFactor);
    bool IsDifficult(const MinMax& minMax, float speedFactor) const;
    void EasyAddOperation();
    void DifficultAddOperation();
    void Refill(size_t left, const MinMax& minMax, float speedFactor);
    // The index's kanji, or a random one in place of an index that is not valid.
    Kanji DealIndex(int index);
    void StartOnOwner(engine::Routine routine);

    static void AddToQueue(State& into, int numToAdd, bool isEasy);
    static void AddToQueue(State& into, std::string_view literals);
    static void AddToQueueExplicitly(State& into, std::string_view literals,
                                     bool overrideLearningList);
    static void AddWordToQueuePiecemeal(State& into, const JapaneseWord& jword);
    static void AddWordToQueue(State& into, int index);
    static void AddWordToQueue_Async(const SharedState& into);
    static void AddWordToQueue_Async(const SharedState& into, bool isExplicit, bool isEasy,
                                     int attempt);
    static void DealWord(State& into, const JapaneseWord& word, bool isExplicit);
    static engine::Routine AddToQueue_Async(SharedState into, int numToAdd, bool isEasy);
    static void GetRandomIndex_Async(const SharedState& from, bool isEasy,
                                     std::function<void(int)> callback);
    // Every valid index of the hand, shuffled, at the back.
    static void EnqueueShuffled(State& into, KanjiHand hand);
    static void AddAvailableComponents(KanjiHand& hand, std::string_view literals);

    SharedState state = std::make_shared<State>();
    bool isPrioritySet = false;
    int priorityIndex = 1;

    static int ComputedLevel();
    static int64_t CurrentRoundScore();
    static int64_t ReadScore(const char* key, int64_t fallback);
    static void StoreScore(const char* key, int64_t value);
};

}  // namespace zorvane
