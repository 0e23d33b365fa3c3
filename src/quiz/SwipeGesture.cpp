/*
 * Turns pointer swipes and arrow keys into four static direction events. Each frame Update reads
 * the pointer first and then the keys; both paths end in Raise, which picks the event through
 * EventOf. The active flag and the events belong to the class, while the classifier and the key
 * timer belong to the instance.
 */
#include "src/quiz/SwipeGesture.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"

#include <array>
#include <utility>

namespace zorvane {

namespace {

const bool registered =
    engine::ClassState::Register("SwipeGesture", &SwipeGesture::ResetClassState);

using Key = engine::Key;

constexpr std::array<std::pair<Key, SwipeGesture::Direction>, 4> ARROWS{{
    {Key::Left, SwipeGesture::Direction::LEFT},
    {Key::Right, SwipeGesture::Direction::RIGHT},
    {Key::Down, SwipeGesture::Direction::DOWN},
    {Key::Up, SwipeGesture::Direction::UP},
}};

}  // namespace

// Listeners and the flag are static and outlive any one component, so they have to be cleared
// explicitly.
void SwipeGesture::ResetClassState() {
    isActive = false;
    OnMoveRight.Clear();
    OnMoveDown.Clear();
    OnMoveLeft.Clear();
    OnMoveUp.Clear();
}

engine::Event<>& SwipeGesture::EventOf(Direction dir) {
    switch (dir) {
        case Direction::RIGHT:
            return OnMoveRight;
        case Direction::DOWN:
            return OnMoveDown;
        case Direction::LEFT:
            return OnMoveLeft;
        default:
            return OnMoveUp;
    }
}

void SwipeGesture::Start() {
    const engine::Camera* camera = engine::Camera::main();
    // Only an orthographic camera maps a screen point to the same world x and y at any depth,
    // which the swipe measurement relies on.
    if (!camera || !camera->orthographic) {
        LOG_ERROR(SwipeGesture, "This script must be used on an orthographic camera");
        SetEnabled(false);
    }
}

void SwipeGesture::Update() {
    PointerInput();
    KeyboardInput();
}

void SwipeGesture::PointerInput() {
    const bool down = engine::Input::GetMouseButtonDown(0);
    const bool up = engine::Input::GetMouseButtonUp(0);
    if (!down && !up) {
        return;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        return;
    }
    const engine::Vector2 screen = engine::Input::mousePosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const SwipeClassifier::Point point{world.x, world.y};
    // Press comes before release, so a click that starts and ends within one frame still reaches
    // the classifier in order.
    if (down) {
        classifier.Press(point, isActive);
    }
    if (up) {
        for (Direction dir : classifier.Release(point, isActive)) {
            Raise(dir);
        }
    }
}

void SwipeGesture::KeyboardInput() {
    if (!isActive) {
        return;
    }
    // A fresh press zeroes the timer, so it raises its event at once instead of waiting out an
    // earlier key's delay.
    for (const auto& [key, dir] : ARROWS) {
        if (engine::Input::GetKeyDown(key)) {
            keyTimer = 0;
        }
    }
    // A key pressed and let go within one frame counts as held in it.
    for (const auto& [key, dir] : ARROWS) {
        if (!engine::Input::GetKey(key) && !engine::Input::GetKeyDown(key)) {
            continue;
        }
        // With frames of 0.1 s, the first raises and leaves the timer at 0.1, the next two only
        // bring it to 0.3, and the fourth finds it above 0.25 and raises again.
        if (keyTimer > keyTimeLimit) {
            keyTimer = 0;
        } else if (keyTimer > 0) {
            keyTimer += engine::Time::deltaTime;
            return;
        }
        Raise(dir);
        keyTimer += engine::Time::deltaTime;
        // One direction per frame: with several arrows held, the first in ARROWS order is used.
        return;
    }
}

}  // namespace zorvane
