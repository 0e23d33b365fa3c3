/*
 * Checks when score labels appear, where they stand and how they go. Static calls put points into
 * a queue, and the view under the fixture's node turns them into child nodes, one at a time, as
 * frames run. The tests step 0.02 s frames and find the labels among those children by name, so a
 * label counts from the first frame it exists until it is marked for destruction.
 */
#include "engine/core/Time.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "src/grid/controller/BlockGridController.h"
#include "tests/src/grid/view/FeedbackScene.h"

#include <gmock/gmock.h>

namespace {

using zorvane::BlockGridController;
using zorvane::BlockPointsView;
using zorvane::GridPosition;

class BlockPointsViewTest : public zvtest::FeedbackScene {
  protected:
    // Runs frames until `count` labels were shown, noting the game time each one appeared.
    std::vector<double> ShowTimes(size_t count) {
        std::vector<double> times;
        size_t before = Children("PointsLabel").size();
        // The cap of 200 frames is 4 s of game time. Labels that never come leave the list short,
        // so the caller's size check fails and the loop still ends.
        for (int frame = 0; frame < 200 && times.size() < count; ++frame) {
            runner.Run(1);
            const size_t now = Children("PointsLabel").size();
            // Labels that appear in the same frame are noted with the same time, so their gap
            // reads 0 and the spacing check catches them.
            for (; before < now; ++before) {
                times.push_back(engine::Time::time);
            }
            // The count also falls when old labels remove themselves. Without following it down, a
            // drop from 3 to 2 and a later rise to 3 would hide the new label.
            before = now;
        }
        return times;
    }
    std::string LabelText(size_t i) {
        return Children("PointsLabel").at(i)->GetComponentInChildren<engine::Text>()->text;
    }
};

TEST_F(BlockPointsViewTest, ABurstComesOutOnePerMoreThanATimeLimitAndALoneLabelAtOnce) {
    runner.Run(2);
    const double queuedAt = engine::Time::time;
    BlockPointsView::AnimatePoints(300, {0, 0});
    BlockPointsView::AnimatePoints(0, {2, 3});
    BlockPointsView::AnimatePoints(-50, {2, 4});
    const std::vector<double> shown = ShowTimes(3);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[0] - queuedAt, 0.02, 1e-6) << "the first at the next frame step";
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_GT(shown[i] - shown[i - 1], BlockPointsView::timeLimit);
        // A label can only appear on a frame, so it may come up to one 0.02 s step after the limit
        // has passed.
        EXPECT_LE(shown[i] - shown[i - 1], BlockPointsView::timeLimit + 0.02 + 1e-6);
    }
    EXPECT_EQ(LabelText(0), "+300");
    EXPECT_EQ(LabelText(1), "+0");
    EXPECT_EQ(LabelText(2), "-50");
    EXPECT_TRUE(BlockPointsView::messageQueue.empty());
    // Queued once the queue has run empty, right after the last label: it still waits its turn.
    BlockPointsView::AnimatePoints(450, {1, 0});
    // Labels still on screen are counted on entry, so only the new one is noted.
    const std::vector<double> next = ShowTimes(1);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_GT(next[0] - shown[2], BlockPointsView::timeLimit);

    runner.WaitSeconds(0.5);  // a pause with the queue empty
    const double lone = engine::Time::time;
    BlockPointsView::AnimatePoints(750, {1, 1});
    ASSERT_EQ(ShowTimes(1).size(), 1u);
    EXPECT_NEAR(engine::Time::time - lone, 0.02, 1e-6);
}

TEST_F(BlockPointsViewTest, NeighbouringCellsAlternateUpAndDownAndTheLabelLeftOfTheGridStaysLeft) {
    struct Case {
        GridPosition cell;
        float dy;
    };
    // The sign follows the parity of x + y: 2 + 3 = 5 is odd and goes down, 2 + 4 = 6 is even and
    // goes up. The bonus cell below, -1 + 7 = 6, goes up too.
    const Case cases[] = {{{2, 3}, -0.5f}, {{2, 4}, 0.5f}, {{0, 0}, 0.5f}, {{4, 7}, -0.5f}};
    for (const Case& c : cases) {
        const engine::Vector3 at = BlockPointsView::LabelPosition(c.cell);
        const engine::Vector3 cell = BlockGridController::GridToPosition(c.cell);
        EXPECT_FLOAT_EQ(at.x, cell.x);
        EXPECT_FLOAT_EQ(at.y - cell.y, c.dy) << c.cell.x << "," << c.cell.y;
        EXPECT_FLOAT_EQ(at.z, -6);
    }
    const engine::Vector3 bonus = BlockPointsView::LabelPosition({-1, 7});
    EXPECT_FLOAT_EQ(bonus.x, BlockGridController::GridToPosition({0, 7}).x - 2)
        << "beside column 0";
    EXPECT_FLOAT_EQ(bonus.y, BlockGridController::GridToPosition({0, 7}).y + 0.5f);
}

TEST_F(BlockPointsViewTest, ALabelRisesOverTheBlocksFadesAndRemovesItself) {
    BlockPointsView::AnimatePoints(450, {3, 2});
    runner.Run(1);
    ASSERT_EQ(Children("PointsLabel").size(), 1u);
    engine::Node& label = *Children("PointsLabel")[0];
    const engine::Vector3 start = label.localPosition;
    EXPECT_EQ(start, BlockPointsView::LabelPosition({3, 2}));
    engine::Text& text = *label.GetComponentInChildren<engine::Text>();
    runner.WaitSeconds(0.3);
    EXPECT_EQ(text.sortingLayer, engine::SortingLayer::ValueOf("UI"));
    EXPECT_EQ(text.sortingOrder, 10);
    EXPECT_GT(text.node().position().y, label.position().y) << "rising";
    EXPECT_FLOAT_EQ(text.color.a, 1);
    runner.WaitSeconds(0.5);
    EXPECT_LT(text.color.a, 0.5f) << "fading";
    // Past this wait the label is destroyed, so the references to it and its text must not be used
    // again.
    runner.WaitSeconds(0.3);
    EXPECT_TRUE(Children("PointsLabel").empty()) << "gone once its animation ends";
}

// A label raised over another stands just above it; the search for a free height ends even
// where the other's top, less its height, does not give back its height exactly in floats.
TEST_F(BlockPointsViewTest, ALabelRaisedOverAnotherStandsJustAboveIt) {
    for (const float below : {0.65f, 0.7f, 1.2f, 2.35f}) {
        engine::Node& other = engine::Instantiate(zorvane::PointsLabelTemplate, *feedback);
        other.localPosition = {1, below, -6};
        engine::Node& label = engine::Instantiate(zorvane::PointsLabelTemplate, *feedback);
        // The label starts 1.8 below the other, and StartHeight gives the rise to add. For 0.65 it
        // starts at -1.15 and must rise 2.7 to 1.55, which is 0.9 above the other.
        label.localPosition = {1, below - 1.8f, -6};
        runner.Run(1);  // their texts wake
        EXPECT_FLOAT_EQ(label.localPosition.y + BlockPointsView::StartHeight(label, 1),
                        below + 0.9f)
            << below;
        engine::Destroy(other);
        engine::Destroy(label);
        // Lets the destruction take effect, so that neither label stands in the way of the next
        // height.
        runner.Run(1);
    }
}

}  // namespace
