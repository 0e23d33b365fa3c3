/*
 * Checks how log lines are escaped and how the log file is kept under its size limit. The escaping
 * case formats lines directly; the file cases write real files in a temporary home and read them
 * back.
 */
#include "engine/core/Log.h"

#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using engine::Log;

// Binary mode keeps the bytes as they were written. A file that cannot be opened reads as empty
// text.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes through the real standard-error-and-file path; the quiet test sink comes back after.
class LogFileTest : public testing::Test {
  protected:
    void SetUp() override { Log::SetSink({}); }
    void TearDown() override {
        // Closes the file before the fixture's members, and with them the home directory, are
        // destroyed.
        Log::SetFile({});
        Log::SetSink([](Log::Level, std::string_view, std::string_view) {});
    }

    zvtest::TestHome home;
};

TEST(LogTest, ControlCharactersInOutsideTextAreEscaped) {
    EXPECT_EQ(Log::FormatLine(Log::Level::Warning, "Net", "a\nb\r\x1b[2Jc\\d"),
              "[Net] warning: a\\nb\\x0d\\x1b[2Jc\\\\d\n");
    // The tag is escaped like the message, and info lines carry no level word.
    EXPECT_EQ(Log::FormatLine(Log::Level::Info, "X\n", "ok"), "[X\\n] ok\n");
    EXPECT_EQ(Log::FormatLine(Log::Level::Error, "Y", "\xe6\xbc\xa2"), "[Y] error: \xe6\xbc\xa2\n");
    // Bytes that are no UTF-8, and C1 controls (CSI is U+009B), are escaped too.
    EXPECT_EQ(Log::FormatLine(Log::Level::Info, "Z",
                              "a\xff\xe6\xbc b\xc2\x9b"
                              "2J\xc3\xa9"),
              "[Z] a\\xff\\xe6\\xbc b\\xc2\\x9b2J\xc3\xa9\n");
}

TEST_F(LogFileTest, FileIsCappedAndTheFullOneMovesAside) {
    const std::filesystem::path file = home.Path() / "game.log";
    Log::SetFile(file, 100);
    const std::string message(40, 'm');
    for (int i = 0; i < 10; ++i) {
        Log::Write(Log::Level::Info, "T", message);
    }
    // Closing the file first makes sure the checks read finished contents.
    Log::SetFile({});
    EXPECT_LE(std::filesystem::file_size(file), 100u);
    EXPECT_LE(std::filesystem::file_size(home.Path() / "game.log.1"), 100u);
    const std::string line = Log::FormatLine(Log::Level::Info, "T", message);
    // Each line is 45 bytes: "[T] ", 40 letters and a newline. Two make 90, and a third would pass
    // 100, so the tenth write leaves lines nine and ten here and lines seven and eight in the file
    // set aside.
    EXPECT_EQ(Read(file), line + line);  // two lines fit under the cap
}

TEST_F(LogFileTest, ReopeningCountsWhatTheFileAlreadyHolds) {
    const std::filesystem::path file = home.Path() / "game.log";
    // These 91 bytes plus the 13 of the new line would make 104, over the cap of 100. If the count
    // started at zero on reopening, the line would be appended instead.
    std::ofstream(file) << std::string(90, 'x') << '\n';
    Log::SetFile(file, 100);
    Log::Write(Log::Level::Info, "T", "new line");
    Log::SetFile({});
    EXPECT_EQ(Read(file), "[T] new line\n");
    EXPECT_EQ(Read(home.Path() / "game.log.1"), std::string(90, 'x') + "\n");
}

}  // namespace
