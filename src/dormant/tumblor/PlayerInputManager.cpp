/*
 * Turns key presses and touches into turns, sideways steps and drops of the host's current shape.
 * Update reads the keys first and then the touches; a touch is recorded from its start and acted
 * on when it ends, with ReleaseOf deciding what it meant from the positions and the time held. A
 * drop switches the shape to its fast interval and clears isActive, and this code does not set it
 * again, so input stays off until something else does.
 */
#include "src/dormant/tumblor/PlayerInputManager.h"

#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "src/dormant/tumblor/ShapeMovementController.h"
#include "src/dormant/tumblor/TumblorHost.h"
#include "src/dormant/tumblor/TumblorShape.h"

#include <cmath>

namespace zorvane {

using engine::Input;
using engine::Key;

// Looked up anew at each use, because the current shape changes. Null stands for no host, no shape
// or a shape without a controller, and callers then ignore the input.
ShapeMovementController* PlayerInputManager::Mover() const {
    TumblorHost* host = TumblorHost::Current();
    TumblorShape* shape = host ? host->CurrentShape() : nullptr;
    return shape ? shape->movementController.Get() : nullptr;
}

// The desktop has keys and a pointer at once: both are read (the mouse arrives as a touch).
void PlayerInputManager::Update() {
    if (!isActive) {
        return;
    }
    KeyboardInput();
    // Tested again because a key just read may have ended input; a touch in the same frame must
    // not move the shape after that.
    if (isActive) {
        TouchInput();
    }
}

void PlayerInputManager::KeyboardInput() {
    ShapeMovementController* mover = Mover();
    if (!mover) {
        return;
    }
    if (Input::GetKeyDown(Key::A) || Input::GetKeyDown(Key::Up)) {
        mover->RotateClockWise(false);
    } else if (Input::GetKeyDown(Key::D)) {
        mover->RotateClockWise(true);
    }
    if (Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::Right)) {
        // Left wins when both keys go down in one frame. Turning is handled apart from this, so a
        // shape can turn and step in the same frame.
        mover->MoveHorizontal(Input::GetKeyDown(Key::Left) ? engine::Vector2{-1, 0}
                                                           : engine::Vector2{1, 0});
        mover->transitionInterval = mover->normalTransitionInterval;
    } else if (Input::GetKeyDown(Key::Down) || Input::GetKeyUp(Key::Down)) {
        isActive = false;
        mover->transitionInterval = Input::GetKeyDown(Key::Down) ? mover->fastTransitionInterval
                                                                 : mover->normalTransitionInterval;
    }
}

void PlayerInputManager::TouchInput() {
    if (!Mover()) {
        return;
    }
    for (const engine::Touch& touch : Input::touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            // One start position and time serve all touches, so a second finger going down
            // replaces the first one's start.
            startPressPosition = endPressPosition = touch.position;
            buttonDownPhaseStart = engine::Time::time;
        } else if (touch.phase == engine::TouchPhase::Moved) {
            endPressPosition = touch.position;
        } else if (touch.phase == engine::TouchPhase::Ended) {
            Released(touch.position);
        }
    }
}

void PlayerInputManager::Released(engine::Vector2 position) {
    ShapeMovementController* mover = Mover();
    if (!mover) {
        return;
    }
    endPressPosition = position;
    const Release release =
        ReleaseOf(startPressPosition, position, engine::Time::time - buttonDownPhaseStart,
                  tapInterval, engine::Screen::width);
    // A release that matches no gesture comes back as None and falls through without effect.
    if (release == Release::TurnCw || release == Release::TurnCcw) {
        mover->RotateClockWise(release == Release::TurnCw);
    } else if (release == Release::Left || release == Release::Right) {
        mover->MoveHorizontal({release == Release::Left ? -1.0f : 1.0f, 0});
    } else if (release == Release::Drop) {
        isActive = false;
        mover->transitionInterval = mover->fastTransitionInterval;
    }
}

// Screen positions are y down, so a swipe down the screen has a positive y here.
PlayerInputManager::Release PlayerInputManager::ReleaseOf(engine::Vector2 start,
                                                          engine::Vector2 end, double held,
                                                          float tapInterval, int screenWidth) {
    // Time alone makes a tap, however far the finger moved, and the side of the screen where it
    // began sets the turn. At width 1080, a start at x = 540 or more turns clockwise.
    if (held <= tapInterval) {
        return start.x >= static_cast<float>(screenWidth / 2) ? Release::TurnCw : Release::TurnCcw;
    }
    const float dx = end.x - start.x;
    const float dy = start.y - end.y;  // up positive, as the rule reads it
    const float length = std::sqrt(dx * dx + dy * dy);
    // With almost no movement there is no direction, and the division below would be by zero or
    // nearly so.
    if (length <= 0.00001f) {
        return Release::None;
    }
    // Scaled to length 1, a part between -0.5 and 0.5 means within 30 degrees of the other axis.
    // From (100, 300) to (200, 340), x is about 0.93 and y about -0.37, so Right. A 45-degree
    // swipe has parts of about 0.71 and gives None, as does a swipe straight up.
    const float x = dx / length, y = dy / length;
    if (x < 0 && y > -0.5f && y < 0.5f) {
        return Release::Left;
    }
    if (x > 0 && y > -0.5f && y < 0.5f) {
        return Release::Right;
    }
    if (y < 0 && x > -0.5f && x < 0.5f) {
        return Release::Drop;
    }
    return Release::None;
}

}  // namespace zorvane
