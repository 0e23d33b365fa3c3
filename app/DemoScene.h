#pragma once

namespace engine {
class Scene;
}

namespace zorvane {

// The toolkit demo: world tiles under the camera, a canvas with Japanese, Arabic and emoji
// text, rich text, gradients, rounded and outlined panels, a fill bar, a masked ticker and
// particles, so a person can see the drawing layer work (`zorvane --demo`).
void BuildDemoScene(engine::Scene& scene);

}  // namespace zorvane
