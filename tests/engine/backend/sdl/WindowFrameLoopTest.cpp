#include "engine/backend/sdl/SdlFrameLoop.h"
#include "engine/backend/sdl/SdlWindow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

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
    auto stopAtThree = [&](const engine::InputFrame&, engine::DrawList&, engine::Color&) {
        return ++frames < 3;
    };
    EXPECT_EQ(engine::SdlFrameLoop::Run(*window, options, stopAtThree), 0);
    EXPECT_EQ(frames, 3);
    options.screenshot = "/nonexistent-folder/shot.png";
    frames = 0;
    EXPECT_EQ(engine::SdlFrameLoop::Run(*window, options, stopAtThree), 1);
}

}  // namespace
