#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

#include <functional>
#include <vector>

namespace zorvane {

// A group of mutually exclusive toggles over one stored choice: every enabling turns on the
// toggle of the stored choice, and turning a toggle on chooses its own value.
class ChoiceView : public engine::Behaviour {
  public:
    // In value order.
    std::vector<engine::Ref<engine::Toggle>> toggles;
    // The value to show on; -1 leaves the toggles as they are.
    std::function<int()> stored;
    std::function<void(int)> choose;
    // Also run at every showing (the theme re-applies the stored background switch).
    std::function<void()> shown;

    void OnEnable() override { Init(); }
    void Init();
    // Makes each toggle choose its value when turned on.
    void Bind();
};

}  // namespace zorvane
