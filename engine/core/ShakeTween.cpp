/*
 * Shakes a value by moving it through a list of offsets fixed at construction. Begin reads the
 * start value, and Render blends between neighbouring offsets and writes the result added to that
 * start, so steps never accumulate drift. Later loops repeat the same swings.
 */
#include "engine/core/ShakeTween.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

ShakeTween::ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       double duration, Vector3 strength, int vibrato, float randomness,
                       bool fadeOut)
    : getter(std::move(getter)), setter(std::move(setter)), duration(duration) {
    // 10 per second for 0.5 seconds gives 5 swings; a very short shake still gets one.
    const int swings = std::max(1, static_cast<int>(std::lround(vibrato * duration)));
    constexpr float degrees = std::numbers::pi_v<float> / 180.0f;
    // Each axis follows the same turning angle with its own phase, so every axis alternates.
    float angle = Random::Decoration().Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < swings; ++i) {
        // With 5 swings the fading amounts are 1, 0.8, 0.6 and 0.4, then the zero offset below.
        const float amount = fadeOut ? static_cast<float>(swings - i) / swings : 1.0f;
        offsets.push_back({strength.x * amount * std::cos(angle * degrees),
                           strength.y * amount * std::sin(angle * degrees),
                           strength.z * amount * std::cos((angle + 45) * degrees)});
        angle += 180 + Random::Decoration().Range(-randomness, randomness);
    }
    offsets.push_back({});
    ease = Ease::Linear;
}

void ShakeTween::Begin() {
    if (CanWrite() && getter) {
        start = getter();
    }
}

void ShakeTween::Render(double loopTime, int64_t loop, bool) {
    if (!CanWrite() || !setter) {
        return;
    }
    const float along = Fraction(loopTime, loop) * static_cast<float>(offsets.size());
    // Of 5 offsets, halfway gives 2.5: half the way from offset 1 to offset 2. At the end 5 is
    // capped to swing 4 and `f` to 1, landing on the zero offset.
    const size_t swing = std::min(static_cast<size_t>(along), offsets.size() - 1);
    const Vector3 from = swing == 0 ? Vector3() : offsets[swing - 1];
    const float f = std::clamp(along - static_cast<float>(swing), 0.0f, 1.0f);
    setter(start + Vector3::Lerp(from, offsets[swing], f));
}

}  // namespace engine
