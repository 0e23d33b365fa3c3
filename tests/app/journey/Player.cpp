/*
 * Turns the steps of a scripted player into X input and waits for the game to answer. Looks and
 * layout queries go through GameThread::Call to the main thread, while clicks, keys and pictures
 * go through the XSession, so the game receives them as outside input. Waiting is a loop of fresh
 * Looks, timed by the game's own clock; a step that runs out of time throws StepFailed. A game
 * that no longer runs posted calls ends a wait through the exception of GameThread::Call instead.
 */
#include "tests/app/journey/Player.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "tests/app/journey/GameThread.h"

#include <fmt/format.h>

#include <utility>

namespace zvtest {

namespace {

// An unlisted key throws while the command's argument is still being worked out, so no key event
// has been sent by then.
const char* KeyName(engine::Key key) {
    switch (key) {
        case engine::Key::Left:
            return "Left";
        case engine::Key::Right:
            return "Right";
        case engine::Key::Down:
            return "Down";
        case engine::Key::Escape:
            return "Escape";
        default:
            throw StepFailed("no xdotool name for this key");
    }
}

}  // namespace

// A node as a player would find it: where, and what keeps a tap from reaching it.
struct Player::Target {
    engine::Rect rect;       // screen pixels, y down
    engine::Vector2 screen;  // Screen::width and height
    std::string problem;     // empty when a tap reaches it
};

Player::Player(XSession& window, std::filesystem::path shots, int firstShot)
    : window(window), shots(std::move(shots)), shot(firstShot) {}

Look Player::See() const {
    return GameThread::Call(Look::Now);
}

// The condition is tested before the clock, so one that already holds returns at once, even with a
// limit of zero.
Look Player::Await(const Until& done, double seconds, const std::string& what) {
    Look look = See();
    const double end = look.seconds + seconds;
    while (!done(look)) {
        if (look.seconds > end) {
            throw StepFailed(fmt::format("{} did not come within {} s (state {}, pop-up '{}')",
                                         what, seconds, look.state, look.popUp));
        }
        look = See();
    }
    return look;
}

Player::Target Player::Where(const std::string& path) const {
    // The path is captured by copy because the posted call can outlive this one: when
    // GameThread::Call gives up waiting, the work is still queued, and a reference would then
    // dangle.
    return GameThread::Call([path] {
        Target target;
        target.screen = {static_cast<float>(engine::Screen::width),
                         static_cast<float>(engine::Screen::height)};
        engine::Scene& scene = *engine::Scene::Current();
        engine::Node* node = scene.RootParent().Find(path);
        auto* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !node->ActiveInHierarchy()) {
            target.problem = "not shown";
            return target;
        }
        target.rect = rect->ScreenRect();
        if (auto* selectable = node->GetComponent<engine::Selectable>();
            selectable && !selectable->IsInteractable()) {
            target.problem = "not interactable";
            return target;
        }
        engine::Graphic* top = engine::Raycaster::Raycast(scene, target.rect.Center());
        // A hit on a node below the target, such as the label of a button, also counts as reaching
        // it.
        if (!top || !top->node().IsChildOf(*node)) {
            target.problem = "covered by " + (top ? top->node().name : std::string("nothing"));
        }
        return target;
    });
}

void Player::Tap(const std::string& path) {
    Target target = Where(path);
    // No real position is expected to match this, so the loop reads the target a second time. A
    // button first seen at x 100 is tapped only after another reading also gives 100.
    engine::Rect last{-1, -1, 0, 0};
    const double end = See().seconds + ANSWER_SECONDS;
    // Still for one frame: a sliding button is tapped where it stops.
    while (!target.problem.empty() || target.rect.x != last.x || target.rect.y != last.y) {
        if (See().seconds > end) {
            throw StepFailed(fmt::format("cannot tap {}: {}", path,
                                         target.problem.empty() ? "it moves" : target.problem));
        }
        last = target.rect;
        target = Where(path);
    }
    const engine::Vector2 size = window.Size();
    const engine::Vector2 centre = target.rect.Center();
    // The layout is in Screen units and the click in window pixels, so each axis is scaled by
    // itself. With a Screen 540 wide in a window 1080 wide, a centre at x 270 is clicked at 540.
    window.Click({centre.x * size.x / target.screen.x, centre.y * size.y / target.screen.y});
}

