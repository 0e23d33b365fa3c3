/*
 * Stateless float helpers; mod wraps x into the range of m, so mod(-1, 4) goes from -1 to 3 and
 * stays 3, where plain fmod gives -1.
 */
#pragma once

#include "engine/core/Vector3.h"

#include <cmath>

namespace zorvane {

class MathUtility {
  public:
    static bool IsClose(float a, float b, float tolerance) {
        return std::fabs(a - b) <= std::fabs(tolerance);
    }
    // Tests each axis alone: a box, not a distance.
    static bool IsClose(engine::Vector3 a, engine::Vector3 b, float tolerance) {
        return IsClose(a.x, b.x, tolerance) && IsClose(a.y, b.y, tolerance) &&
               IsClose(a.z, b.z, tolerance);
    }
    // A remainder with the sign of m.
    static float mod(float x, float m) { return std::fmod(std::fmod(x, m) + m, m); }
};

}  // namespace zorvane
