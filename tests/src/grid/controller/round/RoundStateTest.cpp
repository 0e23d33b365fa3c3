/*
 * Checks the scoring rules of a round by calling its point methods directly, without a grid. The
 * helpers play the part of the round's controller: they set the fall interval, reset or raise the
 * pass and combo counters, and ask for points in the order a turn would. The point methods return
 * points and the tests add them up, while the combo lives in the round and carries over from one
 * call to the next.
 */
#include "src/grid/controller/round/RoundState.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using zorvane::RoundState;

// Every fall step of a block dropped from the spawn row to row 0 and the landing step.
int FastFall(RoundState& round) {
    // The interval stays fast after the helper returns. Eight steps at one point each make the 8
    // points a dropped block earns.
    round.transitionInterval = RoundState::fastTransitionInterval;
    int points = 0;
    for (int step = 0; step < 8; ++step) {
        points += round.FallStepPoints();
    }
    return points;
}

// A new block: the turn's combo and pass count start again.
int NextTurn(RoundState& round) {
    // Both counters have to go back to zero, since merges and clears read or raise them; the steps
    // that follow count their own first pass up to 1.
    round.comboCounter = 0;
    round.iterationCount = 0;
    return FastFall(round);
}

// The points of every block of a cleared region, in order.
std::vector<int> Clear(RoundState& round, int regionSize, int numComps) {
    // The combo is raised once for the whole region, by 4 for two blocks and by 10 for five when
    // it starts at 0, so this call stays outside the loop.
    round.StartClear(regionSize);
    std::vector<int> labels;
    // Blocks are numbered from 1, and the number sets the score: with three components the labels
    // are 450 and 750, with five they rise by 500 from 950.
    for (int i = 1; i <= regionSize; ++i) {
        labels.push_back(round.ClearPoints(numComps, i));
    }
    return labels;
}

int Sum(const std::vector<int>& labels) {
    int sum = 0;
    for (int label : labels) {
        sum += label;
    }
    return sum;
}

TEST(RoundStateRules, OnlyAFastFallStepScores) {
    // The limit lies between the middle two cases: 0.2 still counts as fast and 0.25 does not.
    const std::pair<float, int> cases[] = {{0.05f, 1}, {0.2f, 1}, {0.25f, 0}, {0.8f, 0}};
    for (const auto& [interval, points] : cases) {
        RoundState round;
        round.transitionInterval = interval;
        EXPECT_EQ(round.FallStepPoints(), points) << interval;
    }
}

// 亻 and 木 dropped fast merge into 休, then 日 dropped beside it clears 休日.
TEST(RoundStateRules, ThePointScriptOfThreeBlocksMergeAndWord) {
    struct Step {
        const char* what;
        std::function<int(RoundState&)> act;
        int score;
        int combo;
    };
    // Score is the running total after the step and combo the counter at that moment. The total
    // goes 8, 16, then 316 with the merge's 300, 324, and 1524 with the 450 and 750 of the word.
    const Step steps[] = {
        {"亻 falls fast", NextTurn, 8, 0},
        {"木 falls fast", NextTurn, 16, 0},
        {"the first pass merges them into 休",
         [](RoundState& round) {
             ++round.iterationCount;
             return round.MergePoints(2, 2);
         },
         316, 2},
        {"日 falls fast", NextTurn, 324, 0},
        {"the first pass clears 休日",
         [](RoundState& round) {
             ++round.iterationCount;
             // The region has two blocks but three components, two in the merged kanji and one in
             // the other.
             const std::vector<int> labels = Clear(round, 2, 3);
             EXPECT_EQ(labels, (std::vector<int>{450, 750}));
             return Sum(labels);
         },
         1524, 4},
    };
    // One round runs through all the steps, so their order matters and a step can't be checked
    // alone.
    RoundState round;
    int score = 0;
    for (const Step& step : steps) {
        score += step.act(round);
        EXPECT_EQ(score, step.score) << step.what;
        EXPECT_EQ(round.comboCounter, step.combo) << step.what;
    }
}

TEST(RoundStateRules, MergePointsGrowWithThePassAndTheBlocks) {
    struct Case {
        const char* what;
        int comboBefore;
        int pass;
        int mergedBlocks;
        int countAfter;
        int points;
    };
    // The last case starts with a combo of 2, as the first merge of two blocks leaves it, so it
    // shows what a follow-up merge in the same turn is worth.
    const Case cases[] = {
        {"two fresh blocks at the first check", 0, 1, 2, 2, 300},
        {"three fresh blocks at the first check", 0, 1, 3, 3, 700},
        {"one fresh block onto 休 at the second pass", 2, 2, 2, 3, 2800},
    };
    for (const Case& c : cases) {
        RoundState round;
        round.comboCounter = c.comboBefore;
        round.iterationCount = c.pass;
        EXPECT_EQ(round.MergePoints(c.mergedBlocks, c.countAfter), c.points) << c.what;
    }
}

TEST(RoundStateRules, AWordWithThreeFreshNeighboursScoresEachBlockMore) {
    RoundState round;
    const std::vector<int> labels = Clear(round, 5, 5);
    EXPECT_EQ(round.comboCounter, 10);
    EXPECT_EQ(labels, (std::vector<int>{950, 1450, 1950, 2450, 2950}));
    EXPECT_EQ(Sum(labels), 9750);
}

}  // namespace