void Player::WaitForKey(engine::Key key, bool down) {
    const double end = See().seconds + ANSWER_SECONDS;
    while (GameThread::Call([key] { return engine::Input::GetKey(key); }) != down) {
        if (See().seconds > end) {
            throw StepFailed(
                fmt::format("the game did not see {} {}", KeyName(key), down ? "down" : "up"));
        }
    }
}

// Waiting for the release as well keeps two presses of one key apart: without it the game might
// see a single long press.
void Player::Press(engine::Key key) {
    window.KeyDown(KeyName(key));
    WaitForKey(key, true);
    window.KeyUp(KeyName(key));
    WaitForKey(key, false);
}

// Waiting here would ask a game that is shutting down, and GameThread::Call would block until its
// limit and then throw.
void Player::PressToQuit() {
    window.KeyDown(KeyName(engine::Key::Escape));
    window.KeyUp(KeyName(engine::Key::Escape));
}

Look Player::Hold(engine::Key key, const Until& done, const std::string& what) {
    window.KeyDown(KeyName(key));
    Look look = See();
    // The game time of the last progress; each change of grid or score moves it on, and a change
    // of card does so only while the round waits for cards.
    double changed = look.seconds;
    for (Look last = look; !done(look); last = look, look = See()) {
        if (look.gridChanges != last.gridChanges || look.score != last.score ||
            (look.waitsForCard && look.card != last.card)) {
            // With the last progress at 10 s, a look after 13 s fails, or after 14 s while a card
            // is awaited.
            changed = look.seconds;
        } else if (const double limit = look.waitsForCard ? CARD_SECONDS : ANSWER_SECONDS;
                   look.seconds - changed > limit) {
            // Described before watching on, so the message tells where the round stood and not
            // where it got to later.
            const std::string stood = look.Describe();
            const double still = look.seconds;
            // The key stays down here, so that a round that is merely slow can still go on and the
            // message can say after how long.
            while (look.gridChanges == last.gridChanges && look.score == last.score &&
                   look.seconds - still < LATE_SECONDS) {
                look = See();
            }
            // Released before throwing, or the key would stay pressed for whatever runs next.
            window.KeyUp(KeyName(key));
            throw StepFailed(fmt::format(
                "{}: the round stood still for {} s with {} held ({}); it moved again {}", what,
                limit, KeyName(key), stood,
                look.seconds - still < LATE_SECONDS
                    ? fmt::format("{:.1f} s later", look.seconds - still)
                    : fmt::format("not within {} s more", LATE_SECONDS)));
        }
    }
    window.KeyUp(KeyName(key));
    WaitForKey(key, false);
    return look;
}

void Player::Shot(const std::string& name) {
    Look look = See();
    const double end = look.seconds + SETTLE_SECONDS;
    // A tween that never ends only delays the picture until the limit; it does not fail the step.
    while (look.tweening && look.seconds < end) {
        look = See();
    }
    // From a settled look at frame 100 this waits for frame 102, so that the window has had frames
    // to show the settled state.
    for (const int drawn = look.frame + 2; look.frame < drawn;) {
        look = See();
    }
    ShotNow(name);
}

void Player::ShotNow(const std::string& name) {
    // The counter goes up first: a player started with firstShot 0 writes 01, and one started with
    // the earlier count carries the numbering on.
    window.Shot(shots / fmt::format("{:02}-{}.png", ++shot, name));
}

}  // namespace zvtest
