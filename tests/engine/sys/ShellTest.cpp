/*
 * Checks how Shell builds mailto addresses and hands addresses to xdg-open. The fixture puts a
 * script of that name into a temporary folder and makes this folder the whole PATH; the script
 * records its arguments, and its exit status comes back through a callback run by the main
 * thread's drain. A test therefore calls FakeXdgOpen before OpenUrl, and AwaitExit before it reads
 * Arguments.
 */
#include "engine/sys/Shell.h"

#include "engine/core/MainThread.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

using engine::Shell;

TEST(ShellTest, MailtoEscapesSubjectAndBodyAndEndsLinesWithCrLf) {
    // A lone \n and an existing \r\n both become one %0D%0A, so line ends aren't doubled.
    EXPECT_EQ(Shell::MailtoUrl("help+kanji@example.org", "[Zorvane] Problem with kanji: 日",
                               "Dear team,\n\nline two\r\n100% & more?"),
              "mailto:help+kanji@example.org"
              "?subject=%5BZorvane%5D%20Problem%20with%20kanji%3A%20%E6%97%A5"
              "&body=Dear%20team%2C%0D%0A%0D%0Aline%20two%0D%0A100%25%20%26%20more%3F");
    EXPECT_EQ(Shell::MailtoUrl("", "a=b", ""), "mailto:?subject=a%3Db&body=");
    // With ? and = escaped, an address can't add header fields such as cc of its own.
    EXPECT_EQ(Shell::MailtoUrl("x?cc=y@example.org", "", ""),
              "mailto:x%3Fcc%3Dy@example.org?subject=&body=");
}

// Puts a stand-in xdg-open first on PATH (or nothing at all) for one test.
class ShellOpenTest : public testing::Test {
  protected:
    ShellOpenTest() : savedPath(std::getenv("PATH")) { engine::MainThread::Adopt(); }
    // This body runs before the members are destroyed, so PATH stops naming the folder before home
    // goes.
    ~ShellOpenTest() override { setenv("PATH", savedPath.c_str(), 1); }

    // An xdg-open that writes its arguments, one per line after their count, and exits so.
    void FakeXdgOpen(int exitStatus) {
        const auto script = home.Path() / "xdg-open";
        // printf repeats its format for each argument, which puts the count and every argument on
        // separate lines. It is built into the shell, so the script works although PATH holds no
        // other programs.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '"
                              << (home.Path() / "args").string() << "'\nexit " << exitStatus
                              << "\n";
        // The script stream is closed by now; Linux refuses to execute a file that is still open
        // for writing.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        setenv("PATH", home.Path().c_str(), 1);
    }

    std::string Arguments() const {
        std::ifstream in(home.Path() / "args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The value the exit callback got, once the main thread has run it (two seconds at most).
    static std::optional<bool> AwaitExit(const std::optional<bool>& reported) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // reported refers to the test's own variable, which the callback sets during Drain; a copy
        // would never change. After a timeout it is still empty and equals neither true nor false,
        // so the caller's check fails.
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            engine::MainThread::Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return reported;
    }

    zvtest::TestHome home;
    std::string savedPath;
};

TEST_F(ShellOpenTest, PassesTheAddressAsOneArgumentAndReportsTheExit) {
    FakeXdgOpen(0);
    const std::string url = "https://example.org/search?q=日本 \"$(touch pwned)\"&x='y'";
    std::optional<bool> reported;
    ASSERT_TRUE(Shell::OpenUrl(url, [&](bool opened) { reported = opened; }));
    EXPECT_EQ(AwaitExit(reported), true);
    // The leading 1 shows that the spaces and quotes in the address didn't split it into several
    // arguments.
    EXPECT_EQ(Arguments(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(ShellOpenTest, ANonZeroExitIsReportedAsFailure) {
    FakeXdgOpen(3);
    std::optional<bool> reported;
    // OpenUrl returns true because the program started; its exit status 3 only reaches the
    // callback.
    EXPECT_TRUE(
        Shell::OpenUrl("mailto:?subject=hi&body=", [&](bool opened) { reported = opened; }));
    EXPECT_EQ(AwaitExit(reported), false);
}

TEST_F(ShellOpenTest, FailsWhenXdgOpenIsMissing) {
    setenv("PATH", home.Path().c_str(), 1);  // an empty folder
    EXPECT_FALSE(Shell::OpenUrl("https://example.org/"));
}

TEST_F(ShellOpenTest, RefusesAddressesThatAreNotWebPagesOrMail) {
    // A working xdg-open is in place, so a refusal below can't come from the program being
    // missing.
    FakeXdgOpen(0);
    for (const char* url : {"file:///etc/passwd", "/usr/bin/xterm", "--help", "javascript:alert(1)",
                            "http:/example.org", "https://example.org/\nsecond", ""}) {
        EXPECT_FALSE(Shell::OpenUrl(url)) << url;
    }
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "args")) << "xdg-open was started";
}

}  // namespace
