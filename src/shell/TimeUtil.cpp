/*
 * Formats a span of seconds as signed clock text, using whole numbers once it is rounded.
 */
#include "src/shell/TimeUtil.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace zorvane {

std::string TimeUtil::SecondsToHMS(float seconds) {
    const int64_t milliseconds = std::llround(static_cast<double>(seconds) * 1000);
    const int64_t whole = std::llabs(milliseconds) / 1000;
    // The sign comes from the milliseconds, so -0.5 reads "-00:00:00"; 59.9996 has already rounded
    // up and reads "00:01:00".
    return fmt::format("{}{:02}:{:02}:{:02}", milliseconds < 0 ? "-" : "", whole / 3600,
                       whole / 60 % 60, whole % 60);
}

}  // namespace zorvane
