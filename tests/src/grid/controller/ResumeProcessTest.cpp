#include <gmock/gmock.h>
#include "tests/support/ChildProcess.h"
#include "tests/support/TestHome.h"

#include <chrono>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;
using zvtest::ChildProcess;

// The next line of the program that starts with `prefix`, without it.
std::string LineAfter(ChildProcess& program, const std::string& prefix) {
    while (const std::optional<std::string> line = program.NextLine(60s)) {
        if (line->starts_with(prefix)) {
            return line->substr(prefix.size());
        }
    }
    return "(none)";
}

// The round is played in one process and killed without warning once it was saved; a second
// process on the same home shows it again and plays on.
TEST(ResumeProcess, ARoundKilledMidFallComesBackInTheNextRunAndFallsOn) {
    zvtest::TestHome home;
    std::string saved;
    {
        ChildProcess first({ZV_ROUND_PROCESS, "play", home.Path().string()});
        saved = LineAfter(first, "SAVED ");
        first.Kill();
    }
    ASSERT_THAT(saved, testing::HasSubstr("休")) << saved;
    ASSERT_THAT(saved, testing::HasSubstr(" state=2 ")) << "saved while falling: " << saved;
    ASSERT_THAT(saved, testing::Not(testing::HasSubstr(" score=0 "))) << saved;
    ASSERT_THAT(saved, testing::HasSubstr(" moving callout")) << saved;

    ChildProcess second({ZV_ROUND_PROCESS, "resume", home.Path().string()});
    const std::string restored = LineAfter(second, "RESTORED ");
    EXPECT_EQ(restored, saved + " restart");
    EXPECT_THAT(LineAfter(second, "FELL "), testing::Not("(none)"));
    EXPECT_EQ(second.Wait(), 0);
}

}  // namespace
