#pragma once

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Node.h"
#include "src/dormant/tumblor/GridKanjiController.h"
#include "src/dormant/tumblor/GridManager.h"
#include "src/dormant/tumblor/PlayerInputManager.h"
#include "src/dormant/tumblor/ShapeSpawner.h"
#include "src/dormant/tumblor/TumblorHost.h"
#include "src/dormant/tumblor/TumblorShape.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace zvtest {

// The engine's managers on one node and a block holder, on the headless runner over the real
// tables, with a host
// that counts what the engine asks of the game (sounds, points, spawns, game over).
class TumblorScene : public ::testing::Test, public zorvane::TumblorHost {
  protected:
    void SetUp() override {
        runner.Build([this](engine::Scene& scene) {
            engine::Node& managers = scene.CreateNode("Managers");
            grid = &managers.AddComponent<zorvane::GridManager>();
            kanjiGrid = &managers.AddComponent<zorvane::GridKanjiController>();
            input = &managers.AddComponent<zorvane::PlayerInputManager>();
            holder = &scene.CreateNode("BlockHolder");
        });
        Install(this);
    }
    void TearDown() override { runner.Shutdown(); }

    // A root of "Block" children at these cells (and a pivot), as the demo's shapes are.
    engine::Node& Wall(const std::vector<zorvane::GridManager::Cell>& cells) {
        engine::Node& root = holder->CreateChild("Wall");
        for (const auto& cell : cells) {
            engine::Node& block = root.CreateChild("Block");
            block.tag = "Block";
            block.localPosition = {static_cast<float>(cell.x), static_cast<float>(cell.y), 0};
        }
        root.CreateChild("Pivot");
        grid->UpdateGrid(root);
        return root;
    }
    zorvane::TumblorShape& Shape(zorvane::TumblorShape::ShapeType type, engine::Vector3 at) {
        zorvane::TumblorShape& shape = zorvane::ShapeSpawner::Build(*holder, type, at);
        current = &shape;
        return shape;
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

    // The real kanji and word tables, for the blocks' kanji, merges and words.
    zorvane::LanguageModelScene model{zorvane::LanguageModelScene::Words::Loaded};
    engine::HeadlessRunner runner;
    zorvane::GridManager* grid = nullptr;
    zorvane::GridKanjiController* kanjiGrid = nullptr;
    zorvane::PlayerInputManager* input = nullptr;
    engine::Node* holder = nullptr;
    engine::Ref<zorvane::TumblorShape> current;
    int drops = 0, lineClears = 0, score = 0, spawns = 0, gameOvers = 0;
};

}  // namespace zvtest
