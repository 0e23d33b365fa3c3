#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Scene;
}

namespace zorvane {

// The older falling-shape engine played in the main scene (`zorvane --dormant-demo`): the live
// grid and tutorial stand aside, the camera looks at the 10 × 20 well, and each spawn of the
// play state alternates between clearing full rows and dropping the next shape, so shapes fall,
// turn, shift, merge their kanji, clear rows and end the game through the live states.
class DormantDemo : public engine::Behaviour {
  public:
    static constexpr float CAMERA_X = 4.5f;
    static constexpr float CAMERA_Y = 10.2f;

    void Start() override;
    // One step of the spawn hook: row clearing after a shape settled, else the next shape.
    void NextStep();

  private:
    bool rowsChecked = false;
};

// The main scene with the demo in it.
void BuildDormantDemoScene(engine::Scene& scene);

}  // namespace zorvane
