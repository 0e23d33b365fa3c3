#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Vector2.h"

#include <cmath>

namespace engine {

// A 2-D affine map: p' = (a x + c y + tx, b x + d y + ty). Local drawing space to screen pixels.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // The x-y part of a node's 3-D transform (z dropped).
    static constexpr Affine2D Project(const Affine& m) {
        return {m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], m.t.x, m.t.y};
    }
    static constexpr Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2D Rotation(float radians) {
        float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }

    constexpr Vector2 Apply(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // This map after `inner`: (*this)(inner(p)).
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // How many screen pixels one local unit spans (the mean of both axes' stretch).
    float ScaleFactor() const { return (std::hypot(a, b) + std::hypot(c, d)) / 2; }
    constexpr bool IsAxisAligned() const { return b == 0 && c == 0; }
    // The inverse map; a degenerate one (a zero scale) inverts only the translation.
    constexpr Affine2D Inverse() const {
        float det = a * d - b * c;
        if (det == 0) {
            return Translation({-tx, -ty});
        }
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    constexpr bool operator==(const Affine2D&) const = default;
};

}  // namespace engine
