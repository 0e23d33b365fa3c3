/*
 * Counts down between accepted presses; Update can leave the timer a little below zero, which
 * TryPress takes as run out.
 */
#include "src/study/model/SearchButtonLockout.h"

namespace zorvane {

bool SearchButtonLockout::TryPress() {
    if (searchButtonLockoutTimer > 0) {
        return false;
    }
    searchButtonLockoutTimer = searchButtonLockoutTimeLimit;
    return true;
}

void SearchButtonLockout::Update(float unscaledDeltaTime) {
    if (searchButtonLockoutTimer > 0) {
        searchButtonLockoutTimer -= unscaledDeltaTime;
    }
}

}  // namespace zorvane
