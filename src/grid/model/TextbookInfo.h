#pragma once

#include "src/grid/model/LessonInfo.h"

#include <map>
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

// The downloaded textbooks by index.
using TextbookTable = std::map<int, TextbookInfo>;

}  // namespace zorvane
