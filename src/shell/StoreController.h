#pragma once

#include "engine/core/Behaviour.h"

#include <optional>

namespace zorvane {

// Opens the store from the menu or over a running game, on a chosen tab, and gives the
// start-up rewards once per app start: the bombs left over turned into coins and the coins of
// three days played in a row.
class StoreController : public engine::Behaviour {
  public:
    // Set when the store was opened from a running game: an outside close resumes play.
    bool wasOpenedFromGame = false;

    // Click, then the store pop-up (on the tab, when given) with the dimming panel.
    void OnClickStoreButton(std::optional<int> tabIndex = std::nullopt);
    // The same over a running game, which goes to the menu first.
    void OpenStoreFromGame(std::optional<int> tabIndex = std::nullopt);
    void SetOpenedFromGameFlag(bool b) { wasOpenedFromGame = b; }
    bool WasOpenedFromGame() const { return wasOpenedFromGame; }
    // A sale is on ("isdiscount").
    static bool GetDiscount();
    // Stores "isdiscount" and shows or hides the store button's sale sash.
    static void SetDiscount(bool isDiscount);

    void Start() override;

  private:
    void Open(std::optional<int> tabIndex);
};

}  // namespace zorvane
