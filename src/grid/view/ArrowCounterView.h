#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zorvane {

// The counter of hint-marker charges left: a panel that rests off the right edge of the
// screen and slides in for a moment each time the markers show. Its rest follows the screen's
// width, so a window made wider never shows it.
class ArrowCounterView : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr float offScreen = 1.5f;  // of the screen's width
    static constexpr float shown = 0.95f;

    engine::Wired<engine::Text> arrowViewCountText{this, "arrowViewCountText"};
    engine::Wired<engine::RectTransform> arrowViewTransform{this, "arrowViewTransform"};

    static inline engine::Ref<ArrowCounterView> instance;

    static void AnimateArrowViewsLeft(int numLeft);
    static void ResetClassState();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  private:
    int slidesRunning = 0;

    // The panel's x for a fraction of the screen's width, in its parent's units.
    float PanelX(float ofWidth) const;
};

extern const engine::Template<ArrowCounterView> ArrowCounterTemplate;

}  // namespace zorvane
