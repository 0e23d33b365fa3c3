/*
 * Slides the level counter in from beyond the right edge and back out. Both places derive from one
 * remembered position, so repeated slides do not drift. The node is activated before it slides in
 * and deactivated only once it has slid out.
 */
#include "src/shell/LevelUpCounterView.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformTweens.h"
#include "engine/ui/Screen.h"
#include "src/grid/model/LevelUpCounter.h"
#include "src/shell/AudioManager.h"
#include "src/shell/MainMenu.h"
#include "src/shell/Managers.h"

namespace zorvane {

// The first call must come before anything moves the counter, because the position found then is
// kept as its resting place.
float LevelUpCounterView::ShownX() {
    if (!isPlaced) {
        pos = engine::RectTransform::Of(node()).anchoredPosition().x;
        isPlaced = true;
    }
    return pos;
}

// Height times aspect gives one screen width in layout units: a 1080 by 1920 screen has the aspect
// 0.5625, so a calculated height of 1920 shifts the counter by 1080. A screen height of 0 counts
// as aspect 1, which avoids a division by zero.
float LevelUpCounterView::HiddenX() {
    const float aspect = engine::Screen::height > 0
                             ? static_cast<float>(engine::Screen::width) / engine::Screen::height
                             : 1;
    return ShownX() + MainMenu::GetCalculatedHeight() * aspect;
}

// In real time: the tutorial shows it while play stands at time scale 0.
void LevelUpCounterView::ShowCounter() {
    if (label) {
        label->text = LevelUpCounter::CounterText();
    }
    engine::RectTransform& rect = engine::RectTransform::Of(node());
    const float shown = ShownX();
    rect.SetAnchoredPosition({HiddenX(), rect.anchoredPosition().y});
    node().SetActive(true);
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayBipSound();
    }
    engine::TweenAnchorPosX(rect, shown, showSeconds).SetUpdate(true);
}

void LevelUpCounterView::HideCounter() {
    engine::TweenAnchorPosX(engine::RectTransform::Of(node()), HiddenX(), hideSeconds)
        .SetUpdate(true)
        .OnComplete([this] { node().SetActive(false); });
}

}  // namespace zorvane
