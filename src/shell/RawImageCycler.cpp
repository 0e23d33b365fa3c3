#include "src/shell/RawImageCycler.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace zorvane {

void RawImageCycler::Awake() {
    rawImage = node().GetComponent<engine::Image>();
}

void RawImageCycler::Update() {
    if (cycles < cyclesBeforePause) {
        if (timer >= timeLimit) {
            ShowNext();
            timer = 0;
        }
    } else if (timer >= pauseTimeLimit) {
        // The timer runs on, so the next frame shows the next texture at once.
        cycles = 0;
    }
    timer += engine::Time::unscaledDeltaTime;
}

void RawImageCycler::ShowNext() {
    if (textures.empty()) {
        return;
    }
    if (index == static_cast<int>(textures.size()) - 1) {
        ++cycles;
    }
    index = (index + 1) % static_cast<int>(textures.size());
    if (rawImage) {
        rawImage->texture = textures[index];
    }
}

}  // namespace zorvane
