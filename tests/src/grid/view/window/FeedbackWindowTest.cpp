#include "engine/core/Scene.h"
#include "src/grid/view/BlockPointsView.h"
#include "src/grid/view/ComboView.h"
#include "src/language/KanjiControl.h"
#include "src/shell/ContinueButton.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/src/shell/window/WindowFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using zorvane::BlockGridController;
using zvtest::Picture;

// Once the round is in play: a merged pair on the floor, a burst of labels and a combo text,
// then the game stops a moment later, so the picture holds the combo near its peak.
class ShowFeedback : public Behaviour {
  public:
    void Update() override {
        BlockGridController* round = BlockGridController::current.Get();
        if (!round || !BlockGridController::isRunning) {
            return;
        }
        if (shownAt < 0 && Time::time > 4) {
            for (const auto& [literal, cell] :
                 {std::pair{"休", zorvane::GridPosition{0, 0}}, {"日", {1, 0}}, {"木", {4, 0}}}) {
                round->SpawnKanjiBlock(zorvane::KanjiControl::CreateKanji(literal)->Index(), cell);
            }
            zorvane::BlockPointsView::AnimatePoints(300, {0, 0});
            zorvane::BlockPointsView::AnimatePoints(450, {1, 0});
            zorvane::BlockPointsView::AnimatePoints(-50, {4, 0});
            zorvane::ComboView::AnimateCombo(4);
            shownAt = Time::time;
        }
        if (shownAt >= 0 && Time::time - shownAt > 0.42) {
            Time::timeScale = 0;
        }
    }
    double shownAt = -1;
};

class WindowFeedback : public zvtest::WindowFixture {};

TEST_F(WindowFeedback, AComboTextAndPointsLabelsRiseOverTheRound) {
    zvtest::PrepareQuietRound(true);
    for (const char* asked : {"HasSpeedCheckinBeenSelected", "SetInputLearningCheckInSelected"}) {
        Prefs::SetInt(asked, 1);
    }
    Picture shot(Shoot("feedback", 900, [](Scene& main) {
        zvtest::Later([] {
            Scene::Current()->FindObjectOfType<zorvane::ContinueButton>()->OnClickContinueButton();
        })(main);
        main.CreateNode("ShowFeedback").AddComponent<ShowFeedback>();
    }));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("4 COMBO!"), 2u) << "the text and its shadow";
    EXPECT_EQ(Shown("+300"), 1u);
    EXPECT_EQ(Shown("+450"), 1u);
    // The gold of the combo text over the top of the grid.
    EXPECT_GT(shot.Count(40, 80, 500, 400,
                         [](int r, int g, int b) { return r > 230 && g > 160 && b < 120; }),
              3000);
    Time::timeScale = 1;
}

}  // namespace
