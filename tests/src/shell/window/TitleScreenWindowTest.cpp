#include "engine/core/Node.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/PlayerStatsButton.h"
#include "tests/src/shell/window/WindowFixture.h"

namespace {

using namespace engine;
using zvtest::Later;
using zvtest::Picture;

using WindowTitle = zvtest::WindowFixture;

TEST_F(WindowTitle, TheTitleScreenShowsTheNameTheKanjiAndContinue) {
    Picture shot(Shoot("title-screen", 120));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Zorvane"), 1u);
    EXPECT_EQ(Shown("漢字"), 1u);
    EXPECT_EQ(Shown("Continue"), 1u);
    EXPECT_EQ(Shown("Restart"), 0u) << "hidden without a saved round";
    EXPECT_GT(shot.Count(130, 150, 410, 215, zvtest::Blue), 2000) << "the name";
    EXPECT_GT(shot.Count(390, 90, 480, 140, zvtest::Red), 800) << "the kanji seal";
    EXPECT_GT(shot.Count(180, 885, 360, 940, zvtest::Red), 4000) << "the Continue button";
}

TEST_F(WindowTitle, TheStatisticsPopUpOpensOverTheDimmedTitle) {
    Picture shot(Shoot("statistics-popup", 120, Later([] {
                           Scene::Current()
                               ->FindObjectOfType<zorvane::PlayerStatsButton>()
                               ->OnClickPlayerStatsButton();
                       })));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Statistics"), 1u);
    EXPECT_EQ(Shown("Games played"), 1u);
    EXPECT_GT(shot.Count(0, 0, 30, 960, zvtest::Dim), 20000) << "the dimmed edge outside the card";
    EXPECT_GT(shot.Count(60, 300, 480, 660,
                         [](int r, int g, int b) { return r > 240 && g > 240 && b > 230; }),
              60000)
        << "the card";
}

TEST_F(WindowTitle, ContinueZoomsIntoTheGridUnderTheInGameDisplay) {
    Picture shot(Shoot(
        "in-game", 200, Later([] {
            Scene::Current()->FindObjectOfType<zorvane::ContinueButton>()->OnClickContinueButton();
        })));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("SCORE"), 1u);
    EXPECT_EQ(Shown("50/2200"), 1u);
    EXPECT_EQ(Shown("Zorvane"), 0u);
}

TEST_F(WindowTitle, TheDarkThemeGreysTheBackground) {
    Prefs::SetInt("theme", 1);
    Picture shot(Shoot("dark-theme", 120));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Zorvane"), 1u);
    EXPECT_GT(shot.Count(0, 350, 60, 700, zvtest::Grey90), 15000) << "the grey camera background";
}

}  // namespace
