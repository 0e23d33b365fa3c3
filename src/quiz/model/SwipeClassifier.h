#pragma once

#include "src/quiz/model/Kanji2048Model.h"

#include <optional>
#include <vector>

namespace zorvane {

// Turns a press-drag-release of the primary pointer, in world units (y up), into the swipe
// directions of the kanji 2048 page: at least minDist along an axis, the longer axis first and,
// without comboXY, one direction per press.
class SwipeClassifier {
  public:
    using Direction = Kanji2048Model::ShiftDirection;
    struct Point {
        float x = 0;
        float y = 0;
    };

    static constexpr float minDist = 2;

    // A press while the input is off starts no swipe, so its release raises nothing later.
    void Press(Point worldPosition, bool isActive);
    // The directions the press raises; nothing while the input is off.
    std::vector<Direction> Release(Point worldPosition, bool isActive);

    // Nothing for a press that did not move, or that began or ended exactly at the origin.
    static std::vector<Direction> Swipe(Point start, Point end, bool comboXY);

    bool comboXY = false;

  private:
    std::optional<Point> startPosition;
};

}  // namespace zorvane
