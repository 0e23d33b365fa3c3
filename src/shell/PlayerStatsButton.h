/*
 * A pop-up button with its own click handler and its own target node.
 */
#pragma once

#include "src/shell/PopUpButton.h"

namespace zorvane {

// The statistics button.
class PlayerStatsButton : public PopUpButton {
  public:
    void OnClickPlayerStatsButton();

  protected:
    engine::Node& Target(PopUp& popUps) const override;
};

}  // namespace zorvane
