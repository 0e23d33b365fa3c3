/*
 * Runs the real window's frame loop with small draw callbacks and checks the code it returns. A
 * run ended by the callback or by the frame limit gives 0, and one whose screenshot or frame-time
 * file can't be written gives 1. Each test opens a window of its own, so each skips without a
 * display.
 */
#include "engine/backend/sdl/SdlFrameLoop.h"
#include "engine/backend/sdl/SdlWindow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "tests/support/TestHome.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(WindowFrameLoop, StopsWhenTheFrameSaysSoAndReportsAnUnwritableScreenshot) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    auto window = engine::SdlWindow::Open({});
    ASSERT_TRUE(window);
    engine::FrameLoopOptions options;
    options.frames = 50;
    int frames = 0;
    // Counts before it compares: calls 1 and 2 return true, call 3 returns false and ends the run,
    // well short of the limit of 50.
    auto stopAtThree = [&](const engine::InputFrame&, engine::DrawList&, engine::Color&) {
        return ++frames < 3;
    };
    EXPECT_EQ(engine::SdlFrameLoop::Run(*window, options, stopAtThree), 0);
    EXPECT_EQ(frames, 3);
    options.screenshot = "/nonexistent-folder/shot.png";
    // The callback holds the counter by reference. Left at 3, its first call would already give 4
    // < 3 and stop after one frame.
    frames = 0;
    EXPECT_EQ(engine::SdlFrameLoop::Run(*window, options, stopAtThree), 1);
}

// One line a frame after the header: its number, start, interval, three parts and cap.
TEST(WindowFrameLoop, WritesEachFramesTimesAndReportsAnUnwritableFile) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    auto window = engine::SdlWindow::Open({});
    ASSERT_TRUE(window);
    zvtest::TestHome home;
    engine::FrameLoopOptions options;
    options.frames = 3;
    options.frameTimes = home.Path() / "frames.tsv";
    auto draw = [](const engine::InputFrame&, engine::DrawList&, engine::Color&) { return true; };
    EXPECT_EQ(engine::SdlFrameLoop::Run(*window, options, draw), 0);
    std::ifstream in(options.frameTimes);
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream columns(line);
        // getline yields no field after a closing tab, so a row whose last column is empty comes
        // out one short and fails the count of 7 below.
        for (std::string field; std::getline(columns, field, '\t');) {
            fields.push_back(field);
        }
        lines.push_back(fields);
    }
    // The header and three frames. It must stop the test on failure, as the checks below index
    // rows 1 and 2.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].front(), "frame");
    for (size_t n = 1; n < lines.size(); ++n) {
        ASSERT_EQ(lines[n].size(), 7u);
        EXPECT_EQ(lines[n][0], std::to_string(n));
        EXPECT_EQ(lines[n][6], "120") << "the window's default cap";
    }
    EXPECT_EQ(lines[1][1], "0.00") << "the first frame starts the clock";
    // 1000 / 120 is 8.33 ms, so with 1 ms of slack the second frame's interval must be at least
    // 7.33 ms. There is no upper bound, so a slow machine still passes.
    EXPECT_GE(std::stod(lines[2][2]), 1000.0 / 120 - 1) << "paced to the cap";
    options.frameTimes = "/nonexistent-folder/frames.tsv";
    EXPECT_EQ(engine::SdlFrameLoop::Run(*window, options, draw), 1);
}

}  // namespace
