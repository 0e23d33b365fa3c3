#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// A point or offset in double precision, for scroll positions too long for a float: at 98
// million units a float moves in steps of 8.
struct Vector2d {
    double x = 0;
    double y = 0;

    constexpr Vector2d() = default;
    constexpr Vector2d(double x, double y) : x(x), y(y) {}
    constexpr Vector2d(Vector2 v) : x(v.x), y(v.y) {}  // NOLINT: widening is exact

    constexpr Vector2d operator+(Vector2d o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2d operator-(Vector2d o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2d operator*(double s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2d&) const = default;
    constexpr Vector2 ToFloat() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

}  // namespace engine
