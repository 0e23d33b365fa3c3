#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace zorvane {

// A tab button's face: flat and darker while its tab is the current one, raised on its shadow
// otherwise.
class TabButtonController : public engine::Behaviour {
  public:
    engine::Color inactiveColor{1, 0.9372549f, 0.972549f, 1};
    engine::Color activeColor{0.9f, 0.8435294f, 0.8752941f, 1};
    engine::Ref<engine::Node> shadow;

    void Update() override;
};

}  // namespace zorvane
