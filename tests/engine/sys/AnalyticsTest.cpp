/*
 * Checks the way of analytics events from CustomEvent to a sink: kept as given by a recording
 * sink, turned into one JSON object per line, and written to the file that ZORVANE_ANALYTICS_FILE
 * names. The file tests point Paths at a temporary home first, so the state folder they inspect
 * belongs to the test.
 */
#include "engine/store/Paths.h"
#include "engine/sys/Analytics.h"
#include "engine/sys/JsonLinesAnalyticsSink.h"
#include "engine/sys/RecordingAnalyticsSink.h"
#include "tests/engine/store/ScopedEnv.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace {

using engine::Analytics;
using engine::AnalyticsEvent;

// A file that can't be opened reads as an empty string, so a missing file shows up as a text
// mismatch.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Analytics, EventsReachTheSinkInOrderWithTheirPayloadsAsGiven) {
    auto sink = std::make_shared<engine::RecordingAnalyticsSink>();
    Analytics::SetSink(sink);
    Analytics::CustomEvent("PlayButton");
    Analytics::CustomEvent("CommonWordsToggler", {{"commonWordsToggle.isOn", true}});
    ASSERT_EQ(sink->events.size(), 2u);
    EXPECT_EQ(sink->events[0], (AnalyticsEvent{"PlayButton", {}}));
    EXPECT_EQ(sink->events[1].payload[0].value, engine::AnalyticsValue(true));
}

TEST(Analytics, JsonLinesKeepKeyOrderTypesAndEscapeTexts) {
    EXPECT_EQ(engine::JsonLinesAnalyticsSink::Line(
                  {"GameOver",
                   {{"totalScore", -5}, {"on", false}, {"t", std::string("a\"b\\c\n\x01日")}}}),
              "{\"event\":\"GameOver\",\"data\":{\"totalScore\":-5,\"on\":false,"
              "\"t\":\"a\\\"b\\\\c\\n\\u0001日\"}}");
}

class AnalyticsFile : public testing::Test {
  protected:
    void SetUp() override { engine::Paths::Configure(home.Path()); }
    // TearDown runs before the member home is destroyed, so Paths lets go of the folder first.
    void TearDown() override { engine::Paths::Configure(std::nullopt); }
    zvtest::TestHome home;
};

TEST_F(AnalyticsFile, TheSettingNamesAFileInTheStateFolderWithOneLinePerEvent) {
    zvtest::ScopedEnv setting("ZORVANE_ANALYTICS_FILE", "events.jsonl");
    Analytics::CustomEvent("A");
    Analytics::CustomEvent("B", {{"n", 1}});
    EXPECT_EQ(ReadFile(engine::Paths::StateDir() / "events.jsonl"),
              "{\"event\":\"A\",\"data\":{}}\n{\"event\":\"B\",\"data\":{\"n\":1}}\n");
}

TEST_F(AnalyticsFile, WithoutASettingOrWithAPathNothingIsWritten) {
    for (const char* value : {"", "../events.jsonl", "..", "/tmp/x"}) {
        // Resetting for each value keeps state left by the one before from deciding this one.
        Analytics::ResetClassState();
        zvtest::ScopedEnv setting("ZORVANE_ANALYTICS_FILE", value);
        Analytics::CustomEvent("A");
    }
    EXPECT_TRUE(std::filesystem::is_empty(engine::Paths::StateDir()));
    // A name that climbs with .. would leave the state folder empty, so the check above can't
    // notice it and the home folder is looked at too.
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "events.jsonl"));
}

}  // namespace
