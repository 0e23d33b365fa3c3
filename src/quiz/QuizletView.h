#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

namespace zorvane {

// A quiz page's close: a poof while the page fades and shrinks to nothing in half a second,
// then the callback. Nothing is destroyed; the pop-up decides what goes.
class QuizletView : public engine::Behaviour {
  public:
    static constexpr float closeTime = 0.5f;

    void CloseQuizlet(std::function<void()> callback);
    void AnimateClose() { CloseQuizlet(nullptr); }
};

}  // namespace zorvane
