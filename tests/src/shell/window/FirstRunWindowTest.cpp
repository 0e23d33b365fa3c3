/*
 * Checks two pop-ups in the window: the settings card with a stored value, and the level-up card
 * over a running game. Each case writes its preferences first, which needs the store opened by the
 * fixture's set-up, then acts on the scene through Later once the start is over. The texts and
 * pixels are read when the run has ended.
 */
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/language/Kanji.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUpButton.h"
#include "tests/src/shell/window/WindowFixture.h"

namespace {

using namespace engine;
using zvtest::Later;
using zvtest::Picture;

using WindowSettings = zvtest::WindowFixture;

// The bound for blue is lower, so a slightly warm white such as (245, 243, 235) counts too.
bool White(int r, int g, int b) {
    return r > 240 && g > 240 && b > 230;
}

TEST_F(WindowSettings, TheSettingsPopUpShowsTheStoredValues) {
    // Stored before the scene is built, so the 3.5 found on the card comes from the store.
    zorvane::SettingsMenu::SetEasyModeInterval(3.5f);
    Picture shot(Shoot("settings-popup", 120, Later([] {
                           for (auto* button :
                                Scene::Current()->FindObjectsOfType<zorvane::PopUpButton>()) {
                               // The button is picked by its target; if none matches, nothing
                               // opens and the texts below are missing.
                               if (button->target == "settingsPopUp") {
                                   button->Open();
                               }
                           }
                       })));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Settings"), 1u);
    EXPECT_EQ(Shown("Slow mode"), 1u);
    EXPECT_EQ(Shown("3.5"), 1u);
    EXPECT_EQ(Shown("Practice after a miss"), 1u);
    EXPECT_EQ(Shown("Effects volume"), 0u) << "on another tab";
    EXPECT_GT(shot.Count(0, 0, 15, 960, zvtest::Dim), 10000) << "the dimmed edge outside the card";
    EXPECT_GT(shot.Count(60, 300, 480, 700, White), 40000) << "the card";
}

TEST_F(WindowSettings, ALevelUpNamesTheNewKanjiOverTheGame) {
    zorvane::SettingsMenu::SetShowingLearningWords(false);
    // A returning player: no tutorial page stops the game under the pop-up.
    for (const char* flag : {"inputTutorialHappened", "kanjiTutorialHappened",
                             "wordTutorialHappened", "thirdInstructionsHappened"}) {
        Prefs::SetInt(flag, 1);
    }
    // At 120 frames a second, 200 frames take about 1.7 s, which is only some 0.4 s of game time
    // at the quarter speed set below.
    Picture shot(Shoot("level-up-popup", 200, Later([] {
                           zorvane::Managers::Game()->SetState<zorvane::GamePlayState>();
                           Prefs::SetInt("totalScore", 1'000'000);
                           zorvane::KanjiQueue::SetResetScore();
                           zorvane::KanjiQueue::RecalculateExtrema();
                           zorvane::KanjiQueue::CalculateLevel(true);
                           // A slow machine's long frames must not reach the fade at 5 s.
                           Time::timeScale = 0.25f;
                       })));
    // The scale is static and outlasts the run. It is put back before the first assertion, because
    // a failed ASSERT leaves the case at once and later cases would run slowed down.
    Time::timeScale = 1;
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("You just unlocked"), 1u);
    EXPECT_EQ(Shown("Tap to Check Kanji List"), 1u);
    EXPECT_EQ(Shown(zorvane::Kanji(56).Literal()), 1u);
    EXPECT_EQ(Shown("Score"), 1u);
    EXPECT_GT(shot.Count(100, 280, 440, 420, White), 20000) << "the pop-up's card";
}

}  // namespace
