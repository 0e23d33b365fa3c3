#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace zorvane {

// The main menu's store button, with the sale sash shown while a discount runs.
class StoreButtonController : public engine::Behaviour {
  public:
    engine::Ref<engine::Node> saleSash;
    // The sash of the button shown, for the discount switch.
    static inline engine::Ref<engine::Node> publishedSash;
    static void ResetClassState() { publishedSash.Reset(); }
    static void EnableSaleSash(bool isEnabled);

    void OnEnable() override;
    void OnClickStoreButton();
};

}  // namespace zorvane
