#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

// Keeps its object alive across scene loads; a second one that finds itself already marked
// created destroys its own object.
class PersistInAllScenes : public engine::Behaviour {
  public:
    bool created = false;

    void Awake() override;
};

}  // namespace zorvane
