#pragma once

#include "engine/ui/Input.h"
#include "tests/app/journey/Look.h"
#include "tests/app/journey/XSession.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace zvtest {

// A step of the journey that did not happen as a player would see it.
class StepFailed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The journey's player: looks at the game (read on its main thread), acts through the X window
// only, at points the game's own layout gives, and waits for what a player waits for: conditions
// on what the game shows, checked every frame, with limits in the game's own time. A step that
// does not come throws StepFailed.
class Player {
  public:
    using Until = std::function<bool(const Look&)>;

    Player(XSession& window, std::filesystem::path shots, int firstShot);

    Look See() const;
    // Until `done` holds, for at most `seconds` of the game's real time.
    Look Await(const Until& done, double seconds, const std::string& what);
    // Taps a node (a path from a root) once it is shown, interactable, still and on top at its
    // centre, as a player sees it.
    void Tap(const std::string& path);
    // Down until the game has seen it, then up.
    void Press(engine::Key key);
    // Escape where it quits the game: down and up, nothing awaited.
    void PressToQuit();
    // Held until `done` holds; the grid or the score must change every three seconds meanwhile
    // (or, while the round waits for the message card, the card every CARD_SECONDS).
    Look Hold(engine::Key key, const Until& done, const std::string& what);
    // Once nothing tweens (or after SETTLE_SECONDS), the window as "NN-name.png".
    void Shot(const std::string& name);
    // The window as it is, without asking the game (which may hang).
    void ShotNow(const std::string& name);
    int ShotsTaken() const { return shot; }

    // How long the screen may stand still while keys are pressed.
    static constexpr double ANSWER_SECONDS = 3;
    // How long one message card plays at the default easy-mode interval (2 s), its fades and
    // its history hint included: a round in easy mode waits for each.
    static constexpr double CARD_SECONDS = 4;
    // How much longer a failed step watches, to tell a slow round from one that stopped.
    static constexpr double LATE_SECONDS = 20;
    // How long a picture waits for the tweens to end.
    static constexpr double SETTLE_SECONDS = 2;

  private:
    struct Target;
    Target Where(const std::string& path) const;
    void WaitForKey(engine::Key key, bool down);

    XSession& window;
    std::filesystem::path shots;
    int shot;
};

}  // namespace zvtest
