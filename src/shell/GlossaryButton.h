#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"

namespace zorvane {

// The title's book button, which opens the glossary (a PopUpButton beside it does the opening),
// and its arrow, which points a new player to the history once it holds two records, until the
// glossary is first opened with them.
class GlossaryButton : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Node> attentionArrow{this, "attentionArrow"};

    void OnClickGlossaryButton();
    void Update() override;
};

}  // namespace zorvane
