/*
 * Drives real sweeps over a 5 by 8 grid in simulated frames and checks which cells they meet,
 * when, and for how many points. Each test places blocks, builds a sweep of one kind from a source
 * block, and hands it to Run, which advances it to its end and pairs each met cell with its
 * second. The sweep changes the model as it goes, so the grid left behind is checked as well as
 * the record. Times are compared to within one frame, because a pause can only end on a frame
 * boundary.
 */
#include "src/grid/controller/round/PowerupSweep.h"

#include "src/grid/model/SpecialAttackShapes.h"
#include "src/language/KanjiControl.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorvane {
namespace {

using Outcome = PowerupSweep::Outcome;
constexpr double frame = 1.0 / 120;

// A 5 by 8 grid over the real tables, and a sweep run frame by frame with the second each
// cell was met at.
class PowerupSweepTest : public testing::Test {
  protected:
    KanjiBlockPtr Place(std::string_view literal, GridPosition cell, int count = 1,
                        bool powered = false) {
        // The count is handed to the block, not worked out from the kanji, so a test can pick the
        // score it wants: a source placed with 2 scores 1000 + 2 * 100 in an explosion.
        auto block =
            std::make_shared<KanjiBlock>(KanjiControl::CreateKanji(literal).value(), count);
        // The flag is set before the block enters the grid. A sweep that meets such a block
        // reports it as chained and leaves it in its cell.
        block->isPoweredUp = powered;
        model.AddBlock(block, cell);
        return block;
    }
    struct Met {
        PowerupSweep::Swept swept;
        double at;
    };
    // Runs the sweep to its end; `done` is the second it reported done.
    std::vector<Met> Run(PowerupSweep& sweep, double& done) {
        std::vector<Met> met;
        std::vector<PowerupSweep::Swept> now;
        // Frames count from 1, so the first Advance is stamped one frame in, not zero. The bound
        // of 1200 frames is ten seconds, which keeps a sweep that never ends from hanging the
        // test; it would then show up as a wrong end time.
        for (int i = 1; i < 120 * 10 && !sweep.IsDone(); ++i) {
            sweep.Advance(frame, model, now);
            // One Advance can meet several cells, as a ring does, and they all get the same
            // second.
            for (const auto& swept : now) {
                met.push_back({swept, i * frame});
            }
            done = i * frame;
        }
        return met;
    }
    static int Points(const std::vector<Met>& met) {
        int points = 0;
        for (const Met& m : met) {
            points += m.swept.points;
        }
        return points;
    }

