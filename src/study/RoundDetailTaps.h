#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "src/language/JapaneseLexigram.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

namespace zorvane {

class BlockGridController;
class GridInputManager;
class InputManager;

// Opens the detail pop-up on what the player taps in a running round: a block in the grid, the
// meaning callout over one, or a bonus word beside the grid. Only taps the falling-block input
// leaves unused count, so reading never steers or drops the block: in the tap scheme those in the
// band above the steering zones, in the swipe scheme any that did not move. While the picker picks
// cells the taps are its own.
class RoundDetailTaps : public engine::Behaviour {
  public:
    // Below this share of the screen height (from the bottom) a tap steers in the tap scheme.
    static constexpr float steeringHeight = 0.72f;
    // A touch that travels farther (a share of the screen height) is a swipe.
    static constexpr float tapSlop = 0.02f;

    engine::Ref<BlockGridController> round;
    engine::Ref<InputManager> input;
    engine::Ref<GridInputManager> picker;
    engine::Ref<engine::Camera> view;

    void Update() override;

    // The item under a screen point (pixels, y down): a block's kanji (its tile or its callout)
    // or a bonus word.
    JapaneseLexigram ItemAt(engine::Vector2 screenPoint) const;
    // Whether a touch that ended there moved nothing in the scheme in force.
    static bool LeavesBlockAlone(const engine::Touch& touch);

  private:
    bool TakesTaps() const;
    JapaneseLexigram BonusWordAt(engine::Vector3 world) const;

    // The touch that began on the interface: not the round's.
    int ignoredFinger = -1;
};

}  // namespace zorvane
