#pragma once

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/InputManager.h"
#include "src/grid/view/KanjiBlockController.h"
#include "src/quiz/QuizletController.h"
#include "src/shell/GameManager.h"
#include "src/shell/GameOverPopUp.h"
#include "src/shell/GameOverState.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/TutorialController.h"
#include "tests/support/QuizPress.h"

#include <cstdint>
#include <random>
#include <string>
#include <tuple>

namespace zvtest {

// Plays the round with the keys as a person does: it looks at each new block for a column where
// it would make a kanji or a word, steers there at a person's pace (a press every few tenths of
// a second, now and then the wrong column), often drops it fast, and after a game over goes back
// to the menu and presses Continue. It watches the round and tells when it stood still: nothing
// in the grid, the score or the falling block changed for `stillLimit` seconds of play.
class PlayerBot {
  public:
    struct Tally {
        int rounds = 1;
        int spawns = 0;
        int kanji = 0;
        int words = 0;
        // Quizzes and minigames opened, and those finished (played to their end or closed).
        int quizzesOpened = 0;
        int quizzesFinished = 0;
    };
    // A quiz played this long without its end stands still.
    static constexpr double quizLimit = 90;
    static constexpr double stillLimit = 10;

    PlayerBot(engine::HeadlessRunner& runner, uint32_t seed) : runner(runner), random(seed) {}

    // One frame of play; false once the round has stood still too long.
    bool Step() {
        using zorvane::Managers;
        zorvane::GameManager& game = *Managers::Game();
        if (game.IsIn<zorvane::GameOverState>()) {
            CountRound();
            ReleaseAll();
            runner.Tap(*runner.scene().FindObjectOfType<zorvane::GameOverPopUp>()->node().Find(
                "MenuButton"));
            runner.WaitSeconds(1.5);
            runner.Tap(continuePath);
            ++tally.rounds;
            still = 0;
            return true;
        }
        if (game.IsIn<zorvane::MenuState>()) {
            runner.WaitSeconds(Between(random, 10, 30) / 10.0);
            runner.Tap(continuePath);
            return true;
        }
        if (!AnswerTutorial() && !PlayQuiz() && !MaybeLeave()) {
            Steer();
            runner.Wait(1);
        }
        return Watch();
    }

    // The kanji and words of the round under way join the tally.
    void CountRound() {
        tally.kanji += engine::Prefs::GetInt("NumKanjiMadeThisGame", 0);
        tally.words += engine::Prefs::GetInt("NumWordsMadeThisGame", 0);
    }

    // What the round shows while it stands still.
    static std::string Describe() {
        const zorvane::BlockGridController& round = *zorvane::BlockGridController::current;
        return "state " + std::to_string(static_cast<int>(round.State())) + ", running " +
               std::to_string(zorvane::BlockGridController::IsRunning()) + ", time scale " +
               std::to_string(engine::Time::timeScale) + ", input " +
               std::to_string(round.inputManager && round.inputManager->isActive) +
               ", tutorial flags " + TutorialFlags() + "\n" + round.Model().ToString();
    }

    static std::string TutorialFlags() {
        std::string flags;
        for (const char* key :
             {zorvane::TutorialController::INPUT_KEY, zorvane::TutorialController::KANJI_KEY,
              zorvane::TutorialController::WORD_KEY, zorvane::TutorialController::THIRD_KEY}) {
            flags += std::to_string(engine::Prefs::GetInt(key, 0));
        }
        return flags;
    }

    Tally tally;

  private:
    using Round = zorvane::BlockGridController;

    static int Between(std::mt19937& random, int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    }
    // A reaction or a key held, in frames of the runner's step.
    int Frames(double low, double high) {
        const double step = runner.step();
        return Between(random, static_cast<int>(low / step), static_cast<int>(high / step));
    }

