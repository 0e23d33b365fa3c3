#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace zorvane {

// A game state: a component beside the game manager that does its work when it becomes the
// current state or stops being it.
class StatesBase : public engine::Behaviour {
  public:
    // The concrete state's name.
    virtual std::string ToString() const = 0;
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
    virtual void OnUpdate() = 0;
};

}  // namespace zorvane
