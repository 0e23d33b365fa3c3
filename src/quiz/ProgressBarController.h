#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/quiz/model/ProgressMarks.h"

#include <vector>

namespace zorvane {

// A row of nodes under a quiz card, one marked per judged answer: each shows 🔵 until it
// becomes 🔘 or ❌, overshooting to 1.25 and settling within half a second.
class ProgressBarController : public engine::Behaviour {
  public:
    using PROGRESS_NODE_STATE = ProgressMarks::PROGRESS_NODE_STATE;

    static ProgressBarController& Build(engine::UiBuilder& ui, engine::Node& parent, int nodeCount);

    void SetCurrent(PROGRESS_NODE_STATE state);
    void SetProgress(int currentIndex);
    // Every node empty again, for a new stage.
    void Reset();

    std::vector<engine::Ref<engine::Text>> nodes;

  private:
    void Show(const ProgressMarks::Change& change);
    ProgressMarks marks{0};
};

}  // namespace zorvane
