#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

// The speed chooser's entry points that the pop-up frame calls. Its pages come with the
// first-run guidance; until then Activate opens the (empty) speed chooser pop-up once.
class SpeedChooserController : public engine::Behaviour {
  public:
    // The speed question was answered ("HasSpeedChooserBeenSelected").
    static bool IsSelectedYet();
    static void SetSelected();
    // The speed question put off by a touch outside its pop-up.
    static void SetAskLater_ClickedOutside();
    // Opens the speed chooser pop-up unless a speed was chosen before.
    void Activate();
};

}  // namespace zorvane
