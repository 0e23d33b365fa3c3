#pragma once

#include "src/grid/model/SpecialAttackAction.h"

#include <optional>
#include <string_view>

namespace zorvane {

// The cell shapes the shape power-ups sweep, by name, each in its sweep order and holding the
// powered block's own cell. Offsets outside the grid stay in a shape; the sweep skips them.
class SpecialAttackShapes {
  public:
    using Shape = SpecialAttackAction::Shape;

    // The 3 by 3 square, clockwise from the top left, the centre last: what the mode power-ups
    // sweep when they fire.
    static Shape DefaultShape();
    // The plus sign every component sweep adds.
    static Shape Ten();
    // None for a name no shape has.
    static std::optional<Shape> Named(std::string_view name);
};

}  // namespace zorvane