    // A page of the tutorial is read for a moment, then answered with its button, or with the
    // key a tap guide teaches.
    bool AnswerTutorial() {
        const zorvane::TutorialController* tutorial =
            dynamic_cast<const zorvane::TutorialController*>(Round::current->services.tutorial);
        if (!tutorial || !tutorial->IsAnyPageShown()) {
            reading = -1;
            return false;
        }
        if (reading < 0) {
            reading = Frames(0.8, 2.0);
        }
        if (--reading > 0) {
            runner.Wait(1);
            return true;
        }
        reading = -1;
        const auto shown = [this](const char* page) {
            return runner.NodeAt(std::string(pages) + page).ActiveInHierarchy();
        };
        const auto tap = [this](const char* button) {
            runner.Tap(std::string_view(std::string(pages) + button));
        };
        ReleaseAll();
        if (shown("LeftTap")) {
            runner.Key(engine::Key::Left);
        } else if (shown("RightTap")) {
            runner.Key(engine::Key::Right);
        } else if (shown("DownTap")) {
            Hold(engine::Key::Down, true);
            runner.Wait(1);
        } else if (shown("UIExplanation")) {
            tap("UIExplanation/MaskObjects");
        } else {
            for (const char* button :
                 {"Instructions0a/Card/Next", "Instructions0b/Card/Next",
                  "Instructions0c/Card/Next", "Instructions0d/Card/Go",
                  "SecondInstructions/Card/Next", "ThirdInstructions/Card/Play"}) {
                const std::string page(button, std::string_view(button).find('/'));
                if (shown(page.c_str())) {
                    tap(button);
                    break;
                }
            }
        }
        return true;
    }

    // A quiz or the minigame over the round is played as a person does: a right answer mostly,
    // now and then a wrong one, the next button when it is there, and once in a while the close
    // button. False when none is open.
    bool PlayQuiz() {
        engine::Node* parent = Round::QuizParent();
        engine::Node* overlay = parent && parent->childCount() > 0 ? &parent->GetChild(0) : nullptr;
        if (seenQuiz && !openQuiz) {
            ++tally.quizzesFinished;
            seenQuiz = false;
        }
        if (overlay && !seenQuiz) {
            openQuiz = *overlay;
            seenQuiz = true;
            ++tally.quizzesOpened;
            quizTime = 0;
            givesUp = Between(random, 0, 5) == 0;
        }
        if (!overlay) {
            return false;
        }
        ReleaseAll();
        const int pause = Frames(0.3, 0.9);
        runner.Wait(pause);
        quizTime += pause * runner.step();
        // The quiz may have ended meanwhile.
        overlay = openQuiz.Get();
        if (!overlay) {
            return true;
        }
        if (quizTime > quizLimit) {
            return true;
        }
        if (givesUp && quizTime > 2) {
            TapIfShown(overlay->Find("QuizCard/CloseButton"));
            TapIfShown(overlay->Find("BonusCard/CloseButton"));
            return true;
        }
        if (IsOnQuizBoard(*overlay)) {
            static constexpr engine::Key ARROWS[] = {engine::Key::Left, engine::Key::Right,
                                                     engine::Key::Up, engine::Key::Down};
            runner.Key(ARROWS[Between(random, 0, 3)]);
            return true;
        }
        engine::Node* press = NextQuizPress(*overlay);
        const auto* card =
            press ? press->GetComponentInParent<zorvane::QuizletController>() : nullptr;
        if (card && Between(random, 0, 7) == 0) {
            // A miss: any answer of the card.
            const int any = Between(random, 0, static_cast<int>(card->togs.size()) - 1);
            press = &card->togs[static_cast<size_t>(any)]->node();
        }
        if (press) {
            runner.Tap(*press);
        }
        return true;
    }

    void TapIfShown(engine::Node* button) {
        if (button && button->ActiveInHierarchy()) {
            runner.Tap(*button);
        }
    }

    // Now and then the player goes back to the menu for a moment, by the key or the button.
    bool MaybeLeave() {
        if (--untilLeaving > 0) {
            return false;
        }
        untilLeaving = Frames(60, 180);
        ReleaseAll();
        if (Between(random, 0, 1)) {
            runner.Key(engine::Key::Escape);
        } else {
            runner.Tap("Canvas/InGameUI/BackButton");
        }
        return true;
    }

