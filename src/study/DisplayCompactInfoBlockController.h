#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"

namespace zorvane {

// The in-game message card's compact card and its one button: the focused-learning quiz or the
// history, as the card-action setting says. It shows the right one whenever it becomes active
// and follows a change of the setting while it is.
class DisplayCompactInfoBlockController : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Node> button_SpecificQuiz{this, "button_SpecificQuiz"};
    engine::Wired<engine::Node> button_History{this, "button_History"};

    void OnEnable() override;
    void OnDisable() override;
    void SetButton();

  private:
    engine::Subscription actionSet;
};

}  // namespace zorvane
