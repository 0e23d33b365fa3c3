/*
 * Keeps the count of marked nodes and returns just the nodes whose icon must change.
 */
#include "src/quiz/model/ProgressMarks.h"

#include <algorithm>

namespace zorvane {

std::optional<ProgressMarks::Change> ProgressMarks::SetCurrent(PROGRESS_NODE_STATE nodeState) {
    if (index >= nodeCount) {
        return std::nullopt;
    }
    return Change{index++, nodeState};
}

std::vector<ProgressMarks::Change> ProgressMarks::SetProgress(int currentIndex) {
    std::vector<Change> changes;
    // With ten nodes and index 2, a count of 5 fills nodes 2, 3 and 4; going back to 3 then
    // empties nodes 3 and 4.
    const bool filling = currentIndex > index;
    const int from = filling ? index : currentIndex;
    const int to = std::min(nodeCount, filling ? currentIndex : index);
    for (int node = std::max(from, 0); node < to; ++node) {
        changes.push_back(
            Change{node, filling ? PROGRESS_NODE_STATE::CORRECT : PROGRESS_NODE_STATE::EMPTY});
    }
    index = std::clamp(currentIndex, 0, nodeCount);
    return changes;
}

}  // namespace zorvane
