#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zvtest {

// What the game shows at one frame, read on its main thread: enough for the journey to choose
// its next input and to see that the screen answered.
struct Look {
    int frame = 0;
    double seconds = 0;              // the game's real time since its start
    std::string state;               // "MenuState", "GamePlayState", "GameOverState"
    std::string popUp;               // the open pop-up, or ""
    std::vector<std::string> pages;  // the tutorial's parts on screen
    std::string explained;           // the part of the screen the explanation shows
    int score = 0;
    uint64_t gridChanges = 0;
    std::string grid;                    // one row a line, top first
    std::string landed;                  // the same without the falling block
    std::string falling;                 // the steered block's literal, or ""
    const void* fallingBlock = nullptr;  // which block it is
    int fallingColumn = -1;
    int roundState = -1;  // the round's own step (GAMEPLAY_STATE), -1 with no round
    // In easy mode the next block waits for the message card's queue: the card then answers.
    bool waitsForCard = false;
    std::string card;       // the card's item
    int secondsPlayed = 0;  // the round saves itself at each of them
    int kanjiMade = 0;      // this round
    int wordsMade = 0;
    bool tweening = false;
    std::string quiz;        // the open quiz or minigame, or ""
    int quizPage = -1;       // its page on screen
    std::string quizPress;   // what a player who knows the answers presses there next, or ""
    bool quizBoard = false;  // the page is the bonus's board, played by the arrow keys

    // Called on the game's main thread.
    static Look Now();
    bool Showing(std::string_view page) const;
    // A tutorial part that waits for the player (the in-game tap guide does not).
    bool Asking() const;
    bool InPlay() const { return state == "GamePlayState"; }
    // What a failed step says about where the game stood.
    std::string Describe() const;
};

}  // namespace zvtest
