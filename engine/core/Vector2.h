#pragma once

#include <cmath>
#include <concepts>

namespace engine {

// A point or offset in the plane: Vector2 in floats, as drawing and layout use, Vector2d in
// doubles for scroll positions too long for a float (at 98 million units a float moves in steps
// of 8). A Vector2 widens to a Vector2d by itself; the other way is ToFloat.
template <std::floating_point T>
struct BasicVector2 {
    T x = 0;
    T y = 0;

    constexpr BasicVector2() = default;
    constexpr BasicVector2(T x, T y) : x(x), y(y) {}
    template <std::floating_point U>
    requires(sizeof(U) < sizeof(T)) constexpr BasicVector2(BasicVector2<U> v)  // NOLINT: exact
        : x(v.x), y(v.y) {}

    constexpr BasicVector2 operator+(BasicVector2 o) const { return {x + o.x, y + o.y}; }
    constexpr BasicVector2 operator-(BasicVector2 o) const { return {x - o.x, y - o.y}; }
    constexpr BasicVector2 operator*(T s) const { return {x * s, y * s}; }
    constexpr BasicVector2 operator/(T s) const { return {x / s, y / s}; }
    constexpr BasicVector2& operator+=(BasicVector2 o) { return *this = *this + o; }
    constexpr BasicVector2& operator-=(BasicVector2 o) { return *this = *this - o; }
    constexpr bool operator==(const BasicVector2&) const = default;

    T Length() const { return std::hypot(x, y); }
    static constexpr BasicVector2 Lerp(BasicVector2 a, BasicVector2 b, T t) {
        return a + (b - a) * t;
    }
    constexpr BasicVector2<float> ToFloat() const {
        return {static_cast<float>(x), static_cast<float>(y)};
    }
};

using Vector2 = BasicVector2<float>;
using Vector2d = BasicVector2<double>;

}  // namespace engine
