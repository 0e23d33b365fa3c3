#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

// The in-game back button: to the menu.
class GameBackButton : public engine::Behaviour {
  public:
    void OnClickBackButton();
};

}  // namespace zorvane
