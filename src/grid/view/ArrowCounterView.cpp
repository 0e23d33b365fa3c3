/*
 * Slides a small panel with the remaining count in from the right, holds it and slides it out
 * again. Awake publishes the view through the static instance, by which AnimateArrowViewsLeft
 * reaches it; the template builds the panel and wires both fields. The panel's x has two writers:
 * LateUpdate while slidesRunning is zero, and the tweens otherwise.
 */
#include "src/grid/view/ArrowCounterView.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformTweens.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"
#include "src/shell/ShellLooks.h"

namespace zorvane {

namespace {

const bool resetRegistered =
    engine::ClassState::Register("ArrowCounterView", &ArrowCounterView::ResetClassState);

constexpr float SLIDE_IN = 0.25f;
constexpr float STAY = 0.75f;
constexpr float SLIDE_OUT = 0.15f;

}  // namespace

void ArrowCounterView::ResetClassState() {
    instance = {};
}

void ArrowCounterView::Awake() {
    instance = *this;
}

float ArrowCounterView::PanelX(float ofWidth) const {
    // The panel hangs from the left edge of a parent as wide as the screen.
    engine::Node* parent = arrowViewTransform->node().parent();
    return parent ? ofWidth * engine::RectTransform::Of(*parent).rect().width : 0;
}

void ArrowCounterView::Start() {
    LateUpdate();
}

void ArrowCounterView::LateUpdate() {
    // Left alone during a slide, since writing the rest position here would undo the tween's
    // movement.
    if (slidesRunning == 0) {
        arrowViewTransform->SetAnchoredPosition(
            {PanelX(offScreen), arrowViewTransform->anchoredPosition().y});
    }
}

void ArrowCounterView::AnimateArrowViewsLeft(int numLeft) {
    if (!instance) {
        return;
    }
    ArrowCounterView& view = *instance;
    view.arrowViewCountText->text = std::to_string(numLeft);
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayBipSound();
    }
    engine::RectTransform& panel = *view.arrowViewTransform;
    // A count rather than a flag: if two slides overlap, the first to end must not give the panel
    // back to LateUpdate while the second still moves it.
    ++view.slidesRunning;
    engine::Sequence::Create()
        .Append(engine::TweenAnchorPosX(panel, view.PanelX(shown), SLIDE_IN))
        .AppendInterval(STAY)
        .Append(engine::TweenAnchorPosX(panel, view.PanelX(offScreen), SLIDE_OUT))
        .AppendCallback([ref = engine::Ref<ArrowCounterView>(view)] {
            if (ref) {
                --ref->slidesRunning;
            }
        })
        .SetTarget(panel.node().LifeToken());
}

const engine::Template<ArrowCounterView> ArrowCounterTemplate =
    [](engine::Node& parent) -> ArrowCounterView& {
    using namespace engine;
    UiBuilder ui;
    auto box = ui.Box(parent, "ArrowCounterView").Stretch();
    ArrowCounterView& view = box.Add<ArrowCounterView>();
    auto panel = ui.Panel(box, "Panel", ui.theme().popupPanel);
    // Anchored to the left edge but pivoted on its own right side, so x is the panel's right edge:
    // under a parent 1000 wide, shown puts it at 950 and the panel covers 690 to 950, while
    // offScreen puts it at 1500.
    panel.rect().SetAnchors({0, 0.72f}, {0, 0.72f});
    panel.rect().SetPivot({1, 0.5f});
    panel.Size({260, 120});
    view.arrowViewTransform = panel.rect();
    ui.Label(panel, "Arrow", UiText::Verbatim("➜"), ShellLooks::Get().heading)
        .At({-50, 0}, {110, 110});
    ui.Label(panel, "Count", UiText::Verbatim("0"), ShellLooks::Get().value)
        .At({60, 0}, {110, 110})
        .Into(view.arrowViewCountText);
    return view;
};

namespace {
const bool registered = engine::TemplateRegistry::Register("arrow counter", ArrowCounterTemplate);
}

}  // namespace zorvane
