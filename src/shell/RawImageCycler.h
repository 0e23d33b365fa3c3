#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texture.h"

#include <vector>

namespace zorvane {

// A picture that shows its textures in turn, in real time: `cyclesBeforePause` whole passes,
// then it holds until `pauseTimeLimit` has passed since the last change.
class RawImageCycler : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> rawImage;
    std::vector<engine::TextureRef> textures;
    int index = 0;
    float timer = 0;
    float timeLimit = 0.5f;
    int cycles = 0;
    int cyclesBeforePause = 2;
    float pauseTimeLimit = 5;

    void Awake() override;
    void Update() override;

  private:
    void ShowNext();
};

}  // namespace zorvane
