#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace zorvane {

class ShapeMovementController;

// Keys, mouse and touch for the falling shape: A or up turns one way and D the other, the side
// arrows shift it (and bring back the normal interval), down or a downward swipe drops it fast;
// a tap turns it by the half of the screen it began in, a sideways swipe shifts it. Gated by
// isActive, which the fast drop clears.
class PlayerInputManager : public engine::Behaviour {
  public:
    // What a released press does.
    enum class Release { None, TurnCw, TurnCcw, Left, Right, Drop };

    bool isActive = false;
    float tapInterval = 0.2f;

    void Update() override;
    void KeyboardInput();
    void TouchInput();

    // A press held at most tapInterval is a tap; otherwise the swipe's normalised direction
    // decides, within ±0.5 of an axis.
    static Release ReleaseOf(engine::Vector2 start, engine::Vector2 end, double held,
                             float tapInterval, int screenWidth);

  private:
    ShapeMovementController* Mover() const;
    void Released(engine::Vector2 position);

    engine::Vector2 startPressPosition;
    engine::Vector2 endPressPosition;
    engine::Vector2 currentSwipe;
    double buttonDownPhaseStart = 0;
};

}  // namespace zorvane
