#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace zorvane {

// The game's frame rate: 120 frames a second, and far fewer while the title stands idle (no
// input for a second, nothing tweening), where only the background's slow streaks move and
// look the same at the lower rate. Any input or tween brings the full rate back at once.
class TitleFrameRate : public engine::Behaviour {
  public:
    static constexpr int FRAME_RATE = 120;
    static constexpr int IDLE_FRAME_RATE = 10;
    static constexpr double IDLE_AFTER = 1.0;  // real seconds without input

    void Update() override;

  private:
    bool HadInput();

    double lastInput = 0;
    engine::Vector2 lastMouse;
};

}  // namespace zorvane
