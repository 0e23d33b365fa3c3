#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off widget. A click flips it; SetIsOn tells the onValueChanged listeners when the value
// changes, SetIsOnWithoutNotify does not. In a group, turning one on turns the others off, and
// the group's last toggle that is on stays on unless the group allows switching off.
class Toggle : public Selectable, public PointerClickHandler {
  public:
    Event<bool> onValueChanged;
    // Shown while on (enabled or disabled with the value).
    Ref<Graphic> graphic;

    bool isOn() const { return on; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return theGroup.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEvent& event) override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void ShowGraphic();

    bool on = false;
    Ref<ToggleGroup> theGroup;
};

}  // namespace engine
