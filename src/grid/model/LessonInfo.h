#pragma once

#include "src/language/Kanji.h"

#include <string>
#include <vector>

namespace zorvane {

// One lesson of a textbook: its position in the lesson file, its name and its kanji literals.
struct LessonInfo {
    int index = 0;
    std::string lessonName;
    std::vector<std::string> lessonKanji;

    // A literal the kanji tables lack is logged and stands as kanji 1.
    std::vector<Kanji> GetLessonKanji() const;
};

}  // namespace zorvane
