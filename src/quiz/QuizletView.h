#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Built.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>
#include <string>

namespace zorvane {

// A quiz page's close: a poof while the page fades and shrinks to nothing in half a second,
// then the callback. Nothing is destroyed; the pop-up decides what goes.
class QuizletView : public engine::Behaviour {
  public:
    static constexpr float closeTime = 0.5f;
    static constexpr engine::Vector2 pageSize{880, 1240};

    // A page of a quiz strip: its box, the canvas group the strip turns inert, and its close.
    static engine::Built<engine::RectTransform> BuildPage(engine::Node& parent, std::string name);

    void CloseQuizlet(std::function<void()> callback);
    void AnimateClose() { CloseQuizlet(nullptr); }
};

}  // namespace zorvane
