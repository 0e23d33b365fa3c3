#include "src/quiz/QuizController.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "src/grid/controller/BlockGridController.h"

#include <algorithm>

namespace zorvane {

void QuizController::Complete() {
    auto& open = BlockGridController::activeQuizObjects;
    open.erase(std::remove_if(open.begin(), open.end(),
                              [this](const engine::Ref<engine::Node>& quiz) {
                                  return !quiz || quiz.Get() == &node();
                              }),
               open.end());
    // The overlay leaves the quiz parent now, so the round may start again at once.
    node().SetParent(nullptr);
    if (completion) {
        completion();
    }
    engine::Destroy(node());
}

}  // namespace zorvane
