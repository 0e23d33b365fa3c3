#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

// A scene component whose test flag is cleared every frame.
class FileUtility : public engine::Behaviour {
  public:
    bool test = false;

    void Update() override { test = false; }
};

}  // namespace zorvane
