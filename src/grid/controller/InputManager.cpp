/*
 * Reads keys and touches once per frame and turns them into sideways moves and changes of the fall
 * interval. Update waits out a start delay, then runs the keyboard and each touch through the tap
 * or the swipe rules, depending on the input mode. Both kinds of input share `keyTimer`, which
 * paces repeated moves, while `touchComplete` keeps a hold that has already acted from acting
 * again on release.
 */
#include "src/grid/controller/InputManager.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/settings/SettingsMenu.h"

#include <cmath>

namespace zorvane {

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::Vector2;

namespace {

float W() {
    return static_cast<float>(engine::Screen::width);
}

float H() {
    return static_cast<float>(engine::Screen::height);
}

// A screen point with the origin at the bottom left, as the zones are laid out.
Vector2 FromBottom(Vector2 yDown) {
    return {yDown.x, H() - yDown.y};
}

// Gives the zero vector for points that practically coincide, which avoids dividing by zero; Swipe
// takes that as no direction.
Vector2 Unit(Vector2 from, Vector2 to) {
    const Vector2 d{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    return length < 0.00001f ? Vector2{} : Vector2{d.x / length, d.y / length};
}

// Without an event system, no point counts as being over the interface.
bool OverInterface() {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverUi();
}

}  // namespace

float InputManager::GetKeyTimeLimit() {
    return engine::Prefs::GetFloat("keyTimeLimit", DEFAULT_KEY_TIME_LIMIT);
}

void InputManager::SetKeyTimeLimit(float seconds) {
    engine::Prefs::SetFloat("keyTimeLimit", seconds);
}

GridPosition InputManager::InputPositionToGridPosition(Vector2 screenPoint) const {
    if (view && blockParent) {
        const engine::Vector3 world = view->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
        const engine::Vector3 local = blockParent->InverseTransformPoint(world);
        // Cell c is centred on x = 2c + 0.5 and row r on y = 2r, each 2 units wide.
        return {static_cast<int>(std::floor((local.x + 0.5f) / 2)),
                static_cast<int>(std::floor((local.y + 1) / 2))};
    }
    // Without a camera, the phone's fixed 9:16 layout.
    const float side = H() / 1920 * 175;
    // On a 1080 x 1920 screen the cell side is 175, the left margin 99.84 and the bottom margin
    // 40, so a point 300 from the left and 400 from the bottom gives floor(1.14) = 1 and
    // floor(2.06) = 2. A wider screen adds half of its extra width to the left margin.
    const float xMargin = H() * 0.052f + (W() - H() * 0.5625f) / 2;
    const float yMargin = H() / 1920 * 40;
    const Vector2 p = FromBottom(screenPoint);
    return {static_cast<int>(std::floor((p.x - xMargin) / side)),
            static_cast<int>(std::floor((p.y - yMargin) / side))};
}

// The test for column >= 0 matters: a point left of the grid can map to column -1, which would
// otherwise match "no falling block".
bool InputManager::IsInFallingBlockColumn(Vector2 screenPoint) const {
    const int column = blockGridController ? blockGridController->GetColumnOfControlledBlock() : -1;
    return column >= 0 && InputPositionToGridPosition(screenPoint).x == column;
}

// The delay counts only while a round is running. Once the timer has passed the limit this branch
// is not entered again, so it sets `isActive` just once.
void InputManager::Update() {
    if (BlockGridController::isRunning && initActiveTimer <= initActiveTimeLimit) {
        initActiveTimer += engine::Time::deltaTime;
        if (initActiveTimer > initActiveTimeLimit) {
            isActive = true;
        }
    }
    if (!isActive || !blockGridController || BlockGridController::IsQuizOpen()) {
        return;
    }
    Keyboard();
    Touches();
}

void InputManager::SetFast(bool fast) {
    if (!BlockGridController::current) {
        return;
    }
    BlockGridController& round = *BlockGridController::current;
    // Going back to normal reads the interval from the round at that moment, so a changed normal
    // speed takes effect here.
    round.SetTransitionInterval(fast ? BlockGridController::fastTransitionInterval
                                     : round.Value().normalTransitionInterval);
}

void InputManager::Move(int xAmount) {
    blockGridController->MoveControlledBlock(xAmount);
}

void InputManager::RepeatedMove(int xAmount) {
    if (keyTimer <= 0 || keyTimer > keyRepeatTime) {
        keyTimer = 0;
        Move(xAmount);
        touchComplete = true;
    }
}

void InputManager::Keyboard() {
    if (!blockGridController->ControlledBlock()) {
        return;
    }
    // A fresh press resets the timer, so it moves at once even if an earlier one left time on it.
    if (Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::Right)) {
        keyTimer = 0;
    }
    if (Input::GetKey(Key::Left) || Input::GetKey(Key::Right)) {
        // Left wins while both keys are held.
        RepeatedMove(Input::GetKey(Key::Left) ? -1 : 1);
        keyTimer += engine::Time::deltaTime;
    } else if (Input::GetKeyDown(Key::Down) || Input::GetKeyDown(Key::Space)) {
        SetFast(true);
    } else if (Input::GetKeyUp(Key::Down) || Input::GetKeyUp(Key::Space)) {
        SetFast(false);
    }
}

void InputManager::Touches() {
    const bool swipes = SettingsMenu::GetInputMode() == 1;
    for (const engine::Touch& touch : Input::touches()) {
        // Only the start of a touch is tested, so a finger that later slides onto the interface
        // keeps steering.
        if (touch.phase == TouchPhase::Began && OverInterface()) {
            ignoredFinger = touch.fingerId;
        }
        if (touch.fingerId == ignoredFinger) {
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                ignoredFinger = -1;
            }
            continue;
        }
        // Began only resets the shared touch state and the speed; moves come from the later
        // phases.
        if (touch.phase == TouchPhase::Began) {
            touchComplete = false;
            SetFast(false);
            buttonDownPhaseStart = engine::Time::time;
            keyTimer = 0;
            continue;
        }
        swipes ? Swipe(touch) : Tap(touch);
    }
}

