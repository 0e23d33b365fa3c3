#pragma once

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

namespace zvtest {

// A 540×960 screen on the headless runner with one overlay canvas (canvas units are pixels,
// origin at the centre, y up; screen point (270, 480) is the canvas origin), an event system,
// and helpers to feed pointer frames in screen pixels.
class WidgetScene : public testing::Test {
  protected:
    void SetUp() override {
        canvas = &scene.CreateNode("Canvas");
        canvas->AddComponent<engine::Canvas>();
        scene.CreateNode("EventSystem").AddComponent<engine::EventSystem>();
    }

    // A child with a rect transform placed by its centre (canvas units) and size, and an image.
    engine::Node& Box(engine::Node& parent, engine::Vector2 position, engine::Vector2 size,
                      std::string name = "Box") {
        engine::Node& node = parent.CreateChild(std::move(name));
        auto& rect = engine::RectTransform::Of(node);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        node.AddComponent<engine::Image>();
        return node;
    }

    void Frame(engine::InputFrame input = {}) {
        runner.NextInput() = std::move(input);
        runner.Run(1);
    }
    void Pointer(engine::PointerPhase phase, engine::Vector2 at, int id = 0) {
        engine::InputFrame input;
        input.pointers.push_back({id, phase, at, 0});
        Frame(input);
    }
    void Tap(engine::Vector2 at) {
        Pointer(engine::PointerPhase::Down, at);
        Pointer(engine::PointerPhase::Up, at);
    }
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4) {
        Pointer(engine::PointerPhase::Down, from);
        for (int i = 1; i <= steps; ++i) {
            Pointer(engine::PointerPhase::Move,
                    engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps));
        }
        Pointer(engine::PointerPhase::Up, to);
    }

    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.scene();
    engine::Node* canvas = nullptr;
};

}  // namespace zvtest
