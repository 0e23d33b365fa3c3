#pragma once

#include "src/shell/PopUp.h"
#include "src/shell/PopUpButton.h"

namespace zorvane {

// The main menu's help button.
class HelpController : public PopUpButton {
  public:
    void OnClickHelpButton() { OpenWith(&PopUp::ActivateHelpPopUp); }

  protected:
    engine::Node& Target(PopUp& popUps) const override;
};

}  // namespace zorvane