// The zones are judged by where the touch started, not by where the finger is now. Holding in the
// falling block's column or the bottom middle drops it; holding elsewhere below 72% of the height
// moves it to that side.
void InputManager::Tap(const engine::Touch& touch) {
    const Vector2 start = FromBottom(touch.startPosition);
    const bool inColumn = IsInFallingBlockColumn(touch.startPosition);
    if (touch.phase == TouchPhase::Stationary) {
        const bool dropZone =
            start.y < 0.25f * H() && ((start.x > W() / 3 && start.x < 2 * W() / 3) || inColumn);
        if (dropZone || (start.y < 0.72f * H() && inColumn)) {
            SetFast(true);
            keyTimer = 0;
            touchComplete = true;
        } else if (start.y < 0.72f * H()) {
            RepeatedMove(start.x <= 0.5f * W() ? -1 : 1);
        } else {
            keyTimer = 0;
        }
        keyTimer += engine::Time::deltaTime;
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        // A short tap that no hold has handled. Only the outer quarters count: at a width of 1080,
        // up to 270 moves left, from 810 moves right, and the middle does nothing.
        if (!touchComplete && !inColumn && start.y < 0.72f * H()) {
            if (start.x <= 0.25f * W()) {
                Move(-1);
            } else if (start.x >= 0.75f * W()) {
                Move(1);
            }
        }
        keyTimer = 0;
        SetFast(false);
    }
}

// Works on the unit vector from start to current point, with y pointing up, so only the direction
// matters and not the length.
void InputManager::Swipe(const engine::Touch& touch) {
    const Vector2 swipe = Unit(FromBottom(touch.startPosition), FromBottom(touch.position));
    if (touch.phase == TouchPhase::Moved) {
        // Downwards and within 30 degrees of vertical, since the sine of 30 degrees is 0.5.
        if (swipe.x > -0.5f && swipe.x < 0.5f && swipe.y < 0) {
            SetFast(true);
        }
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        SetFast(false);
        // Within 30 degrees of horizontal and held longer than 0.1 seconds. A swipe of (60, -20)
        // becomes about (0.95, -0.32) and moves right; the test on x rules out the zero vector,
        // which would pass the two tests on y.
        if (engine::Time::time - buttonDownPhaseStart > tapInterval && swipe.y > -0.5f &&
            swipe.y < 0.5f && swipe.x != 0) {
            Move(swipe.x < 0 ? -1 : 1);
        }
    }
}

}  // namespace zorvane
