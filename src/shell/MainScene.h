#pragma once

namespace engine {
class Scene;
}

namespace zorvane {

// The start scene: one frame of the title's background while the main scene loads.
void BuildStartScene(engine::Scene& scene);
// The main scene: the managers object with the game states, the camera, the background picture
// and the grid, and the user-interface canvas with the menu, the in-game display and the pop-ups.
void BuildMainScene(engine::Scene& scene);

}  // namespace zorvane
