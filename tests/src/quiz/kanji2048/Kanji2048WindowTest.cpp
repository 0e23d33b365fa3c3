/*
 * Drives the kanji 2048 page by script in a window and checks the text shown in the resulting
 * picture, once per player look. A test hands Play its pushes, board and end condition; the script
 * component then acts a frame at a time, opening the page first and afterwards either quitting or
 * pushing. The script and the test share only the component's public fields, which are filled
 * before the frames run.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "src/language/LocalizationController.h"
#include "src/quiz/SwipeGesture.h"
#include "tests/src/quiz/kanji2048/Kanji2048PageFixture.h"
#include "tests/src/shell/window/WindowFixture.h"

#include <functional>
#include <string>

namespace zvtest {
namespace {

using zorvane::Kanji2048Controller;
using zorvane::Kanji2048Game;
using Direction = zorvane::Kanji2048Model::ShiftDirection;

// Once the start is over: the language, then the page; the run ends (with its picture)
// when `done` holds.
class PlayThePage : public engine::Behaviour {
  public:
    const char* language = "EN";
    zorvane::BoardRows board{"", "", "", ""};
    // Pushes the script makes, each in the first direction that changes the board.
    int pushes = 0;
    std::function<bool(const Kanji2048Controller&)> done;

    void Update() override {
        if (!zvtest::StartedUp()) {
            return;
        }
        // The frame that opens the page ends here, so done and the pushes first see the page one
        // update later. The language is set before opening.
        if (!page) {
            zorvane::LocalizationController::SetLanguage(language);
            page = &host.Open(node().scene(), board);
            return;
        }
        if (done(*page)) {
            engine::FrameLoop::Quit();
        } else if (pushes > 0 && page->State() == Kanji2048Controller::Kanji2048State::USER_MOVE) {
            Push();
        }
    }

  private:
    void Push() {
        for (Direction dir : {Direction::LEFT, Direction::DOWN, Direction::RIGHT, Direction::UP}) {
            // The check runs on a copy of the game, so the page's own board is untouched until a
            // swipe is invoked.
            Kanji2048Game trial = page->Game();
            if (trial.CanPush(dir)) {
                --pushes;
                // The push goes through the swipe event, not the game, so the page reacts as it
                // would to a swipe.
                zorvane::SwipeGesture::EventOf(dir).Invoke();
                return;
            }
        }
    }

    Kanji2048Host host;
    Kanji2048Controller* page = nullptr;
};

class WindowKanji2048 : public LookWindowFixture {
  protected:
    void SetUp() override {
        LookWindowFixture::SetUp();
        // Seeded after the base set-up, so the test's draws don't depend on any made there.
        engine::Random::InitState(12345);
    }
    std::filesystem::path Play(const std::string& name,
                               const std::function<void(PlayThePage&)>& set) {
        return Shoot(std::string(GetParam().name) + "-" + name, 3000, [&](Scene& main) {
            PlayThePage& play = main.CreateNode("Script").AddComponent<PlayThePage>();
            play.language = GetParam().language;
            set(play);
        });
    }
};

TEST_P(WindowKanji2048, MidGame) {
    Picture shot(Play("kanji2048", [](PlayThePage& play) {
        play.pushes = 14;
        // Zero pushes left is not enough: the page must also be back in USER_MOVE.
        play.done = [&play](const Kanji2048Controller& page) {
            return play.pushes == 0 &&
                   page.State() == Kanji2048Controller::Kanji2048State::USER_MOVE;
        };
    }));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown(InGerman() ? "Kanji gebildet" : "Kanji made"), 1u);
}

TEST_P(WindowKanji2048, Roulette) {
    Picture shot(Play("kanji2048-roulette", [](PlayThePage& play) {
        play.board = {"明2 森 林2 品", "品 好2 品 森", "森 品 昌2 品", "品2 森 品 帝4"};
        play.done = [opened = -1.0](const Kanji2048Controller&) mutable {
            // The first call records the time, as -1 means not yet opened; later calls end the run
            // after more than a second.
            if (opened < 0) {
                opened = engine::Time::time;
            }
            return engine::Time::time - opened > 1.0;
        };
    }));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Kanji 2048"), 1u);
}

INSTANTIATE_TEST_SUITE_P(WindowLooks, WindowKanji2048, testing::ValuesIn(PlayerLooks()), LookName);

}  // namespace
}  // namespace zvtest
