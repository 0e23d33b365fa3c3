#pragma once

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "src/grid/view/BlockPointsView.h"
#include "src/grid/view/ComboView.h"
#include "tests/src/shell/ShellFixture.h"

#include <string_view>
#include <vector>

namespace zvtest {

// The points and combo views alone on one node, stepped at 1/50 s so that label spacing is
// never a matter of rounding.
class FeedbackScene : public ShellFixture {
  protected:
    FeedbackScene() : ShellFixture({.step = 0.02, .seed = 7}) {}
    void SetUp() override {
        ShellFixture::SetUp();
        runner.Build([this](engine::Scene& scene) {
            feedback = &scene.CreateNode("Feedback");
            feedback->AddComponent<zorvane::BlockPointsView>();
            feedback->AddComponent<zorvane::ComboView>();
        });
    }
    std::vector<engine::Node*> Children(std::string_view name) const {
        std::vector<engine::Node*> found;
        for (size_t i = 0; i < feedback->childCount(); ++i) {
            engine::Node& child = feedback->GetChild(i);
            if (child.name == name && !child.IsDestroyRequested()) {
                found.push_back(&child);
            }
        }
        return found;
    }
    engine::Node* feedback = nullptr;
};

}  // namespace zvtest
