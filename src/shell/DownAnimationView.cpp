/*
 * Moves the mock block one step whenever the real time gathered in Update exceeds the interval.
 * OnEnable returns to the normal interval, ending any speed-up, and restarts the clock so that
 * time spent hidden is not counted.
 */
#include "src/shell/DownAnimationView.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "src/grid/controller/BlockGridController.h"

namespace zorvane {

void DownAnimationView::OnEnable() {
    currentTransitionInterval = BlockGridController::CurrentValue().normalTransitionInterval;
    lastTime = engine::Time::realtimeSinceStartup;
}

void DownAnimationView::Update() {
    if (transitionTime > currentTransitionInterval && !locations.empty()) {
        counter = (counter + 1) % 4;
        // With three locations, counters 0 to 2 show the block and 3 hides it; with two, both 2
        // and 3 hide it.
        const bool shown = counter != 3 && static_cast<size_t>(counter) < locations.size();
        downMockBlock->node().SetActive(shown);
        if (shown) {
            downMockBlock->SetAnchoredPosition(locations[static_cast<size_t>(counter)]);
        }
        // Any excess is dropped, so a long frame still makes only one step.
        transitionTime = 0;
    }
    const double now = engine::Time::realtimeSinceStartup;
    transitionTime += static_cast<float>(now - lastTime);
    lastTime = now;
}

void DownAnimationView::IncreaseSpeed() {
    // Divides the normal interval, not the current one, so repeated calls do not speed it up
    // further.
    currentTransitionInterval =
        BlockGridController::CurrentValue().normalTransitionInterval / intervalFactor;
}

}  // namespace zorvane
