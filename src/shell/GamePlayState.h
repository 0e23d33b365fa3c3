#pragma once

#include "src/shell/StatesBase.h"

namespace zorvane {

// Play: the in-game display, the camera zoomed in, the round running.
class GamePlayState : public StatesBase {
  public:
    static inline bool IS_DEBUG = false;

    std::string ToString() const override { return "GamePlayState"; }
    void OnActivate() override;
    void OnDeactivate() override;
    // The older falling-shape engine's fall step, while the game manager holds a shape.
    void OnUpdate() override;
};

}  // namespace zorvane
