#pragma once

#include <cstdint>
#include <string>

namespace zorvane {

// Epoch time: whole seconds since 1970-01-01 00:00 UTC in a signed 32-bit integer.
class TimeUtility {
  public:
    static constexpr int secondsPerDay = 86400;

    static int32_t GetEpochTime();
    static double GetEpochTime_ms();
    static int32_t GetEpochTimePlusDays(int days);
    // The local date as "yyyy-MM-dd"; the number in decimal when it has no local date.
    static std::string ConvertEpochTimeToDateString(int32_t epochTime);
    // The local date, a blank and the local time as "HH:mm:ss".
    static std::string ConvertEpochTimeToDateTimeString(int32_t epochTime);
};

}  // namespace zorvane
