#pragma once

#include "engine/core/Ref.h"
#include "src/shell/PopUp.h"
#include "src/shell/PopUpButton.h"

namespace zorvane {

// The main menu's store button, with the sale sash shown while a discount runs.
class StoreButtonController : public PopUpButton {
  public:
    engine::Ref<engine::Node> saleSash;
    // The sash of the button shown, for the discount switch.
    static inline engine::Ref<engine::Node> publishedSash;
    static void ResetClassState() { publishedSash.Reset(); }
    static void EnableSaleSash(bool isEnabled);

    void OnEnable() override;
    void OnClickStoreButton();

  protected:
    engine::Node& Target(PopUp& popUps) const override;
};

}  // namespace zorvane
