#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "src/grid/view/TMPShadow.h"

#include <string>

namespace zorvane {

// The big floating texts over the spawn cell: "3 COMBO!" after chained merges and clears, and
// the two-line limit-break texts. Each grows to 125 % of its size, settles to 100 %, then rises
// and fades, one second in all. They all start on the same spot, so a new one takes the place
// of the one still showing.
class ComboView : public engine::Behaviour {
  public:
    static constexpr float riseDistance = 4;
    static constexpr float limitBreakBase = 70;

    // Set in the scene; copied to the class when the view is made. The parent defaults to the
    // view's own node, which stands where the grid's blocks stand; the texts' routines run on
    // this view.
    engine::Template<TMPShadow> comboObject;
    engine::Ref<engine::Node> comboParent;

    // Also keeps "biggestCombo" as the largest combo ever shown.
    static void AnimateCombo(int combo);
    static void AnimateLimitBreak(const std::string& msg);
    // The text's scale `t` seconds into its animation: 0, growing to 125 % of `base`, settling
    // at `base` by 1/2 s and staying there.
    static float ScaleAt(float t, float base);
    // 25 for a combo of 2, 50 for 3, 70 from 4 on; 0 below 2.
    static float ComboBase(int combo);
    static void ResetClassState();

    void Awake() override;

  private:
    // Starts one text with its animation; null when the scene has no view.
    static TMPShadow* StartText(const std::string& text, float base);
    static engine::Routine Animate(engine::Ref<TMPShadow> text, float base);

    static inline engine::Template<TMPShadow> staticComboObject;
    static inline engine::Ref<engine::Node> staticComboParent;
    static inline engine::Ref<ComboView> runner;
    static inline engine::Ref<TMPShadow> showing;
};

// The shadowed text with its sparkles that the view instantiates.
extern const engine::Template<TMPShadow> ComboTextTemplate;

}  // namespace zorvane
