#pragma once

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Node.h"
#include "src/dormant/tumblor/GridKanjiController.h"
#include "src/dormant/tumblor/GridManager.h"
#include "src/dormant/tumblor/PlayerInputManager.h"
#include "src/dormant/tumblor/ShapeSpawner.h"
#include "src/dormant/tumblor/TumblorHost.h"
#include "src/dormant/tumblor/TumblorShape.h"
#include "tests/src/dormant/tumblor/RecordingTumblorHost.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace zvtest {

// The older engine on the headless runner over the real tables, with a recording host.
class TumblorScene : public ::testing::Test, public RecordingTumblorHost {
  protected:
    void SetUp() override {
        runner.Build([this](engine::Scene& scene) { BuildInto(scene); });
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

    // The real kanji and word tables, for the blocks' kanji, merges and words.
    zorvane::LanguageModelScene model{zorvane::LanguageModelScene::Words::Loaded};
    engine::HeadlessRunner runner;
};

}  // namespace zvtest
