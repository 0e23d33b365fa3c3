#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Wired.h"

namespace zorvane {

class PopUp;

// A menu button that opens one pop-up of the holder, with the click and the dimming panel; its
// background shows turned over while that pop-up is the active one.
class PopUpButton : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Node> buttonBG{this, "buttonBG"};

    void Update() override;

  protected:
    void OpenWith(void (PopUp::*opener)());
    virtual engine::Node& Target(PopUp& popUps) const = 0;
};

}  // namespace zorvane
