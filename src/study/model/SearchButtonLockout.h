#pragma once

namespace zorvane {

// The search button's lock-out: a press counts when the last one that counted is
// searchButtonLockoutTimeLimit behind, in unscaled time, so the button also answers while the
// game's time stands still (a tutorial page).
class SearchButtonLockout {
  public:
    static constexpr float searchButtonLockoutTimeLimit = 0.5f;

    // Whether the press counts; one that counts starts the lock-out again.
    bool TryPress();
    // Each frame, with the frame's unscaled duration.
    void Update(float unscaledDeltaTime);

    float searchButtonLockoutTimer = 0;
};

}  // namespace zorvane
