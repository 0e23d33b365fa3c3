/*
 * Plays a round with feedback texts over the grid and checks the result in two ways: by the
 * strings that were shown and by how many pixels of the saved picture fall in a colour range.
 * ShowOverTheRound prepares the round, arranges the press of the continue button and adds
 * ShowFeedback to the scene. That behaviour waits for play, spawns blocks and labels, runs the
 * test's own bigText, freezes time and ends the loop. Only then does the test load the picture.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "src/grid/view/BlockPointsView.h"
#include "src/grid/view/ComboView.h"
#include "src/language/KanjiControl.h"
#include "src/shell/ContinueButton.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/src/shell/window/WindowFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using namespace engine;
using zorvane::BlockGridController;
using zvtest::Picture;

// Once the round is in play: a merged pair on the floor, a burst of labels and a big text,
// then the game stops a moment later, so the picture holds the text near its peak; the run ends
// a few frames after.
class ShowFeedback : public Behaviour {
  public:
    std::function<void()> bigText;
    void Update() override {
        // Looked up again each frame: early frames may find no round, or one not running yet, and
        // leave before shownAt is touched, so the burst waits for play.
        BlockGridController* round = BlockGridController::current.Get();
        if (!round || !BlockGridController::IsRunning()) {
            return;
        }
        // shownAt is negative until the burst, so this branch runs a single time.
        if (shownAt < 0 && Time::time > 4) {
            for (const auto& [literal, cell] :
                 {std::pair{"休", zorvane::GridPosition{0, 0}}, {"日", {1, 0}}, {"木", {4, 0}}}) {
                round->SpawnKanjiBlock(zorvane::KanjiControl::CreateKanji(literal)->Index(), cell);
            }
            zorvane::BlockPointsView::AnimatePoints(300, {0, 0});
            zorvane::BlockPointsView::AnimatePoints(450, {1, 0});
            zorvane::BlockPointsView::AnimatePoints(-50, {4, 0});
            bigText();
            shownAt = Time::time;
        }
        if (shownAt >= 0 && Time::time - shownAt > 0.42) {
            Time::timeScale = 0;
        }
        // Counts frames instead of time, since time is stopped. The frame that stops it already
        // counts as 1, so Quit comes on the sixth.
        if (Time::timeScale == 0 && ++stoppedFrames > 5) {
            FrameLoop::Quit();
        }
    }
    // Time::time of the burst, or negative while it is still to come.
    double shownAt = -1;
    int stoppedFrames = 0;
};

class WindowFeedback : public zvtest::WindowFixture {
  protected:
    std::filesystem::path ShowOverTheRound(const std::string& name, std::function<void()> bigText) {
        zvtest::PrepareQuietRound(true);
        for (const char* asked :
             {"HasSpeedCheckinBeenSelected", "SetInputLearningCheckInSelected"}) {
            Prefs::SetInt(asked, 1);
        }
        std::filesystem::path png = Shoot(name, 900, [bigText](Scene& main) {
            zvtest::Later([] {
                Scene::Current()
                    ->FindObjectOfType<zorvane::ContinueButton>()
                    ->OnClickContinueButton();
            })(main);
            main.CreateNode("ShowFeedback").AddComponent<ShowFeedback>().bigText = bigText;
        });
        // ShowFeedback leaves the shared time scale at 0. Without this reset the next test's
        // ShowFeedback would count stopped frames as soon as its round ran, and could quit before
        // its burst.
        Time::timeScale = 1;
        return png;
    }
    static int Count(const Picture& shot, const std::function<bool(int, int, int)>& test) {
        return shot.Count(40, 80, 500, 400, test);  // over the top of the grid
    }
};

TEST_F(WindowFeedback, AComboTextAndPointsLabelsRiseOverTheRound) {
    Picture shot(ShowOverTheRound("feedback", [] { zorvane::ComboView::AnimateCombo(4); }));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("4 COMBO!"), 2u) << "the text and its shadow";
    EXPECT_EQ(Shown("+300"), 1u);
    EXPECT_EQ(Shown("+450"), 1u);
    EXPECT_EQ(Shown("-50"), 1u);
    EXPECT_GT(Count(shot, [](int r, int g, int b) { return r > 230 && g > 160 && b < 120; }), 3000)
        << "gold";
}

TEST_F(WindowFeedback, ALimitBreakIsTwoTightRedToOrangeLines) {
    Picture shot(ShowOverTheRound(
        "limit-break", [] { zorvane::ComboView::AnimateLimitBreak("AWESOME\nPOWER!"); }));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("AWESOME\nPOWER!"), 2u);
    // The green ranges here (below 60) and in the next check (81 to 139) do not overlap, so no
    // pixel counts for both and a text in one flat colour cannot pass.
    EXPECT_GT(Count(shot, [](int r, int g, int b) { return r > 220 && g < 60 && b < 60; }), 1000)
        << "red at the top";
    EXPECT_GT(
        Count(shot, [](int r, int g, int b) { return r > 220 && g > 80 && g < 140 && b < 60; }),
        1000)
        << "orange below";
}

}  // namespace
