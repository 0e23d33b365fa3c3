/*
 * Tells whether a quiz or minigame is open, dropping null references from the list before counting
 * it, and flips the random-quiz button's block.
 */
#include "src/grid/controller/RoundQuizzes.h"

#include "engine/core/Node.h"

namespace zorvane {

bool RoundQuizzes::IsOpen() {
    std::erase_if(activeQuizObjects, [](const engine::Ref<engine::Node>& quiz) { return !quiz; });
    return !activeQuizObjects.empty() || (quizParent && quizParent->childCount() > 0);
}

void RoundQuizzes::SetButtonView(bool isPushed) const {
    if (randomButtonBlock) {
        randomButtonBlock->localEulerAngles = {0, 0, isPushed ? 180.0f : 0.0f};
    }
}

}  // namespace zorvane
