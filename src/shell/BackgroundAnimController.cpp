/*
 * Blends the streaks' two start colours over time and builds the particle system that shows them.
 * Awake picks a random starting colour and fills the screen; afterwards each Update runs SetColor,
 * which advances the timer and steps both table indices when an epoch ends.
 */
#include "src/shell/BackgroundAnimController.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/TemplateRegistry.h"

#include <algorithm>

namespace zorvane {

void BackgroundAnimController::Awake() {
    index = engine::Random::Decoration().Range(0, COLORS);
    // Done before the simulation below, so the particles it emits find the start colours already
    // blended.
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
    // The share of the epoch that has passed: 15 s into 60 gives 0.25, a quarter of the way to the
    // next colour.
    const float t = std::clamp(timer / epochTime, 0.0f, 1.0f);
    auto blend = [&](const std::array<engine::Color, COLORS>& table) {
        engine::Color c = engine::Color::Lerp(table[index], table[nextIndex], t);
        // The controller's alpha replaces the one from the tables.
        c.a = alpha;
        return c;
    };
    if (streaks) {
        streaks->main().startColor = {blend(firstColor), blend(secondColor), true};
    }
    timer += engine::Time::deltaTime;
}

const engine::Template<BackgroundAnimController> BackgroundStreaksTemplate =
    [](engine::Node& parent) -> BackgroundAnimController& {
    engine::Node& node = parent.CreateChild("BackgroundStreaks");
    engine::ParticleSystem& streaks = node.AddComponent<engine::ParticleSystem>();
    // The controller starts the system itself in Awake, once the colours are set.
    streaks.playOnAwake = false;
    streaks.stretch = 8;
    engine::ParticleSettings& s = streaks.main();
    s.duration = 10;
    s.startLifetime = {8, 12};
    s.startSpeed = {0.15f, 0.4f};
    s.startSize = {0.1f, 0.3f};
    // With lives of 8 to 12 s, 5 a second keeps about 50 streaks alive, below the cap of 80.
    s.rateOverTime = 5;
    s.maxParticles = 80;
    s.shapeRadius = 6;
    // Faint enough already: no fade over a streak's life.
    s.fadeOut = false;
    s.directionDegrees = 0;
    s.spreadDegrees = 20;
    BackgroundAnimController& controller = node.AddComponent<BackgroundAnimController>();
    controller.streaks = streaks;
    return controller;
};

namespace {
const bool registered =
    engine::TemplateRegistry::Register("background streaks", BackgroundStreaksTemplate);
}  // namespace

}  // namespace zorvane
