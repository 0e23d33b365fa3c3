#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/FrameLoop.h"

#include <functional>

namespace zorvane {

// Ends the window's run once the condition holds: its last frame is the screenshot.
class QuitWhen : public engine::Behaviour {
  public:
    std::function<bool()> condition;
    void Update() override {
        if (condition && condition()) {
            engine::FrameLoop::Quit();
        }
    }
};

}  // namespace zorvane
