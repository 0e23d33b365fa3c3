#pragma once

#include <optional>
#include <vector>

namespace zorvane {

// Which nodes of a quiz progress bar change to which icon: one node marked per judged answer,
// or the bar filled to a count. The bar's nodes show the changes.
class ProgressMarks {
  public:
    enum class PROGRESS_NODE_STATE { EMPTY = 0, CORRECT = 1, INCORRECT = 2 };
    struct Change {
        int node = 0;
        PROGRESS_NODE_STATE state = PROGRESS_NODE_STATE::EMPTY;
        friend bool operator==(const Change&, const Change&) = default;
    };

    explicit ProgressMarks(int nodeCount) : nodeCount(nodeCount) {}

    // Marks the next node; none once every node is marked, since a word card can judge more
    // answers than its bar has nodes.
    std::optional<Change> SetCurrent(PROGRESS_NODE_STATE nodeState);
    // Shows currentIndex marked nodes (at most every node).
    std::vector<Change> SetProgress(int currentIndex);
    int Index() const { return index; }

  private:
    int nodeCount;
    int index = 0;
};

}  // namespace zorvane
