#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/Text.h"

namespace zorvane {

class StoreController;

// The game-over pop-up: the round's score and what it made, back to the menu or to the store.
class GameOverPopUp : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Text> gameOverScore{this, "gameOverScore"};
    engine::Wired<engine::Text> numKanjiMadeInGame{this, "numKanjiMadeInGame"};
    engine::Wired<engine::Text> numWordsMadeInGame{this, "numWordsMadeInGame"};
    // The interface manager's, unless set.
    engine::Ref<StoreController> storeController;

    void Awake() override;
    void OnEnable() override;
    void BackToMainMenu();
    void OpenStore();

  private:
    void LeaveToMenu();
};

}  // namespace zorvane
