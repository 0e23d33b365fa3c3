#pragma once

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "src/dormant/tumblor/GridKanjiController.h"
#include "src/dormant/tumblor/GridManager.h"
#include "src/dormant/tumblor/PlayerInputManager.h"
#include "src/dormant/tumblor/TumblorHost.h"
#include "src/dormant/tumblor/TumblorShape.h"

namespace zvtest {

// The older engine's managers on one node and a block holder in a scene, with a host that
// counts what the engine asks of the game (sounds, points, spawns, game over). Tests and the
// benchmark share it.
class RecordingTumblorHost : public zorvane::TumblorHost {
  public:
    // Adds the managers and the holder to the scene being built, and installs itself.
    void BuildInto(engine::Scene& scene) {
        engine::Node& managers = scene.CreateNode("Managers");
        grid = &managers.AddComponent<zorvane::GridManager>();
        kanjiGrid = &managers.AddComponent<zorvane::GridKanjiController>();
        input = &managers.AddComponent<zorvane::PlayerInputManager>();
        holder = &scene.CreateNode("BlockHolder");
        Install(this);
    }

    engine::Node* BlockHolder() override { return holder; }
    zorvane::TumblorShape* CurrentShape() override { return current.Get(); }
    void SetCurrentShape(zorvane::TumblorShape* shape) override { current = shape; }
    zorvane::GridManager* Grid() override { return grid; }
    zorvane::GridKanjiController* KanjiGrid() override { return kanjiGrid; }
    zorvane::PlayerInputManager* Input() override { return input; }
    void PlayDropSound() override { ++drops; }
    void PlayLineClearSound() override { ++lineClears; }
    void OnScore(int points) override { score += points; }
    std::optional<engine::Color> RandomThemeColor() override { return engine::Color{0, 0, 1}; }
    engine::Color GramColor(int count) override { return {0, static_cast<float>(count), 0}; }
    void GameOver() override { ++gameOvers; }
    void Spawn() override { ++spawns; }

    zorvane::GridManager* grid = nullptr;
    zorvane::GridKanjiController* kanjiGrid = nullptr;
    zorvane::PlayerInputManager* input = nullptr;
    engine::Node* holder = nullptr;
    engine::Ref<zorvane::TumblorShape> current;
    int drops = 0, lineClears = 0, score = 0, spawns = 0, gameOvers = 0;
};

}  // namespace zvtest
