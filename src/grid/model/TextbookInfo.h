#pragma once

#include "src/grid/model/LessonInfo.h"

#include <string>
#include <vector>

namespace zorvane {

// One textbook of the downloaded list; `lessons` is empty until its lesson file was read.
struct TextbookInfo {
    int index = 0;
    std::string textbookName;
    std::string fileName;
    std::vector<LessonInfo> lessons;
};

}  // namespace zorvane
