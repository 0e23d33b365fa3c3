/*
 * Builds the common frame of a quiz page and plays its closing animation, with the fade and the
 * shrink running side by side for closeTime.
 */
#include "src/quiz/QuizletView.h"

#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"

namespace zorvane {

void QuizletView::CloseQuizlet(std::function<void()> callback) {
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayPoofSound();
    }
    engine::Node& page = node();
    if (auto* group = page.GetComponent<engine::CanvasGroup>()) {
        engine::Tween::ToField(group->alpha, 0.0f, closeTime, page.LifeToken());
    }
    // The callback hangs on the shrink, not the fade, so it runs even on a page without a canvas
    // group. AnimateClose passes an empty one, hence the check.
    engine::TweenScale(page, 0.0f, closeTime).OnComplete([callback = std::move(callback)] {
        if (callback) {
            callback();
        }
    });
}

engine::Built<engine::RectTransform> QuizletView::BuildPage(engine::Node& parent,
                                                            std::string name) {
    engine::UiBuilder ui;
    auto page = ui.Box(parent, std::move(name)).Size(pageSize);
    page.Add<engine::CanvasGroup>();
    page.Add<QuizletView>();
    return page;
}

}  // namespace zorvane
