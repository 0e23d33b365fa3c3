#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace zorvane {

// While it lives, the listener volume of all sound follows the effects volume the settings store.
class EffectsVolume : public engine::Behaviour {
  public:
    void Awake() override;

  private:
    engine::Subscription volumeSet;
};

}  // namespace zorvane
