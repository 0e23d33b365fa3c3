#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/TabGroup.h"
#include "engine/ui/Text.h"

namespace zorvane {

// The store: the coins and bombs held with the advertisement that pays coins (tab 0), and the
// trophy case of the power-up kanji (tab 1), the tabs a coins or trophy pop-up opens.
class StorePopUp : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr int COINS_TAB = 0;
    static constexpr int TROPHY_TAB = 1;

    engine::Wired<engine::TabGroup> tabs{this, "tabs"};
    engine::Wired<engine::Text> coinsValue{this, "coinsValue"};
    engine::Wired<engine::Text> bombsValue{this, "bombsValue"};

    void OnEnable() override;
    void Update() override;

  private:
    int shownCoins = -1;
    int shownBombs = -1;
};

}  // namespace zorvane
