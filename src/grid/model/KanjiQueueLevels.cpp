/*
 * Turns the score preferences into a level and decides when it rises. The net score is totalScore
 * plus addOnScore minus resetScore; a level up needs enough points since the pointsAtLastLevelUp
 * mark and both countdowns, kanji and words, at 0. CalculateLevel ties this together: it corrects
 * the mark, sets a first level, then raises it and restarts the counters. The shared state lives
 * in Prefs, so reset and restore depend on the order in which they write its keys.
 */
#include "src/grid/model/KanjiQueue.h"

#include "engine/store/Prefs.h"
#include "src/grid/model/LearningList.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/settings/SettingsMenu.h"

#include <algorithm>
#include <limits>

namespace zorvane {

using engine::Prefs;

namespace {

// Also set by a progress reset, so that a reset with a total of 0 is in force as well.
constexpr const char* resetInForceKey = "progressResetInForce";

// Floored, as the level is for negative totals too; a threshold below 1 (a broken remote
// parameter) counts as 1 instead of dividing by zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    b = std::max<int64_t>(b, 1);
    // Division truncates toward zero, so -1 / 100 gives 0 with remainder -1 and the step down
    // makes it -1; -200 / 100 leaves no remainder and stays -2.
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

int ToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

int64_t KanjiQueue::ReadScore(const char* key, int64_t fallback) {
    return Prefs::HasKey(key) ? Prefs::GetInt(key) : fallback;
}

// Scores are stored in 32-bit preferences: saturated rather than wrapped.
void KanjiQueue::StoreScore(const char* key, int64_t value) {
    Prefs::SetInt(key, ToInt(value));
}

int64_t KanjiQueue::CurrentRoundScore() {
    return currentRoundScore ? currentRoundScore() : 0;
}

int KanjiQueue::GetLevelUpPoints() {
    return SettingsMenu::IsEasyMode() ? Prefs::GetInt("LEVELUP_POINTS_EASY", LEVELUP_POINTS_EASY)
                                      : Prefs::GetInt("LEVELUP_POINTS_HARD", LEVELUP_POINTS_HARD);
}

int KanjiQueue::GetLevelUpNumKanji() {
    return SettingsMenu::IsEasyMode()
               ? Prefs::GetInt("LEVELUP_NUMKANJI_EASY", LEVELUP_NUMKANJI_EASY)
               : Prefs::GetInt("LEVELUP_NUMKANJI_HARD", LEVELUP_NUMKANJI_HARD);
}

int KanjiQueue::GetLevelUpNumWords() {
    return SettingsMenu::IsEasyMode()
               ? Prefs::GetInt("LEVELUP_NUMWORDS_EASY", LEVELUP_NUMWORDS_EASY)
               : Prefs::GetInt("LEVELUP_NUMWORDS_HARD", LEVELUP_NUMWORDS_HARD);
}

int64_t KanjiQueue::CalculateTotalScore() {
    // Widened before the addition, since two int preferences could overflow an int.
    return int64_t{Prefs::GetInt("totalScore")} + Prefs::GetInt("addOnScore") -
           Prefs::GetInt("resetScore");
}

int KanjiQueue::GetMaxLevel() {
    return (KanjiControl::MAX_KANJI_INDEX - STARTING_KANJI) / kanjiPerLevel;
}

int KanjiQueue::GetKanjiFromLevel(int level) {
    return STARTING_KANJI + level * kanjiPerLevel;
}

int KanjiQueue::ComputedLevel() {
    // In a reset the level counts from 1, otherwise from beyond GetMaxLevel(). With 100 points per
    // level and a reset in force, a total of 0 gives 1, 250 gives 3 and -1 gives 0.
    const int64_t offset = IsProgressResetInForce() ? 0 : GetMaxLevel() + 1;
    return ToInt(offset + FloorDiv(CalculateTotalScore(), GetLevelUpPoints()) + 1);
}

int KanjiQueue::CalculateLevel_DisregardReset() {
    const int64_t total = int64_t{Prefs::GetInt("totalScore")} + Prefs::GetInt("addOnScore");
    return ToInt(GetMaxLevel() + 1 + FloorDiv(total, GetLevelUpPoints()));
}

bool KanjiQueue::IsReadyForLevelUp() {
    const int64_t total = CalculateTotalScore();
    return Prefs::GetInt("level", -1) < GetMaxLevel() &&
           total - ReadScore("pointsAtLastLevelUp", total) >= GetLevelUpPoints() &&
           GetNumKanjiToNextLevel() <= 0 && GetNumWordsToNextLevel() <= 0;
}

int KanjiQueue::CalculateLevel(bool forceUpdate) {
    const int64_t total = CalculateTotalScore();
    // A total that fell below the mark pulls the mark down with it. With a mark of 900, a total of
    // 0 and 100 points per level, the next level would otherwise take 1000 points instead of 100.
    if (total < ReadScore("pointsAtLastLevelUp", total)) {
        StoreScore("pointsAtLastLevelUp", total);
    }
    int level = Prefs::GetInt("level", -1);
    if (level <= 0) {
        level = ComputedLevel();
        Prefs::SetInt("level", level);
        StoreScore("pointsAtLastLevelUp", CurrentRoundScore());
        ResetNumKanjiToNextLevel();
        ResetNumWordsToNextLevel();
        SettingsMenu::SetShowMinigame(true);
        SettingsMenu::SetShowFLOnMiss(true);
        SettingsMenu::SetCIBAction(true);
    }
    if (!IsReadyForLevelUp() && !forceUpdate) {
        return level;
    }
    // In a reset the level climbs one step and stops at GetMaxLevel(); otherwise it goes straight
    // to the value above that. It is stored before the list refresh and the callback, so a read
    // from Prefs in them gets the new level.
    level = IsProgressResetInForce() ? std::min(level + 1, GetMaxLevel()) : GetMaxLevel() + 1;
    Prefs::SetInt("level", level);
    ResetLevelUpNumbers();
    LearningList::RefreshLearningList();
    OnNewKanjiAdded();
    JapaneseWordControl::UpdateFlatWordList(KanjiControl::MAX_KANJI_INDEX);
    return level;
}

int64_t KanjiQueue::GetPointsToNextLevel() {
    const int64_t total = CalculateTotalScore();
    // Negative once the points are there but kanji or words are still owed: mark 200, threshold
    // 100 and total 320 give -20.
    return ReadScore("pointsAtLastLevelUp", total) + GetLevelUpPoints() - total;
}

int KanjiQueue::GetNumKanjiToNextLevel() {
    return Prefs::GetInt("numKanjiToNextLevel", GetLevelUpNumKanji());
}

int KanjiQueue::GetNumWordsToNextLevel() {
    return Prefs::GetInt("numWordsToNextLevel", GetLevelUpNumWords());
}

// Both stop at 0: a level needs none more, and the order rule reads 0 as it read below.
void KanjiQueue::DecrementNumKanjiToNextLevel() {
    Prefs::SetInt("numKanjiToNextLevel", std::max(0, GetNumKanjiToNextLevel() - 1));
}

void KanjiQueue::DecrementNumWordsToNextLevel() {
    Prefs::SetInt("numWordsToNextLevel", std::max(0, GetNumWordsToNextLevel() - 1));
}

void KanjiQueue::ResetNumKanjiToNextLevel() {
    Prefs::SetInt("numKanjiToNextLevel", GetLevelUpNumKanji());
}

void KanjiQueue::ResetNumWordsToNextLevel() {
    Prefs::SetInt("numWordsToNextLevel", GetLevelUpNumWords());
}

void KanjiQueue::ResetLevelUpNumbers() {
    StoreScore("pointsAtLastLevelUp", CalculateTotalScore());
    ResetNumKanjiToNextLevel();
    ResetNumWordsToNextLevel();
}

int KanjiQueue::GetResetScore() {
    return Prefs::GetInt("resetScore");
}

bool KanjiQueue::IsProgressResetInForce() {
    return GetResetScore() > 0 || Prefs::GetInt(resetInForceKey) != 0;
}

void KanjiQueue::SetResetScore() {
    // Only totalScore goes in, because addOnScore is cleared below and the net score then comes to
    // exactly 0: 500 and 1500 become 500 + 0 - 500.
    Prefs::SetInt("resetScore", Prefs::GetInt("totalScore"));
    Prefs::SetInt(resetInForceKey, 1);
    // Must come before level is set to 1, or RestoreResetScore would bring back 1 instead of the
    // level held before the reset.
    Prefs::SetInt("resetLevel", CalculateLevel(false));
    Prefs::SetInt("addOnScore", 0);
    Prefs::SetInt("level", 1);
    StoreScore("pointsAtLastLevelUp", CurrentRoundScore());
    ResetNumKanjiToNextLevel();
    ResetNumWordsToNextLevel();
}

void KanjiQueue::RestoreResetScore() {
    Prefs::SetInt("resetScore", 0);
    Prefs::SetInt(resetInForceKey, 0);
    const int levelNow = CalculateLevel(false);
    Prefs::SetInt("level", Prefs::GetInt("resetLevel", levelNow));
    Prefs::SetInt("addOnScore", Prefs::GetInt("transferScore"));
    StoreScore("pointsAtLastLevelUp", CurrentRoundScore());
    ResetNumKanjiToNextLevel();
    ResetNumWordsToNextLevel();
}

void KanjiQueue::TransferScore() {
    const int totalScore = Prefs::GetInt("totalScore");
    // Pays out once: a totalScore of 200 stores 600 as transferScore and addOnScore. The flag is
    // set even for a total of 0, so later points do not qualify. RestoreResetScore reads
    // transferScore to bring back the addOnScore that a reset cleared.
    if (Prefs::GetInt("hasScoreTransferBeenDone") == 0 && totalScore >= 1) {
        StoreScore("transferScore", int64_t{totalScore} * 3);
        Prefs::SetInt("addOnScore", Prefs::GetInt("transferScore"));
    }
    Prefs::SetInt("hasScoreTransferBeenDone", 1);
}

}  // namespace zorvane
