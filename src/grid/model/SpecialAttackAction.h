#pragma once

#include "src/grid/model/GridPosition.h"
#include "src/language/Kanji.h"

#include <optional>
#include <span>
#include <string_view>

namespace zorvane {

// The way a direction power-up sweeps; the power-up controller names it as its own.
enum class SweepDirection { RIGHT = 0, UP = 1, LEFT = 2, DOWN = 3 };

// One power-up of the catalogue: its kind and what the kind needs (a shape, a direction or a
// strength).
struct SpecialAttackAction {
    enum class SpecialAttackType {
        SHAPE = 0,
        DIRECTION = 1,
        NEXT_VIEW = 2,
        SHOW_ARROWS = 3,
        EXPLODE = 4,
        SWAP = 5,
        LUCKY = 6,
        MANUAL_REMOVE = 7,
        SLOW_DOWN = 8,
        REMOVE_COMPONENT = 9,
        DOUBLE_BONUS = 10,
    };
    // Cell offsets from the powered block's cell in sweep order (dx to the right, dy upwards).
    using Shape = std::span<const GridPosition>;

    SpecialAttackType attackType = SpecialAttackType::SHAPE;
    std::optional<Shape> shape;
    SweepDirection sweepDirection = SweepDirection::RIGHT;
    Kanji kanji;
    int counter = 0;  // the strength; 0 where the kind has none

    // The kind's name as the catalogue writes it; none for a name that is no kind.
    static std::optional<SpecialAttackType> TypeNamed(std::string_view name);
    static std::optional<SweepDirection> DirectionNamed(std::string_view name);
    static std::string_view NameOf(SpecialAttackType type);
    // The kinds whose strength is the counter.
    static bool HasStrength(SpecialAttackType type);
};

}  // namespace zorvane
