#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

// Restart: a new round, at once in play or staying in the current state.
class RestartButton : public engine::Behaviour {
  public:
    void OnClickRestartButton(bool playImmediately);
};

}  // namespace zorvane
