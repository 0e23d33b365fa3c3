/*
 * Reads the system clock as epoch seconds or milliseconds and renders stored seconds in the local
 * time zone. Both string forms go through LocalTime and fall back to the plain number when it
 * yields nothing, so callers get text either way.
 */
#include "src/language/TimeUtility.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <optional>

namespace zorvane {
namespace {

std::optional<std::tm> LocalTime(int32_t epochTime) {
    // localtime_r need not read the zone setting itself; without this call a changed zone could go
    // unnoticed.
    tzset();
    const std::time_t time = epochTime;
    std::tm local{};
    if (!localtime_r(&time, &local)) {
        LOG_ERROR(TimeUtility, "no local time for {}", epochTime);
        return std::nullopt;
    }
    return local;
}

std::string Date(const std::tm& t) {
    // tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 5 give "2024-01-05".
    return fmt::format("{}-{:02}-{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

}  // namespace

int32_t TimeUtility::GetEpochTime() {
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count());
}

double TimeUtility::GetEpochTime_ms() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int32_t TimeUtility::GetEpochTimePlusDays(int days) {
    // A day here is a fixed 86400 seconds, so across a daylight-saving change the local clock time
    // shifts.
    return GetEpochTime() + days * secondsPerDay;
}

std::string TimeUtility::ConvertEpochTimeToDateString(int32_t epochTime) {
    const auto local = LocalTime(epochTime);
    return local ? Date(*local) : std::to_string(epochTime);
}

std::string TimeUtility::ConvertEpochTimeToDateTimeString(int32_t epochTime) {
    const auto local = LocalTime(epochTime);
    if (!local) {
        return std::to_string(epochTime);
    }
    return fmt::format("{} {:02}:{:02}:{:02}", Date(*local), local->tm_hour, local->tm_min,
                       local->tm_sec);
}

}  // namespace zorvane
