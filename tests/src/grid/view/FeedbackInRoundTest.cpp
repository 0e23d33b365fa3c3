#include "src/grid/view/BlockPointsView.h"
#include "src/grid/view/ComboView.h"
#include "src/grid/view/KanjiBlockView.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/support/DrawnFrames.h"

#include <gmock/gmock.h>

#include <optional>
#include <string_view>
#include <vector>

namespace {

using zorvane::BlockGridController;
using zorvane::BlockPointsView;
using zorvane::ComboView;

class FeedbackInRound : public zvtest::RoundFixture {
  protected:
    void TearDown() override {
        drawn.reset();
        RoundFixture::TearDown();
    }
    // The round in play, drawn as the window draws it, its next blocks small components.
    void PlayDrawn() {
        drawn.emplace(runner);
        SetQueue({"口", "口", "口"});
        Play();
    }
    std::vector<const engine::DrawRecord*> Texts(std::string_view part) const {
        return drawn->renderer.FindTexts(part);
    }
    engine::Node* Shown(std::string_view name) {
        engine::Node& feedback = runner.NodeAt("Grid/Feedback");
        for (size_t i = 0; i < feedback.childCount(); ++i) {
            if (feedback.GetChild(i).name == name) {
                return &feedback.GetChild(i);
            }
        }
        return nullptr;
    }
    std::optional<zvtest::DrawnFrames> drawn;
};

TEST_F(FeedbackInRound, LabelsAndComboTextsStandOnTheirCellsOfTheRoundsGrid) {
    drawn.emplace(runner);
    Play();
    const engine::Node& blocks = *Views().blockParent;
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
        BlockGridController::GridToPosition(zorvane::GridGeometry::spawnPosition));
    EXPECT_NEAR(combo->position().x, spawn.x, 1e-4);
    EXPECT_NEAR(combo->position().y, spawn.y, 1e-4);
    runner.WaitSeconds(0.3);  // the combo text near its peak
    const auto points = Texts("+300");
    ASSERT_EQ(points.size(), 1u);
    const auto texts = Texts("2 COMBO!");
    ASSERT_FALSE(texts.empty());
    for (const engine::DrawRecord* text : texts) {
        EXPECT_TRUE(text->visible);
        EXPECT_GT(text->bounds.width, 540 * 0.3f) << "large over the grid";
        EXPECT_LT(text->bounds.width, 540) << "and still on the screen";
        EXPECT_GT(text->order, points[0]->order) << "over the labels";
    }
}

// Labels scored at once: a column of three, as a word down a column scores them, and one on
// each of two blocks of either parity. Each stays clear of the other labels, and of the literal
// of the block it scores, all the way up.
TEST_F(FeedbackInRound, LabelsRiseClearOfEachOtherAndOfTheirBlocksLiteral) {
    PlayDrawn();
    Round().SpawnKanjiBlock(Index("休"), {0, 0});  // its label stands half a unit up
    Round().SpawnKanjiBlock(Index("体"), {3, 0});  // and this one half a unit down
    for (zorvane::GridPosition cell :
         {zorvane::GridPosition{0, 0}, {3, 0}, {1, 0}, {1, 1}, {1, 2}}) {
        BlockPointsView::AnimatePoints(1450, cell);
    }
    for (int frame = 0; frame < 180; ++frame) {
        runner.Wait(1);
        const auto labels = Texts("+1450");
        for (size_t i = 0; i < labels.size(); ++i) {
            for (size_t k = i + 1; k < labels.size(); ++k) {
                EXPECT_TRUE(labels[i]->bounds.Intersect(labels[k]->bounds).Empty())
                    << "frame " << frame;
            }
            for (const char* literal : {"休", "体"}) {
                for (const engine::DrawRecord* block : Texts(literal)) {
                    EXPECT_TRUE(labels[i]->bounds.Intersect(block->bounds).Empty())
                        << literal << " at frame " << frame;
                }
            }
        }
    }
}

// A settled block's callout reaches into the cell above, where the next block lands: that
// block is drawn over it.
TEST_F(FeedbackInRound, ASettledBlocksCalloutStaysUnderTheBlockAboveIt) {
    PlayDrawn();
    zorvane::KanjiBlockView& merged =
        Views().ObjectOf(Round().SpawnKanjiBlock(Index("休"), {0, 0}))->View();
    Round().SpawnKanjiBlock(Index("林"), {0, 1});
    merged.ShowSettledKanjiCallout();
    runner.WaitSeconds(0.3);
    const auto callout = Texts(merged.CalloutText().text);
    const auto above = Texts("林");
    ASSERT_EQ(callout.size(), 1u);
    ASSERT_EQ(above.size(), 1u);
    EXPECT_FALSE(callout[0]->bounds.Intersect(above[0]->bounds).Empty()) << "they meet";
    EXPECT_LT(callout[0]->order, above[0]->order);
}

}  // namespace
