#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace zorvane {

// How far the next level is: the kanji and words still to make, shown on request.
class LevelUpCounterView : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> label;

    void ShowCounter();
    void HideCounter() { node().SetActive(false); }
};

}  // namespace zorvane
