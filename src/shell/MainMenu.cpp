/*
 * Places the title screen's rows and slides them between two resting layouts, one on screen and
 * one outside it. Both layouts are worked out from a single height in layout units, so they follow
 * the window's shape. The animations record the height they aim for, and Update compares it with
 * the current one each frame, moving the rows at once when it changes.
 */
#include "src/shell/MainMenu.h"

#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformTweens.h"
#include "engine/ui/Screen.h"

namespace zorvane {

using engine::RectTransform;

namespace {
constexpr float TALL = 1.7777778f;  // 16:9
}

int MainMenu::GetCalculatedHeight() {
    // A width of zero falls back to 1920 instead of dividing by it. A 540 by 1200 window has a
    // ratio of 2.22, so it gives 1080 / 540 * 1200 = 2400.
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    return w > 0 && h / w > TALL ? static_cast<int>(1080 / w * h) : 1920;
}

// Offsets are fractions of half the height: at 1920 the rows rest at -864 and 864 and the title at
// about 575.
MainMenu::Placement MainMenu::Shown(float h) {
    return {-0.9f * h * 0.5f, 0.9f * h * 0.5f, 0.599f * h * 0.5f, 1};
}

MainMenu::Placement MainMenu::Hidden(float h) {
    return {-1.5f * h * 0.5f, 1.5f * h * 0.5f, 1.25f * h * 0.5f, 0};
}

void MainMenu::Awake() {
    layout = menuButtons->GetComponent<engine::HorizontalLayoutGroup>();
    placedFor = GetCalculatedHeight();
    Place(Hidden(static_cast<float>(placedFor)));
}

void MainMenu::MainMenuStartAnimation() {
    shown = true;
    Animate(Shown(static_cast<float>(GetCalculatedHeight())), 1, 1);
}

void MainMenu::MainMenuEndAnimation() {
    shown = false;
    Animate(Hidden(static_cast<float>(GetCalculatedHeight())), 0.3f, 0.1f);
}

void MainMenu::Animate(const Placement& to, float duration, float scaleDuration) {
    // Recorded here so that Update sees no change on the next frame and leaves the new tweens
    // running.
    placedFor = GetCalculatedHeight();
    engine::TweenAnchorPosY(RectTransform::Of(*menuButtons), to.menuButtons, duration, true);
    engine::TweenScale(*middleMenuButtons, to.middleScale, scaleDuration);
    engine::TweenAnchorPosY(RectTransform::Of(*upperMenuButtons), to.upperMenuButtons, duration,
                            true);
    engine::TweenAnchorPosY(RectTransform::Of(*title), to.title, duration, true);
}

void MainMenu::Place(const Placement& at) {
    auto y = [](engine::Node& n, float value) {
        RectTransform& rect = RectTransform::Of(n);
        rect.SetAnchoredPosition({rect.anchoredPosition().x, value});
    };
    y(*menuButtons, at.menuButtons);
    y(*upperMenuButtons, at.upperMenuButtons);
    y(*title, at.title);
    middleMenuButtons->localScale = {at.middleScale, at.middleScale, 1};
}

void MainMenu::Update() {
    const int h = GetCalculatedHeight();
    if (h == placedFor) {
        return;
    }
    placedFor = h;
    // Tweens still running aim at the old height and would pull the rows away again after Place.
    for (engine::Node* n : {&*menuButtons, &*upperMenuButtons, &*title, &*middleMenuButtons}) {
        engine::KillTweens(*n);
    }
    Place(shown ? Shown(static_cast<float>(h)) : Hidden(static_cast<float>(h)));
}

void MainMenu::ShowRows(bool show) {
    for (engine::Node* n : {&*title, &*menuButtons, &*upperMenuButtons}) {
        n->SetActive(show);
    }
}

void MainMenu::DisableMenuButtons() {
    menuButtons->SetActive(false);
    upperMenuButtons->SetActive(false);
}

}  // namespace zorvane
