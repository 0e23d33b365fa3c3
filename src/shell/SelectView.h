#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

#include <vector>

namespace zorvane {

// A group of mutually exclusive toggles over one stored choice: every enabling turns on the
// toggle of the stored choice, and turning a toggle on stores its own.
class SelectView : public engine::Behaviour {
  public:
    // In value order.
    std::vector<engine::Ref<engine::Toggle>> toggles;

    void OnEnable() override { Init(); }
    virtual void Init();
    // Makes each toggle choose its value when turned on.
    void Bind();

  protected:
    // The toggle to show on; -1 leaves them all as they are.
    virtual int StoredChoice() const = 0;
    virtual void Choose(int value) = 0;
};

}  // namespace zorvane
