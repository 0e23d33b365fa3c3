#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace zorvane {

// The down-tap guide's mock block: it steps through its positions in real time (the game is
// paused while the page is up), with one empty step after the last, as a block would fall.
class DownAnimationView : public engine::Behaviour {
  public:
    engine::Ref<engine::RectTransform> downMockBlock;
    std::vector<engine::Vector2> locations;
    float intervalFactor = 7;
    float currentTransitionInterval = 0.8f;
    float transitionTime = 0;
    int counter = 0;
    double lastTime = 0;

    void OnEnable() override;
    void Update() override;
    // As fast as a held drop.
    void IncreaseSpeed();
};

}  // namespace zorvane
