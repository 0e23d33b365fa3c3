/*
 * Checks when the hint markers start, which cells they mark and what they cost. The fixture lays
 * out a small grid with a block above it, and Run advances the markers a frame at a time and
 * gathers each Step. The charge count belongs to the fixture, so it carries over from one Run to
 * the next within a test.
 */
#include "src/grid/controller/round/HintMarkers.h"

#include "src/language/KanjiControl.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zorvane {
namespace {

TEST(HintMarkersRule, TheSpawnStartsThemFreeOrWithACharge) {
    struct Case {
        bool tutorialsDone;
        int dry;
        int charges;
        bool starts;
    };
    // With the tutorials done and no charge, a dry count of 2 does not start them but 5 does. With
    // the tutorials not done, they start even at 0 and 0.
    const Case cases[] = {
        {true, 2, 0, false}, {true, 2, 3, true},  {true, 4, 1, true},
        {true, 5, 0, true},  {false, 0, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HintMarkers::ShouldShowMarker(c.tutorialsDone, c.dry, c.charges), c.starts)
            << c.dry << " " << c.charges;
    }
}

// 木 falling over a grid where it makes 林 (and 木木) only in columns 1 and 3; column 4 is
// full. With the dictionaries loaded, the 飛 stacks of columns 0 and 2 read 飛飛 (飛び飛び),
// which 木 on top has no part in.
class HintMarkersTest : public testing::Test {
  protected:
    HintMarkersTest() {
        for (int y = 0; y < 3; ++y) {
            Place("飛", {0, y});
            Place("飛", {2, y});
        }
        for (int y = 0; y < 8; ++y) {
            Place("飛", {4, y});
        }
        Place("木", {1, 0});
        Place("木", {3, 0});
        falling = Place("木", {2, 7});
    }
    KanjiBlockPtr Place(std::string_view literal, GridPosition cell) {
        auto block = std::make_shared<KanjiBlock>(KanjiControl::CreateKanji(literal).value());
        model.AddBlock(block, cell);
        return block;
    }
    // Runs the markers to their end; `landAfter` frames in, the block lands.
    std::vector<HintMarkers::Step> Run(int dry, int landAfter = 100) {
        HintMarkers markers;
        markers.Start(falling);
        std::vector<HintMarkers::Step> steps;
        for (int frame = 0; markers.IsRunning(); ++frame) {
            // A null block tells Advance of the landing: with landAfter 2, frames 0 and 1 pass the
            // block and frame 2 passes null.
            const KanjiBlockPtr now = frame < landAfter ? falling : nullptr;
            steps.push_back(markers.Advance(model, now, true, dry, charges));
        }
        return steps;
    }
    static std::vector<GridPosition> Marked(const std::vector<HintMarkers::Step>& steps) {
        std::vector<GridPosition> cells;
        for (const auto& step : steps) {
            if (step.marked) {
                cells.push_back(*step.marked);
            }
        }
        return cells;
    }

    LanguageModelScene language{LanguageModelScene::Words::Loaded};
    BlockGridModel model{5, 8};
    KanjiBlockPtr falling;
    int charges = 3;
};

TEST_F(HintMarkersTest, TwoFittingColumnsAreMarkedForOneCharge) {
    const std::vector<HintMarkers::Step> steps = Run(3);
    EXPECT_EQ(Marked(steps), (std::vector<GridPosition>{{1, 1}, {3, 1}}))
        << "a frame a column, the full column never marked";
    // Frames 0 to 4 take the five columns, so the charge goes at step 5, which still shows the 3
    // from before. The size is asserted first because steps[5] could otherwise read past the end.
    ASSERT_GT(steps.size(), 6u);
    EXPECT_TRUE(steps[5].isChargeSpent);
    EXPECT_EQ(steps[5].chargesShown, 3);
    EXPECT_EQ(charges, 2);
    EXPECT_TRUE(steps.back().isCleared) << "the markers stay until the block lands";
}

TEST_F(HintMarkersTest, ADrySpellOrNoFitSpendsNothing) {
    Run(5);
    EXPECT_EQ(charges, 3) << "the fifth block without a make has them free";

    // Without these two 木 no column fits, and the charge is kept although a dry count of 2 is not
    // free.
    model.RemoveBlock(1, 0);
    model.RemoveBlock(3, 0);
    EXPECT_TRUE(Marked(Run(2)).empty());
    EXPECT_EQ(charges, 3);
}

TEST_F(HintMarkersTest, ABlockThatLandsFirstEndsThemWithoutACharge) {
    const std::vector<HintMarkers::Step> steps = Run(2, 2);
    EXPECT_EQ(Marked(steps), (std::vector<GridPosition>{{1, 1}}));
    // Frame 0 finds nothing in column 0, frame 1 marks column 1 and frame 2 sees the landing,
    // before column 3 or the charge is reached.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_TRUE(steps.back().isCleared) << "its marker comes off";
    EXPECT_EQ(charges, 3);
}

}  // namespace
}  // namespace zorvane