    void Steer() {
        Round& round = *Round::current;
        const bool falling =
            round.State() == Round::GAMEPLAY_STATE::CONTROLLED_FALL && round.ControlledBlock();
        // A block falls from the spawn on; its object's address may be an old one's.
        const bool spawned = falling && !wasFalling;
        wasFalling = falling;
        if (!falling) {
            ReleaseAll();
            return;
        }
        if (spawned) {
            ++tally.spawns;
            target = ChooseColumn(round);
            wait = Frames(0.25, 0.6);
            dropFast = Between(random, 0, 9) < 6;
            ReleaseAll();
        }
        if (held != engine::Key::Unknown) {
            if (--holdFor <= 0 && held != engine::Key::Down) {
                Hold(held, false);
            }
            return;
        }
        if (--wait > 0) {
            return;
        }
        const int column = round.GetColumnOfControlledBlock();
        if (column != target) {
            Hold(column < target ? engine::Key::Right : engine::Key::Left, true);
            holdFor = Frames(0.05, 0.12);
            wait = Frames(0.15, 0.35);
        } else if (dropFast) {
            Hold(engine::Key::Down, true);
        }
    }

    // The nearest column where the block makes something, else one of the lowest; now and then
    // any column, as a person misjudges.
    int ChooseColumn(const Round& round) {
        const zorvane::BlockGridModel& model = round.Model();
        const zorvane::KanjiBlockPtr falling = round.ControlledBlock();
        const int from = falling->gridPosition.x;
        if (Between(random, 0, 4) == 0) {
            return Between(random, 0, zorvane::GridGeometry::columns - 1);
        }
        int best = -1;
        int lowest = -1;
        int lowestRow = zorvane::GridGeometry::rows;
        for (int distance = 0; distance < zorvane::GridGeometry::columns; ++distance) {
            for (const int column : {from - distance, from + distance}) {
                const auto free = column >= 0 && column < zorvane::GridGeometry::columns
                                      ? model.FindHighestEmptyInColumn(column)
                                      : std::nullopt;
                if (!free) {
                    continue;
                }
                if (best < 0 && model.AreWordsOrKanjiAtPosition(falling->kanji, column, falling)) {
                    best = column;
                }
                if (free->y < lowestRow || (free->y == lowestRow && Between(random, 0, 1))) {
                    lowestRow = free->y;
                    lowest = column;
                }
            }
        }
        return best >= 0 ? best : (lowest >= 0 ? lowest : from);
    }

    void Hold(engine::Key key, bool down) {
        runner.NextInput().keys.push_back({key, down});
        held = down ? key : engine::Key::Unknown;
    }
    void ReleaseAll() {
        if (held != engine::Key::Unknown) {
            Hold(held, false);
        }
    }

    bool Watch() {
        const Round& round = *Round::current;
        const zorvane::KanjiBlock* falling = round.ControlledBlock().get();
        const auto now =
            std::make_tuple(round.Model().ChangeCount(), zorvane::Managers::Score()->currentScore,
                            static_cast<int>(round.State()), falling,
                            falling ? falling->gridPosition : zorvane::GridPosition{-1, -1});
        // A tutorial page holds the round while the player reads it.
        const zorvane::TutorialController* tutorial =
            dynamic_cast<const zorvane::TutorialController*>(round.services.tutorial);
        const bool playsQuiz = openQuiz && quizTime <= quizLimit;
        if (now != last || playsQuiz || (tutorial && tutorial->IsAnyPageShown())) {
            last = now;
            still = 0;
            return true;
        }
        still += runner.step();
        return still < stillLimit;
    }

    engine::HeadlessRunner& runner;
    std::mt19937 random;
    static constexpr const char* continuePath = "Canvas/MainMenu/MenuButtons/ContinueButton";
    bool wasFalling = false;
    int reading = -1;
    int untilLeaving = Frames(60, 180);
    static constexpr const char* pages = "Tutorial/TutorialCanvas/";
    int target = 2;
    int wait = 0;
    int holdFor = 0;
    bool dropFast = false;
    engine::Key held = engine::Key::Unknown;
    std::tuple<uint64_t, int, int, const zorvane::KanjiBlock*, zorvane::GridPosition> last;
    double still = 0;
    engine::Ref<engine::Node> openQuiz;
    bool seenQuiz = false;
    double quizTime = 0;
    bool givesUp = false;
};

}  // namespace zvtest
