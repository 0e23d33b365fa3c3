#pragma once

#include "engine/core/Event.h"

#include <cstdint>
#include <functional>

namespace zorvane {

using NewKanjiAddedAction = engine::Event<>;

// The kanji queue, and the player's long-term progress as class-wide state over the preferences
// store: the total score, the level derived from it and the unlock limit (the highest kanji
// index that may be dealt). Outside a progress reset the level lies beyond the maximum level, so
// every kanji is unlocked; during a reset levels are earned one by one. Main thread only.
class KanjiQueue {
  public:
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
    static int ComputedLevel();
    static int64_t CurrentRoundScore();
    static int64_t ReadScore(const char* key, int64_t fallback);
    static void StoreScore(const char* key, int64_t value);
};

}  // namespace zorvane
