#include "src/shell/BackgroundAnimController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace zorvane {

void BackgroundAnimController::Awake() {
    index = engine::Random::Decoration().Range(0, COLORS);
    SetColor();
    if (streaks) {
        // Playing from here on, with one whole cycle already run, so the screen starts filled.
        streaks->Clear();
        streaks->Play();
        streaks->Simulate(streaks->main().duration);
    }
}

void BackgroundAnimController::SetColor() {
    if (timer > epochTime) {
        timer = 0;
        index = (index + 1) % COLORS;
        nextIndex = (nextIndex + 1) % COLORS;
    }
    const float t = std::clamp(timer / epochTime, 0.0f, 1.0f);
    auto blend = [&](const std::array<engine::Color, COLORS>& table) {
        engine::Color c = engine::Color::Lerp(table[index], table[nextIndex], t);
        c.a = alpha;
        return c;
    };
    if (streaks) {
        streaks->main().startColor = {blend(firstColor), blend(secondColor), true};
    }
    timer += engine::Time::deltaTime;
}

}  // namespace zorvane
