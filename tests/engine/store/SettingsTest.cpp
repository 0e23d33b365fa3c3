/*
 * Checks how Settings turns an ini file and environment variables into values. Before each test
 * the fixture writes settings.ini into a temporary home, adds that folder as an asset root and
 * reloads; afterwards it clears the roots and reloads again, so the fixture's values don't reach
 * later tests.
 */
#include "engine/store/Assets.h"
#include "engine/store/Settings.h"
#include "tests/engine/store/LogCapture.h"
#include "tests/engine/store/ScopedEnv.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using engine::Settings;

// Mixes a byte order mark, CRLF and LF line ends, padding, and values that hold =, # and ;
// themselves: the password line splits at its first = only, giving p=a#s;s.
constexpr const char* fixture =
    "\xEF\xBB\xBF# deployment settings\n"
    "top = level\n"
    "[server]\r\n"
    "dataBaseUrl = http://127.0.0.1:8080/data?a=b#part\r\n"
    "  spaced   =   padded value  \n"
    "empty =\n"
    "; a comment\n"
    "not a setting\n"
    "[ ads ]\n"
    "id=ca-app;123\n"
    "[credentials]\n"
    "password = p=a#s;s\n";

class SettingsTest : public testing::Test {
  protected:
    void SetUp() override {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Reload.
        std::ofstream(home.Path() / "settings.ini", std::ios::binary) << fixture;
        engine::Assets::AddRoot(home.Path());
        Settings::Reload();
    }
    void TearDown() override {
        engine::Assets::ClearRoots();
        Settings::Reload();
    }

    zvtest::TestHome home;
};

TEST_F(SettingsTest, ReadsSectionKeysAndSkipsCommentsAndBadLines) {
    // Capture starts after SetUp's Reload, so the one expected message has to come from the Get
    // calls below.
    zvtest::LogCapture log;
    const std::pair<const char*, const char*> expected[] = {
        {"top", "level"},
        {"server.dataBaseUrl", "http://127.0.0.1:8080/data?a=b#part"},
        {"server.spaced", "padded value"},
        {"server.empty", ""},
        {"ads.id", "ca-app;123"},
        {"credentials.password", "p=a#s;s"},
        {"server.missing", "fallback"},
        {"dataBaseUrl", "fallback"},
    };
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(Settings::Get(key, "fallback"), value) << key;
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].message.find("line 8"), std::string::npos) << log.lines[0].message;
}

TEST_F(SettingsTest, EnvironmentVariableOverridesEvenWhenEmpty) {
    zvtest::ScopedEnv url("ZORVANE_SERVER_DATABASEURL", "http://127.0.0.1:9/");
    zvtest::ScopedEnv id("ZORVANE_ADS_ID", "");
    // Dots and hyphens both become underscores, while a capital inside a key adds none:
    // dataBaseUrl is DATABASEURL above.
    zvtest::ScopedEnv extra("ZORVANE_SERVER_DATA_BASE_URL", "from environment");
    EXPECT_EQ(Settings::Get("server.dataBaseUrl"), "http://127.0.0.1:9/");
    EXPECT_EQ(Settings::Get("ads.id", "fallback"), "");
    EXPECT_EQ(Settings::Get("server.data-base.url"), "from environment");
}

TEST_F(SettingsTest, ShippedFileParsesCleanly) {
    engine::Assets::ClearRoots();
    Settings::Reload();
    zvtest::ScopedEnv dataDir("ZORVANE_DATA_DIR", std::nullopt);
    zvtest::LogCapture log;
    Settings::Get("server.anything");
    // gtest evaluates the streamed message only on failure, so lines[0] isn't read from an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines[0].message;
}

}  // namespace
