/*
 * Remembers where a press began and, on release, compares the travel along both axes. Press must
 * come before Release, since the stored start is what the release is measured from. Swipe holds
 * the actual rule and keeps no state, so it can be called with any two points.
 */
#include "src/quiz/model/SwipeClassifier.h"

#include <cmath>

namespace zorvane {

namespace {

using Direction = SwipeClassifier::Direction;
using Point = SwipeClassifier::Point;

bool Same(Point a, Point b) {
    constexpr float epsilon = 0.00001f;
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    // Compares squares, which avoids a square root.
    return dx * dx + dy * dy < epsilon * epsilon;
}

// The direction of one axis when the travel along it is long enough; toward lower values when
// the start is not below the end.
std::optional<Direction> Axis(float start, float end, Direction lower, Direction higher) {
    // A travel of exactly minDist counts as a swipe.
    if (std::abs(end - start) < SwipeClassifier::minDist) {
        return std::nullopt;
    }
    return start >= end ? lower : higher;
}

}  // namespace

void SwipeClassifier::Press(Point worldPosition, bool isActive) {
    // An inactive press also drops the start of an earlier one.
    startPosition = isActive ? std::optional<Point>(worldPosition) : std::nullopt;
}

std::vector<Direction> SwipeClassifier::Release(Point worldPosition, bool isActive) {
    if (!isActive || !startPosition) {
        return {};
    }
    const Point start = *startPosition;
    // Used up here, so a second release without a new press raises nothing.
    startPosition.reset();
    return Swipe(start, worldPosition, comboXY);
}

std::vector<Direction> SwipeClassifier::Swipe(Point start, Point end, bool comboXY) {
    if (Same(start, end) || Same(start, {}) || Same(end, {})) {
        return {};
    }
    const std::optional<Direction> horizontal =
        Axis(start.x, end.x, Direction::LEFT, Direction::RIGHT);
    const std::optional<Direction> vertical = Axis(start.y, end.y, Direction::DOWN, Direction::UP);
    // From (1, 1) to (4, -4) the travel is 3 across and 5 down, so DOWN comes first and RIGHT
    // follows only with comboXY. Equal travels put the horizontal direction first.
    const bool horizontalFirst = std::abs(end.x - start.x) >= std::abs(end.y - start.y);
    const std::optional<Direction> first = horizontalFirst ? horizontal : vertical;
    const std::optional<Direction> second = horizontalFirst ? vertical : horizontal;
    std::vector<Direction> raised;
    if (first) {
        raised.push_back(*first);
        if (!comboXY) {
            return raised;
        }
    }
    // The second axis is never the longer one, so it cannot qualify when the first did not; this
    // adds a direction with comboXY only.
    if (second) {
        raised.push_back(*second);
    }
    return raised;
}

}  // namespace zorvane
