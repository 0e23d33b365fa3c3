#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace zorvane {

// The round's quizzes and minigames: where they open, which are open, the minigames waiting for
// them and the random-quiz button that shows one is open. The round does not run under them.
class RoundQuizzes {
  public:
    // Open just-made quizzes, or any child of the parent.
    bool IsOpen();
    // The random-quiz button's block is turned over while its quiz is open.
    void SetButtonView(bool isPushed) const;

    engine::Ref<engine::Node> quizParent;
    std::vector<engine::Ref<engine::Node>> activeQuizObjects;
    // Minigames due while a quiz was open, opened one by one as quizzes close.
    std::vector<std::function<void()>> queuedMinigames;
    engine::Ref<engine::Node> randomButtonBlock;
};

}  // namespace zorvane
