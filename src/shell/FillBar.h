#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace zorvane {

// A progress bar with its percentage; the slider never shows less than a sliver.
class FillBar : public engine::Behaviour {
  public:
    static constexpr float MIN_SHOWN = 0.075f;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> displayText;

    float CurrentValue() const { return currentValue; }
    // The value 0..1: the slider at least MIN_SHOWN, the text as "12.34%".
    void SetCurrentValue(float value);

    void Start() override { SetCurrentValue(0); }

  private:
    float currentValue = 0;
};

}  // namespace zorvane
