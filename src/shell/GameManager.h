#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "src/dormant/tumblor/TumblorShape.h"
#include "src/shell/PlayerStats.h"
#include "src/shell/StatesBase.h"

#include <vector>

namespace zorvane {

// Holds the one current game state (menu, play or game over), forwards every frame to it and
// answers the back key.
class GameManager : public engine::Behaviour {
  public:
    // A round has been started since the start, the last game over or the last restart.
    bool isGameActive = false;
    // The older falling-shape engine's block parent and its falling shape, which the play state
    // steps; the live game sets neither (the older engine's demo does).
    engine::Ref<engine::Node> blockHolder;
    engine::Ref<TumblorShape> currentShape;
    PlayerStats stats;
    // Overlay menus the back key closes before anything else.
    std::vector<engine::Ref<engine::Node>> OverlayCanvasMenus;

    // Switches to the first active state of that type on this node or below; to none when
    // there is none. Asking for the current state again leaves it current and active.
    template <class S>
    void SetState() {
        SwitchTo(node().GetComponentInChildren<S>());
    }
    StatesBase* State() const { return currentState.Get(); }
    StatesBase* GetCurrentState() const { return State(); }
    template <class S>
    bool IsIn() const {
        return dynamic_cast<S*>(State()) != nullptr;
    }

    void Awake() override { isGameActive = false; }
    void Start() override;
    void Update() override;

  private:
    void SwitchTo(StatesBase* next);
    void OnBackKey();
    bool CloseOverlayMenus();

    engine::Ref<StatesBase> currentState;
};

}  // namespace zorvane
