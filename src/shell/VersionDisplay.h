#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

// "Ver. " and the app's version, on the text of its node.
class VersionDisplay : public engine::Behaviour {
  public:
    void Start() override;
};

}  // namespace zorvane
