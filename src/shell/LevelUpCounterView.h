#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace zorvane {

// The levels gained in this round, "n/max", which the tutorial slides in from the right edge
// and out again.
class LevelUpCounterView : public engine::Behaviour {
  public:
    static constexpr float showSeconds = 0.25f;
    static constexpr float hideSeconds = 0.15f;

    engine::Ref<engine::Text> label;

    void ShowCounter();
    void HideCounter();

  private:
    // Where the scene laid the counter out, and a place beyond the right edge.
    float ShownX();
    float HiddenX();

    bool isPlaced = false;
    float pos = 0;
};

}  // namespace zorvane
