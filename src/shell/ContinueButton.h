#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace zorvane {

// Continue: into play. Its own canvas stays above the pop-ups while the menu is shown.
class ContinueButton : public engine::Behaviour {
  public:
    engine::Ref<engine::Canvas> canvas;
    int origSortingOrder = 0;
    // Continue has offered the rate pop-up once in this run.
    static inline bool hasBeenClickedBefore = false;

    void OnClickContinueButton();

    void Start() override;
    void Update() override;
    static void ResetClassState() { hasBeenClickedBefore = false; }
};

}  // namespace zorvane
