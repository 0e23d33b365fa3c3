#pragma once

#include <string>

namespace zorvane {

// The player's lifetime figures. The record is the game manager's; the displays read the
// preferences store ("highScore", "totalScore", "biggestCombo", "timeSpent", "numberOfGames").
struct PlayerStats {
    int highScore = 0;
    int totalScore = 0;
    int timeSpent = 0;
    int numberOfGames = 0;

    // Zeroes the high score, the time played and the number of games, here and in the store;
    // the total score and the biggest combo stay.
    void ClearStats();

    // The kanji queue's highest unlocked index over the size of the kanji set, as "50/2200".
    static std::string UnlockedKanjiText();
};

}  // namespace zorvane
