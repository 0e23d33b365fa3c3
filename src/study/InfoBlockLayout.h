#pragma once

namespace engine {
class Node;
}

namespace zorvane {

// What the detail panels' rows share.
class InfoBlockLayout {
  public:
    // Removes every child at the end of the frame and hides it now, so the buttons that
    // replace them in this frame stand alone in the row.
    static void ClearChildren(engine::Node& parent);
};

}  // namespace zorvane
