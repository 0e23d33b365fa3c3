/*
 * Checks how a drag turns into swipe directions. The static Swipe judges a start and an end point
 * by themselves, while Press and Release work as a pair on one object that remembers the start in
 * between. Both calls of the pair are told whether swiping is active.
 */
#include "src/quiz/model/SwipeClassifier.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

using Direction = SwipeClassifier::Direction;
using Directions = std::vector<Direction>;
using Point = SwipeClassifier::Point;

// One drag with the directions expected when the last argument of Swipe is false and when it is
// true. An empty list means no swipe.
struct Drag {
    const char* name;
    Point start;
    Point end;
    Directions raised;
    Directions raisedWithComboXY;
};

// World units with y up (on the game's camera, 2 units are 87.3 px of a 540 × 960 screen).
TEST(SwipeClassifierTest, TheLongerAxisDecidesAtTwoUnitsOrMore) {
    const Point at{1, 1};
    // With the flag set, the shorter axis is added second, but only if it also reaches 2 units:
    // 2.5 up counts and 1 up does not. Equal travel goes to the horizontal axis. A point at
    // exactly (0, 0) at either end raises nothing, even over 3 units.
    const Drag drags[] = {
        {"1.9 right", at, {2.9f, 1}, {}, {}},
        {"2 right", at, {3, 1}, {Direction::RIGHT}, {Direction::RIGHT}},
        {"3 right 2.5 up", at, {4, 3.5f}, {Direction::RIGHT}, {Direction::RIGHT, Direction::UP}},
        {"2.5 right 3 down",
         at,
         {3.5f, -2},
         {Direction::DOWN},
         {Direction::DOWN, Direction::RIGHT}},
        {"equal travel", at, {-1, 3}, {Direction::LEFT}, {Direction::LEFT, Direction::UP}},
        {"up", at, {1.5f, 3.2f}, {Direction::UP}, {Direction::UP}},
        {"3 right 1 up", at, {4, 2}, {Direction::RIGHT}, {Direction::RIGHT}},
        {"no move", at, at, {}, {}},
        {"ends at the origin", {3, 0}, {0, 0}, {}, {}},
        {"begins at the origin", {0, 0}, {3, 0}, {}, {}},
    };
    for (const Drag& drag : drags) {
        SCOPED_TRACE(drag.name);
        EXPECT_EQ(SwipeClassifier::Swipe(drag.start, drag.end, false), drag.raised);
        EXPECT_EQ(SwipeClassifier::Swipe(drag.start, drag.end, true), drag.raisedWithComboXY);
    }
}

// A press that began while swiping was off never counts, even when released once it is on.
TEST(SwipeClassifierTest, OnlyPressesWhileActiveCount) {
    SwipeClassifier swipes;
    swipes.Press({1, 1}, true);
    EXPECT_EQ(swipes.Release({4, 1}, true), Directions{Direction::RIGHT});

    swipes.Press({1, 1}, true);
    EXPECT_EQ(swipes.Release({4, 1}, false), Directions{});

    swipes.Press({1, 1}, true);
    // The inactive press also drops the one at (1, 1); otherwise the release at (1, 9) would be a
    // swipe of 8 units up.
    swipes.Press({5, 5}, false);
    EXPECT_EQ(swipes.Release({1, 9}, true), Directions{});
    EXPECT_EQ(swipes.Release({1, 9}, true), Directions{});
}

}  // namespace
}  // namespace zorvane
