#pragma once

namespace engine {
class Scene;
}

namespace zorvane {

// The toolkit demo: a tab group over the widgets (button, toggles in a group, slider, input
// field, a fading canvas group), a recycling list of 2,200 rows and the drawing layer's texts
// (Japanese, Arabic, emoji, rich text, a mask), above world tiles and particles, all working
// with the mouse (`zorvane --demo`).
void BuildDemoScene(engine::Scene& scene);

}  // namespace zorvane
