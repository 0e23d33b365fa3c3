#pragma once

namespace engine {

// Easing curves of tweens; OutQuad is the default.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased fraction for t in [0, 1]; exactly 0 at t <= 0 and exactly 1 at t >= 1.
float EaseValue(Ease ease, float t);

}  // namespace engine
