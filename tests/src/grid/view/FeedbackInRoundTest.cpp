#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "src/grid/view/BlockPointsView.h"
#include "src/grid/view/ComboView.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include <gmock/gmock.h>

namespace {

using zorvane::BlockGridController;
using zorvane::BlockPointsView;
using zorvane::ComboView;

class FeedbackInRound : public zvtest::RoundFixture {
  protected:
    engine::Node* Shown(std::string_view name) {
        engine::Node& feedback = runner.NodeAt("Grid/Feedback");
        for (size_t i = 0; i < feedback.childCount(); ++i) {
            if (feedback.GetChild(i).name == name) {
                return &feedback.GetChild(i);
            }
        }
        return nullptr;
    }
};

TEST_F(FeedbackInRound, LabelsAndComboTextsStandOnTheirCellsOfTheRoundsGrid) {
    ASSERT_TRUE(engine::TtfFontBackend::InstallShared());  // texts laid out as in the window
    engine::RecordingRenderer drawn{{540, 960}};
    engine::Subscription drawing{runner.OnAfterFrame,
                                 [&](int) { drawn.DrawScene(runner.scene()); }};
    Play();
    const engine::Node& blocks = *Round().blockParent;
    BlockPointsView::AnimatePoints(300, {0, 0});
    ComboView::AnimateCombo(2);
    runner.Wait(1);
    engine::Node* label = Shown("PointsLabel");
    ASSERT_NE(label, nullptr);
    const engine::Vector3 cell = blocks.TransformPoint(BlockGridController::GridToPosition({0, 0}));
    EXPECT_NEAR(label->position().x, cell.x, 1e-4);
    EXPECT_NEAR(label->position().y, cell.y + 0.5f, 1e-4);
    engine::Node* combo = Shown("ComboText");
    ASSERT_NE(combo, nullptr);
    const engine::Vector3 spawn = blocks.TransformPoint(
        BlockGridController::GridToPosition(BlockGridController::spawnPosition));
    EXPECT_NEAR(combo->position().x, spawn.x, 1e-4);
    EXPECT_NEAR(combo->position().y, spawn.y, 1e-4);
    runner.WaitSeconds(0.3);  // the combo text near its peak
    const auto points = drawn.FindTexts("+300");
    ASSERT_EQ(points.size(), 1u);
    const auto texts = drawn.FindTexts("2 COMBO!");
    ASSERT_FALSE(texts.empty());
    for (const engine::DrawRecord* text : texts) {
        EXPECT_TRUE(text->visible);
        EXPECT_GT(text->bounds.width, 540 * 0.3f) << "large over the grid";
        EXPECT_LT(text->bounds.width, 540) << "and still on the screen";
        EXPECT_GT(text->order, points[0]->order) << "over the labels";
    }
}

}  // namespace
