#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff): turning one on turns
// the others off, passing on whether listeners are told.
class ToggleGroup : public Behaviour {
  public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // The toggle that is on, or null.
    Toggle* GetFirstActiveToggle() const;
    // Turns every toggle off when switching off is allowed.
    void SetAllTogglesOff(bool sendCallback = true);

  private:
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace engine
