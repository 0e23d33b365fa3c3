#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

// The store's entry points that the frame calls. The store's content comes with the study
// screens; until then its pop-up is empty.
class StoreController : public engine::Behaviour {
  public:
    // Set when the store was opened from a running game: an outside close resumes play.
    bool wasOpenedFromGame = false;

    // Click, then the store pop-up with the dimming panel.
    void OnClickStoreButton();
    // A sale is on ("isdiscount").
    static bool GetDiscount();
};

}  // namespace zorvane
