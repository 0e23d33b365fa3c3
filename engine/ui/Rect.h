#pragma once

#include "engine/core/Vector2.h"

#include <algorithm>

namespace engine {

// An axis-aligned rectangle; y grows downwards in screen space.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom();
    }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    // The common part of two rectangles; empty (zero size) when they do not overlap.
    constexpr Rect Intersect(const Rect& o) const {
        float left = std::max(x, o.x), top = std::max(y, o.y);
        float right = std::min(Right(), o.Right()), bottom = std::min(Bottom(), o.Bottom());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
