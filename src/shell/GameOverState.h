#pragma once

#include "src/shell/StatesBase.h"

namespace zorvane {

// The round is over: the game-over pop-up lies over the in-game display.
class GameOverState : public StatesBase {
  public:
    std::string ToString() const override { return "GameOverState"; }
    void OnActivate() override;
    void OnDeactivate() override {}
    void OnUpdate() override {}
};

}  // namespace zorvane
