#pragma once

#include "src/grid/model/LessonInfo.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// What the learning-list source view shows and does, apart from drawing it: the state of its
// controls as the learning list's stored source has it, the numbers its three inputs accept, a
// lesson toggle's label, and a click on a lesson.
class LearningListSourceChoice {
  public:
    struct Controls {
        bool favorites = false;
        std::array<bool, 5> jlpt{};  // N5 first, down to N1
        // The number an input shows while its source is chosen; none: the input is empty and
        // cannot be edited.
        std::optional<int> rtkLesson, frequency, grade;
    };
    static Controls CurrentControls();

    // The number an input's trimmed text gives while its toggle is on: an RTK lesson 1 to 56
    // (1 for a text that is no number), a frequency of at least 5, a grade of at least 1.
    static int RTKLessonFromInput(std::string_view text);
    static int FreqIndexFromInput(std::string_view text);
    static int GradeIndexFromInput(std::string_view text);

    // "Lesson 2: 日 月 ": the name and each of the lesson's kanji followed by a blank.
    static std::string LessonLabel(const LessonInfo& lesson);
    // A click on a lesson's toggle: the favorites, RTK, frequency and grade sources off, then the
    // lesson's line flipped. Whether the lesson is chosen now (the JLPT toggles then go off).
    static bool ClickLesson(int textbookNum, int lessonNum);
};

}  // namespace zorvane
