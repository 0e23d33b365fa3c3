/*
 * Checks epoch conversion under fixed time zones and the current time against itself.
 */
#include "src/language/TimeUtility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace zorvane {
namespace {

// Sets TZ for one scope and puts the former state back, unset included; tzset makes the C library
// read each change.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        const char* old = std::getenv("TZ");
        saved = old ? old : "";
        hadZone = old != nullptr;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        hadZone ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
        tzset();
    }

  private:
    std::string saved;
    bool hadZone = false;
};

TEST(TimeUtilityTest, DatesAreLocal) {
    {
        TimeZone west("America/New_York");
        EXPECT_EQ(TimeUtility::ConvertEpochTimeToDateString(0), "1969-12-31");
        // New York was five hours behind UTC, so second 0 falls on the evening before.
        EXPECT_EQ(TimeUtility::ConvertEpochTimeToDateTimeString(0), "1969-12-31 19:00:00");
    }
    TimeZone utc("UTC");
    EXPECT_EQ(TimeUtility::ConvertEpochTimeToDateString(1700000000), "2023-11-14");
    EXPECT_EQ(TimeUtility::ConvertEpochTimeToDateString(-86400), "1969-12-31");
}

TEST(TimeUtilityTest, EpochTimeMovesWithTheClock) {
    const int32_t now = TimeUtility::GetEpochTime();
    EXPECT_NEAR(TimeUtility::GetEpochTime_ms() / 1000, now, 2);
    // The tolerance of two seconds covers a clock that ticks between the calls.
    EXPECT_NEAR(TimeUtility::GetEpochTimePlusDays(2) - now, 2 * 86400, 2);
}

}  // namespace
}  // namespace zorvane
