#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/Text.h"

namespace zorvane {

// The card shown while the player picks cells for a power-up: what to do, the power-up's
// literal and how many uses are left.
class PickInstructionPanel : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Text> kanjiLiteral{this, "kanjiLiteral"};
    engine::Wired<engine::Text> counterText{this, "counterText"};
};

// Hidden until the picker shows them, under the in-game display.
extern const engine::Template<PickInstructionPanel> SwapInstructionsTemplate;
extern const engine::Template<PickInstructionPanel> DestroyInstructionsTemplate;

}  // namespace zorvane
