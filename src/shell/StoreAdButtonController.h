#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/Button.h"

namespace zorvane {

// The store's watch-an-advertisement button: pressable again only after enough points since
// the last press (StoreRewards::CanStoreAdButtonBeClicked).
class StoreAdButtonController : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Button> adClickButton{this, "adClickButton"};

    void Awake() override;
    void OnEnable() override;
    void DisableButton() { adClickButton->SetInteractable(false); }
};

}  // namespace zorvane
