#pragma once

#include "src/shell/PopUpButton.h"

namespace zorvane {

// The settings button; a press also marks the settings arrow as seen.
class SettingsButton : public PopUpButton {
  public:
    engine::Ref<engine::Node> attentionArrow;

    void OnClickSettingsButton();

  protected:
    engine::Node& Target(PopUp& popUps) const override;
};

}  // namespace zorvane
