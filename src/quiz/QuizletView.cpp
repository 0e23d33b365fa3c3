#include "src/quiz/QuizletView.h"

#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Tween.h"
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
    engine::TweenScale(page, 0.0f, closeTime).OnComplete([callback = std::move(callback)] {
        if (callback) {
            callback();
        }
    });
}

}  // namespace zorvane
