/*
 * Checks that a progress bar reports just the nodes whose state a call changed and that its index
 * never passes the number of nodes.
 */
#include "src/quiz/model/ProgressMarks.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

using State = ProgressMarks::PROGRESS_NODE_STATE;
using Changes = std::vector<ProgressMarks::Change>;

TEST(ProgressMarksTest, TheBarFillsToACountBothWays) {
    ProgressMarks bar(5);
    EXPECT_EQ(bar.SetProgress(3),
              (Changes{{0, State::CORRECT}, {1, State::CORRECT}, {2, State::CORRECT}}));
    EXPECT_EQ(bar.Index(), 3);
    EXPECT_EQ(bar.SetProgress(3), Changes{});
    // Going from 3 down to 1 empties nodes 1 and 2; node 0 stays filled and is not reported.
    EXPECT_EQ(bar.SetProgress(1), (Changes{{1, State::EMPTY}, {2, State::EMPTY}}));
    EXPECT_EQ(bar.Index(), 1);
    // 9 is held to the five nodes, so nodes 1 to 4 fill and the index stops at 5.
    EXPECT_EQ(
        bar.SetProgress(9),
        (Changes{
            {1, State::CORRECT}, {2, State::CORRECT}, {3, State::CORRECT}, {4, State::CORRECT}}));
    EXPECT_EQ(bar.Index(), 5);
}

// A word card judges answers until the player leaves; marks past the last node are dropped.
TEST(ProgressMarksTest, AnswersMarkOneNodeEachUntilTheBarIsFull) {
    ProgressMarks bar(2);
    EXPECT_EQ(bar.SetCurrent(State::INCORRECT), (ProgressMarks::Change{0, State::INCORRECT}));
    EXPECT_EQ(bar.SetCurrent(State::CORRECT), (ProgressMarks::Change{1, State::CORRECT}));
    EXPECT_FALSE(bar.SetCurrent(State::CORRECT));
    EXPECT_EQ(bar.Index(), 2);
}

}  // namespace
}  // namespace zorvane
