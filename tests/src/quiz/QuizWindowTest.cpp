#include "engine/core/Time.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/language/KanjiControl.h"
#include "src/language/KanjiHand.h"
#include "src/language/LocalizationController.h"
#include "src/quiz/BonusMinigameController.h"
#include "src/quiz/PageStrip.h"
#include "src/quiz/QuizController.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/GameBackButton.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "src/shell/MessageDisplay.h"
#include "tests/src/grid/controller/QuietRound.h"
#include "tests/src/shell/window/QuitWhen.h"
#include "tests/src/shell/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace zorvane {
namespace {

using zvtest::LookWindowFixture;

// Frames a pop-up shows before its picture: its open and its first layout are over.
constexpr int SETTLING_FRAMES = 90;

// Once the start is over: the language, Continue once it answers, the message card on 明
// and, a second into play, the pop-up; the run ends some frames after it opened.
class OpenInPlay : public engine::Behaviour {
  public:
    const char* language = "EN";
    std::function<void()> open;
    // Run once the pop-up has shown for SETTLING_FRAMES; the picture is as many frames later.
    std::function<void()> then;
    int shownFrames = 0;

    void Update() override {
        if (!zvtest::StartedUp()) {
            return;
        }
        if (!languageSet) {
            languageSet = true;
            LocalizationController::SetLanguage(language);
            return;
        }
        GameManager* game = Managers::Game();
        if (played < 120 && !game->IsIn<GamePlayState>()) {
            node().scene().FindObjectOfType<ContinueButton>()->OnClickContinueButton();
            return;
        }
        if (played == 0) {
            MessageDisplay::Display(JapaneseLexigram(*KanjiControl::CreateKanji("明")), true);
        }
        if (played < 120 && ++played == 120) {
            open();
        }
        if (!BlockGridController::IsQuizOpen() || ++shownFrames < SETTLING_FRAMES) {
            return;
        }
        if (then) {
            std::exchange(then, nullptr)();
            shownFrames = 0;
        } else {
            engine::FrameLoop::Quit();
        }
    }

  private:
    bool languageSet = false;
    int played = 0;
};

class WindowQuiz : public LookWindowFixture {
  protected:
    void Shoot(const std::string& name, std::function<void()> open,
               std::function<void()> then = {}) {
        // Each run closes the store at its end; this one opens it again for a returning player
        // in the look's theme.
        engine::Prefs::Close();
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
        engine::Prefs::SetInt("theme", GetParam().isDark ? 1 : 0);
        zvtest::PrepareReturningPlayer(true);
        engine::Prefs::SetInt("HasSpeedCheckinBeenSelected", 1);
        engine::Prefs::SetInt("SetInputLearningCheckInSelected", 1);
        const std::filesystem::path png = LookWindowFixture::Shoot(
            name + "-" + GetParam().name, 3000, [this, open, then](engine::Scene& main) {
                OpenInPlay& play = main.CreateNode("Script").AddComponent<OpenInPlay>();
                play.language = GetParam().language;
                play.open = open;
                play.then = then;
            });
        EXPECT_TRUE(std::filesystem::exists(png)) << name;
    }
    bool Narrow() const { return GetParam().width == 540; }
};

TEST_P(WindowQuiz, TheRandomAndJustMadeQuizzesWithTheirSwitches) {
    Shoot("quiz-random", [] {
        BlockGridController::StartRandomQuiz(BlockGridController::current.Get(),
                                             *KanjiControl::CreateKanji("明"), std::nullopt);
    });
    if (Narrow()) {
        EXPECT_GE(Shown(InGerman() ? "Kein Quiz nach einem Fehler" : "No quiz after a miss"), 1u);
    }
    Shoot("quiz-justmade", [] {
        const Kanji made = *KanjiControl::CreateKanji("休");
        BlockGridController::StartJustMadeSpecificQuiz(JapaneseLexigram(made),
                                                       KanjiHand(std::string_view("亻木")), {1, 1},
                                                       BlockGridController::current.Get(), nullptr);
    });
    if (Narrow()) {
        EXPECT_GE(Shown(InGerman() ? "Verlauf" : "history"), 1u);
    }
}

// The info pages of a random quiz on 明: its story, then its overview, in the detail block.
TEST_P(WindowQuiz, TheInfoPagesShowTheDetailBlock) {
    const auto quiz = [] {
        return BlockGridController::QuizParent()->GetChild(0).GetComponent<QuizController>();
    };
    for (const auto& [name, page] : {std::pair{"quiz-info-story", 1}, {"quiz-info-overview", 2}}) {
        Shoot(
            name,
            [] {
                BlockGridController::StartRandomQuiz(BlockGridController::current.Get(),
                                                     *KanjiControl::CreateKanji("明"),
                                                     std::nullopt);
            },
            [quiz, page = page] { quiz()->strip->JumpTo(page); });
    }
}

// The bonus left open for the menu: the opaque title stands over all of it.
TEST_P(WindowQuiz, TheBonusLeftOpenUnderTheTitle) {
    Shoot("quiz-bonus", [] {
        BlockGridController::StartBonusMinigame(
            2, [] {}, [] {}, BlockGridController::current.Get());
    });
    Shoot(
        "quiz-bonus-menu",
        [] {
            BlockGridController::StartBonusMinigame(
                2, [] {}, [] {}, BlockGridController::current.Get());
            // On its meaning stage, where the progress marks show.
            BonusMinigameController& bonus = *BlockGridController::QuizParent()
                                                  ->GetChild(0)
                                                  .GetComponent<BonusMinigameController>();
            const Kanji bright = *KanjiControl::CreateKanji("明");
            bonus.SetFocusedKanji(bright, {bright});
            bonus.strip->JumpTo(BonusMinigameController::matchQuizIndex);
        },
        [] { engine::Scene::Current()->FindObjectOfType<GameBackButton>()->OnClickBackButton(); });
}

INSTANTIATE_TEST_SUITE_P(, WindowQuiz, testing::ValuesIn(zvtest::PlayerLooks()), zvtest::LookName);

}  // namespace
}  // namespace zorvane
