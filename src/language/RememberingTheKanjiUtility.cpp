#include "src/language/RememberingTheKanjiUtility.h"

#include <algorithm>
#include <array>

namespace zorvane {
namespace {

// The last index of each lesson 1..56; lesson 1 starts at 1 and each later one right after the
// one before.
constexpr std::array<int, 56> lastIndexOfLesson = {
    15,   34,   54,   74,   98,   109,  133,  184,  206,  249,  264,  294,  320,  345,
    376,  395,  422,  514,  547,  553,  619,  686,  828,  858,  957,  1022, 1103, 1123,
    1166, 1205, 1267, 1304, 1336, 1389, 1430, 1496, 1533, 1595, 1650, 1710, 1743, 1776,
    1812, 1845, 1893, 1913, 1945, 1969, 1996, 2024, 2052, 2076, 2131, 2161, 2181, 2200};

}  // namespace

int RememberingTheKanjiUtility::GetRTKLesson(int index) {
    if (index < 1 || index > lastIndexOfLesson.back()) {
        return 0;
    }
    const auto lesson = std::lower_bound(lastIndexOfLesson.begin(), lastIndexOfLesson.end(), index);
    return static_cast<int>(lesson - lastIndexOfLesson.begin()) + 1;
}

}  // namespace zorvane
