/*
 * Maps a fraction of elapsed time to an eased fraction. EaseValue settles both ends, then picks a
 * curve; the Out and InOut forms are built from the In form by mirroring and halving, so each
 * family shares one basic shape.
 */
#include "engine/core/Ease.h"

namespace engine {
namespace {

float Power(float t, int n) {
    float result = 1;
    for (int i = 0; i < n; ++i) {
        result *= t;
    }
    return result;
}

float In(float t, int n) {
    return Power(t, n);
}
// The In curve turned half a turn about (0.5, 0.5): fast first, slow at the end.
float Out(float t, int n) {
    return 1 - Power(1 - t, n);
}
// Two half-size curves that meet at 0.5. With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float InOut(float t, int n) {
    return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}

// Four parabolas that join at height 1. Since d * d equals n, the first reaches 1 at t = 1 / d;
// the next dips to 0.75 at 1.5 / d and is back at 1 at 2 / d.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? InBounce(2 * t) / 2 : 0.5f + OutBounce(2 * t - 1) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return In(t, 2);
        case Ease::OutQuad:
            return Out(t, 2);
        case Ease::InOutQuad:
            return InOut(t, 2);
        case Ease::InCubic:
            return In(t, 3);
        case Ease::OutCubic:
            return Out(t, 3);
        case Ease::InOutCubic:
            return InOut(t, 3);
        case Ease::InQuart:
            return In(t, 4);
        case Ease::OutQuart:
            return Out(t, 4);
        case Ease::InOutQuart:
            return InOut(t, 4);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutBounce(t);
    }
    return t;
}

}  // namespace engine
