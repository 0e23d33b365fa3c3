#pragma once

#include <string>

namespace zorvane {

class TimeUtil {
  public:
    // Hours, minutes and seconds of a span, "hh:mm:ss", rounded to whole milliseconds first.
    // Whole days count as hours, so 25 hours read "25:00:00".
    static std::string SecondsToHMS(float seconds);
};

}  // namespace zorvane
