#pragma once

#include <cmath>

namespace zorvane::strokegif {

// A point or a direction in picture units, y down.
struct Point {
    float x = 0;
    float y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(float factor) const { return {x * factor, y * factor}; }
    float Dot(Point other) const { return x * other.x + y * other.y; }
    float Length() const { return std::hypot(x, y); }
    float DistanceTo(Point other) const { return (*this - other).Length(); }
};

}  // namespace zorvane::strokegif
