#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace zorvane {

// Places a tutorial picture at the height the remote parameters give for the interface
// language: the stored float under `parameterPrefix` followed by the language code.
class TutorialImageController : public engine::Behaviour {
  public:
    std::string parameterPrefix;

    void Update() override;
};

}  // namespace zorvane
