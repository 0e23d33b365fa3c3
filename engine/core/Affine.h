/*
 * Builds, applies, composes and inverts maps of the form m · p + t on column vectors. FromTRS
 * fills the matrix and translation, and the transform methods apply them to a direction or a
 * point. Composition and inversion reuse those two methods to work out the new translation, so the
 * convention for applying a map is set in one place. Each operation returns a new value and leaves
 * its operands unchanged.
 */
#pragma once

#include "engine/core/Vector3.h"

#include <cmath>
#include <numbers>

namespace engine {

// A 3-D affine map (a 3×3 linear part and a translation): a node's local-to-world transform.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 t;

    // Translation, then rotation by Euler degrees (about Z, then X, then Y), then scale.
    static Affine FromTRS(Vector3 position, Vector3 eulerDegrees, Vector3 scale) {
        const float k = std::numbers::pi_v<float> / 180.0f;
        const float cx = std::cos(eulerDegrees.x * k), sx = std::sin(eulerDegrees.x * k);
        const float cy = std::cos(eulerDegrees.y * k), sy = std::sin(eulerDegrees.y * k);
        const float cz = std::cos(eulerDegrees.z * k), sz = std::sin(eulerDegrees.z * k);
        // R = Ry · Rx · Rz
        const float r[3][3] = {
            {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
            {cx * sz, cx * cz, -sx},
            {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
        };
        Affine a;
        const float s[3] = {scale.x, scale.y, scale.z};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // Scaling column j by s[j] gives R · S, so a point is scaled along its own axes
                // before it is rotated. With scale (2, 1, 1) and 90 degrees about Z, (1, 0, 0)
                // becomes (2, 0, 0) and then (0, 2, 0).
                a.m[i][j] = r[i][j] * s[j];
            }
        }
        a.t = position;
        return a;
    }

    // Leaves t out, as suits directions and offsets, which have no position.
    Vector3 TransformVector(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Vector3 TransformPoint(Vector3 p) const { return TransformVector(p) + t; }

    // The right operand applies first: (a * b) on p equals a on (b on p), so a parent's map goes
    // on the left of its child's.
    Affine operator*(const Affine& o) const {
        Affine a;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                a.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            }
        }
        a.t = TransformPoint(o.t);
        return a;
    }

    // The inverse map; a degenerate linear part (a zero scale) inverts only the translation.
    Affine Inverse() const {
        const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                          m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                          m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        Affine a;
        // The determinant is the product of the three scales, up to rounding, for a map from
        // FromTRS. A uniform scale of 0.001 gives 1e-9 and is inverted; 0.00001 gives 1e-15 and
        // keeps the identity matrix of a.
        if (std::fabs(det) > 1e-12f) {
            const float d = 1.0f / det;
            // Transposed cofactors over the determinant; the swapped indices are the transpose.
            a.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * d;
            a.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * d;
            a.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * d;
            a.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * d;
            a.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * d;
            a.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * d;
            a.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * d;
            a.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * d;
            a.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * d;
        }
        // Solving q = m · p + t for p gives inverse(m) · q - inverse(m) · t, so a.m has to be
        // complete before this line.
        a.t = a.TransformVector(t) * -1.0f;
        return a;
    }
};

}  // namespace engine
