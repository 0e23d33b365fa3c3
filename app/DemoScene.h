#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
class UiBuilder;
}  // namespace engine

namespace zorvane {

// The toolkit demo: a tab group over the widgets (button, toggles in a group, slider, input
// field, a fading canvas group), a recycling list of 2,200 rows and the drawing layer's texts
// (Japanese, Arabic, emoji, rich text, a mask), above world tiles and particles, all working
// with the mouse (`zorvane --demo`).
void BuildDemoScene(engine::Scene& scene);

// A further page of the demo, shown as one more tab.
struct DemoPage {
    std::string tab;
    std::function<void(engine::UiBuilder&, engine::Node&)> build;
};
// The demo with these pages after its own (the app adds the dormant modules' demos).
void BuildDemoSceneWith(engine::Scene& scene, const std::vector<DemoPage>& extraPages);

}  // namespace zorvane
