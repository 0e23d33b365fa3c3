#pragma once

namespace zorvane {

// The lesson of the published kanji textbook whose numbering the kanji indices follow.
class RememberingTheKanjiUtility {
  public:
    // 0 outside every lesson (components, 0, above 2200).
    static int GetRTKLesson(int index);
};

}  // namespace zorvane
