#pragma once

#include "engine/core/TweenCore.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <vector>

namespace engine {

// A shake around the start value: `vibrato` swings per second in alternating directions (each
// turned by up to `randomness` degrees off the opposite one), up to `strength` on each axis,
// shrinking to nothing when fading out, and ending exactly at the start value.
class ShakeTween final : public TweenCore {
  public:
    ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               double duration, Vector3 strength, int vibrato, float randomness, bool fadeOut);

    double LoopDuration() const override { return duration; }

  private:
    void Begin() override;
    void Render(double loopTime, int64_t loop, bool silent) override;

    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    double duration;
    std::vector<Vector3> offsets;  // swing ends; the last is zero
    Vector3 start;
};

}  // namespace engine
