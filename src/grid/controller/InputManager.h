#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "src/grid/model/GridPosition.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

namespace zorvane {

class BlockGridController;

// Turns the player's input into moves of the falling block. On the desktop the arrow keys (Down
// or Space for the drop) and the tap or swipe zones on the mouse and touch screen work together;
// a press that starts on the interface does not steer. It asks the round controller for the
// moves and switches the fall interval in force between normal and fast.
class InputManager : public engine::Behaviour {
  public:
    enum class SCREEN_LOCATION { LEFT = 0, RIGHT = 1, DOWN = 2, UNKNOWN = 3 };
    static constexpr float DEFAULT_KEY_TIME_LIMIT = 0.075f;
    static constexpr float initActiveTimeLimit = 0.5f;
    static constexpr float keyRepeatTime = 0.25f;
    static constexpr float tapInterval = 0.1f;

    static float GetKeyTimeLimit();
    static void SetKeyTimeLimit(float seconds);

    void Update() override;

    // The cell under a screen point (pixels, y down); may lie outside the grid. Cells are
    // floored, so a point left of or below the grid never lands in column or row 0.
    GridPosition InputPositionToGridPosition(engine::Vector2 screenPoint) const;
    bool IsInFallingBlockColumn(engine::Vector2 screenPoint) const;

    engine::Ref<BlockGridController> blockGridController;
    // Draws the grid: screen points are mapped through it.
    engine::Ref<engine::Camera> view;
    // The frame the blocks stand in, which maps a point to its cell.
    engine::Ref<engine::Node> blockParent;
    bool isActive = false;

  private:
    void Keyboard();
    void Touches();
    void Tap(const engine::Touch& touch);
    void Swipe(const engine::Touch& touch);
    // A held side press moves at once and again each time the repeat time has gathered.
    void RepeatedMove(int xAmount);
    void Move(int xAmount);
    static void SetFast(bool fast);

    float initActiveTimer = 0;
    float keyTimer = 0;
    bool touchComplete = false;
    // The touch that began on the interface: ignored until it ends.
    int ignoredFinger = -1;
    double buttonDownPhaseStart = 0;
};

}  // namespace zorvane