    LanguageModelScene language;
    BlockGridModel model{5, 8};
};

TEST_F(PowerupSweepTest, ARowSweepScoresTwoThousandSevenHundredAndTakesNinePauses) {
    Place("木", {0, 0});
    Place("木", {1, 0});
    Place("木", {3, 0});
    const KanjiBlockPtr source = Place("並", {2, 0});
    // The shape's nine offsets are centred on the source, so from x = 2 they run from x = -2 to x
    // = 6, and only the places 2 to 6 lie on the grid.
    PowerupSweep sweep = PowerupSweep::Shape(source, *SpecialAttackShapes::Named("row"));
    double done = 0;
    const std::vector<Met> met = Run(sweep, done);

    ASSERT_EQ(met.size(), 9u) << "cells off the grid are met too";
    const Outcome expected[] = {Outcome::OUTSIDE, Outcome::OUTSIDE, Outcome::CLEARED,
                                Outcome::CLEARED, Outcome::SOURCE,  Outcome::CLEARED,
                                Outcome::EMPTY,   Outcome::OUTSIDE, Outcome::OUTSIDE};
    for (size_t i = 0; i < met.size(); ++i) {
        EXPECT_EQ(met[i].swept.outcome, expected[i]) << i;
        // Place 0 is met at 0.5 s and place 8 at 2.5 s, off-grid places included.
        EXPECT_NEAR(met[i].at, 0.5 + 0.25 * i, frame) << "a pause after every offset";
    }
    // A cleared block scores by its place in the sweep, and cells that are outside or empty still
    // use up a place: places 2, 3 and 5 give 400, 500 and 700. The source scores 1100 on its own
    // scale, and the sum is 2700.
    EXPECT_EQ(Points(met), 400 + 500 + 1100 + 700);
    // The last cell is followed by a pause as well, so the end comes at 2.75 s, a quarter second
    // after the ninth cell.
    EXPECT_NEAR(done, 0.5 + 9 * 0.25, frame);
    EXPECT_TRUE(model.IsEmpty());
}

TEST_F(PowerupSweepTest, AnExplosionSweepsRingsAndKeepsAPoweredBlockToFireNext) {
    const KanjiBlockPtr source = Place("火", {2, 3}, 2);
    const KanjiBlockPtr powered = Place("右", {3, 3}, 1, true);
    Place("木", {2, 2});
    Place("木", {2, 1});
    // Three rings means radii 0, 1 and 2, the first being the source cell alone.
    PowerupSweep sweep = PowerupSweep::Explosion(source, 3);
    double done = 0;
    const std::vector<Met> met = Run(sweep, done);

    std::vector<std::vector<GridPosition>> rings;
    for (const Met& m : met) {
        // The flag on a ring's first cell splits the flat record into rings. The very first cell
        // must carry it, or there would be no ring to add to.
        if (m.swept.startsRing) {
            rings.emplace_back();
        }
        rings.back().push_back(m.swept.cell);
    }
    ASSERT_EQ(rings.size(), 3u) << "the grid shakes before each ring";
    EXPECT_EQ(rings[0], (std::vector<GridPosition>{{2, 3}}));
    EXPECT_EQ(rings[1], (std::vector<GridPosition>{{1, 3}, {2, 4}, {2, 2}, {3, 3}}));
    EXPECT_EQ(met[0].swept.points, 1000 + 2 * 100) << "the source, with 100 a component";
    EXPECT_EQ(met[3].swept.outcome, Outcome::CLEARED);
    // Places start again with each ring: {2, 2} is the fourth cell met overall but scores 400 as
    // the third of ring 1, and the powered block after it scores 500.
    EXPECT_EQ(met[3].swept.points, 400) << "the third cell of its ring";
    EXPECT_EQ(met[4].swept.outcome, Outcome::CHAINED);
    EXPECT_EQ(met[4].swept.points, 500);
    EXPECT_EQ(model.GetBlock(3, 3), powered) << "kept in its cell";
    EXPECT_FALSE(model.GetBlock(2, 1)) << "radius 2 reaches it";
    // The pause falls after a whole ring, not after a cell, so three rings end at 1.25 s.
    EXPECT_NEAR(done, 0.5 + 3 * 0.25, frame);
}

TEST_F(PowerupSweepTest, ADirectionSweepLeavesTheGridAsItsSourceFliesOff) {
    struct Case {
        GridPosition at;
        SweepDirection direction;
        size_t cells;
    };
    // The cell counts leave out the source. From {1, 2} on a grid 5 wide and 8 high, right meets x
    // = 2 to 4, up meets y = 3 to 7, left meets x = 0 and down meets y = 1 and 0.
    const Case cases[] = {
        {{4, 0}, SweepDirection::RIGHT, 0}, {{1, 2}, SweepDirection::RIGHT, 3},
        {{1, 2}, SweepDirection::UP, 5},    {{1, 2}, SweepDirection::LEFT, 1},
        {{1, 2}, SweepDirection::DOWN, 2},
    };
    for (const Case& c : cases) {
        // The cases share one model, so what the previous sweep left must go first.
        model.ResetGrid();
        const KanjiBlockPtr source = Place("右", c.at, 3);
        PowerupSweep sweep = PowerupSweep::Direction(source, c.direction);
        double done = 0;
        const std::vector<Met> met = Run(sweep, done);
        // The extra one is the source's own fly-off, which is reported before the cells. The
        // assertion also guards the reads of the first entry below.
        ASSERT_EQ(met.size(), c.cells + 1) << c.at.ToString();
        EXPECT_EQ(met[0].swept.outcome, Outcome::FLY_OFF);
        EXPECT_EQ(met[0].swept.points, 3000);
        EXPECT_NEAR(met[0].at, 1.5, frame);
        EXPECT_FALSE(model.GetBlock(c.at.x, c.at.y)) << "out as it starts flying";
        // With no cells ahead there is still one pause, so the source at the right edge ends at
        // 1.75 s, while the five cells upward end at 2.75 s.
        EXPECT_NEAR(done, 1.5 + std::max<double>(1, static_cast<double>(c.cells)) * 0.25, frame)
            << "the round waits for the fly-off";
    }
}

TEST_F(PowerupSweepTest, AComponentSweepVisitsItsBlocksThenThePlusSign) {
    const Kanji water = KanjiControl::CreateKanji("氵").value();
    const KanjiBlockPtr source = Place("海", {1, 0});
    Place("洋", {4, 0});
    Place("泳", {0, 1});
    // This block lacks the component, so only the plus sign around the source clears it.
    Place("木", {2, 0});
    PowerupSweep sweep = PowerupSweep::Components(source, model, water, "💧");
    double done = 0;
    const std::vector<Met> met = Run(sweep, done);
    std::vector<GridPosition> cells;
    for (const Met& m : met) {
        cells.push_back(m.swept.cell);
    }
    // Blocks with the component follow the source, the lower row first. The plus sign then visits
    // left, centre, right, up and down of {1, 0}, and its last cell falls below the grid.
    EXPECT_EQ(cells, (std::vector<GridPosition>{
                         {1, 0}, {4, 0}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, -1}}));
    EXPECT_EQ(met[0].swept.outcome, Outcome::SOURCE);
    EXPECT_EQ(met[4].swept.outcome, Outcome::EMPTY) << "the plus sign's centre is gone by then";
    EXPECT_EQ(sweep.emojiEmphasis, "💧");
    EXPECT_TRUE(model.IsEmpty());
}

}  // namespace
}  // namespace zorvane
