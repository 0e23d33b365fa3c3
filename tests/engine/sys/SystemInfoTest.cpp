/*
 * Checks the texts SystemInfo reports. PrettyName and Describe get their input as arguments, so
 * their cases don't depend on the machine; OperatingSystem and AppVersion read real values and are
 * checked only by their form.
 */
#include "engine/sys/SystemInfo.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using engine::SystemInfo;

TEST(SystemInfoTest, PrettyNameIsReadFromOsReleaseText) {
    // Values may be in double quotes, single quotes or none, and backslash escapes are resolved;
    // without a PRETTY_NAME line the result is empty, even if NAME is there.
    const std::pair<const char*, const char*> cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME='Arch Linux'", "Arch Linux"},
        {"PRETTY_NAME=Gentoo", "Gentoo"},
        {"PRETTY_NAME=\"Say \\\"hi\\\" \\\\ \\$HOME\"", "Say \"hi\" \\ $HOME"},
        {"NAME=Plain\nVERSION=1", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(SystemInfo::PrettyName(text), expected) << text;
    }
}

TEST(SystemInfoTest, DescriptionNamesKernelThenDistribution) {
    EXPECT_EQ(
        SystemInfo::Describe("Linux", "6.1.0-13-amd64", "x86_64", "PRETTY_NAME=\"Debian 12\""),
        "Linux 6.1.0-13-amd64 x86_64 / Debian 12");
    // Without a distribution name the separator goes too.
    EXPECT_EQ(SystemInfo::Describe("Linux", "6.1", "aarch64", ""), "Linux 6.1 aarch64");
    EXPECT_TRUE(SystemInfo::OperatingSystem().starts_with("Linux "));
}

TEST(SystemInfoTest, AppVersionIsTheProjectVersion) {
    // regex_match has to cover the whole string, so 1.2.3-beta would fail.
    EXPECT_TRUE(std::regex_match(SystemInfo::AppVersion(), std::regex(R"(\d+\.\d+\.\d+)")))
        << SystemInfo::AppVersion();
}

}  // namespace
