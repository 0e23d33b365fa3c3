#include "app/DemoScene.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "tests/support/TestHome.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace engine;

TEST(DemoScene, RecordedHeadlessWithEveryKindOfDrawing) {
    ASSERT_TRUE(TtfFontBackend::InstallShared());
    HeadlessRunner runner;
    RecordingRenderer renderer({540, 960});
    runner.OnAfterFrame.Add([&](int) { renderer.DrawScene(runner.scene()); });
    runner.Build(zorvane::BuildDemoScene);
    runner.Run(30);

    EXPECT_EQ(renderer.FrameCount(), 30u);
    EXPECT_EQ(renderer.FindTexts("句読点").size(), 1u);
    EXPECT_EQ(renderer.FindTexts("مرحبا").size(), 1u);
    EXPECT_EQ(renderer.FindTexts("😀").size(), 1u);
    EXPECT_EQ(renderer.FindTexts("字").size(), 2u) << "the title and one world tile";
    auto ticker = renderer.FindTexts("マスク");
    ASSERT_EQ(ticker.size(), 1u);
    EXPECT_TRUE(ticker[0]->clip.has_value());
    // The world tiles come first (group 0), particles among them; the canvas after.
    const auto& frame = renderer.LastFrame();
    auto dots = std::count_if(frame.begin(), frame.end(), [](const DrawRecord& r) {
        return r.order.group == 0 && r.order.order == 2;
    });
    EXPECT_GT(dots, 20);
    EXPECT_TRUE(std::is_sorted(frame.begin(), frame.end(),
                               [](const auto& a, const auto& b) { return a.order < b.order; }));
}

TEST(WindowDemoScene, ScreenshotShowsTextAndTiles) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    std::filesystem::path png = zvtest::BinaryDir() / "screenshots" / "demo-scene.png";
    std::filesystem::create_directories(png.parent_path());
    std::filesystem::remove(png);
    SceneRunOptions options;
    options.frames.frames = 20;
    options.frames.screenshot = png;
    ASSERT_EQ(SdlSceneRunner::Run(zorvane::BuildDemoScene, options), 0);
    SDL_Surface* image = IMG_Load(png.c_str());
    ASSERT_NE(image, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    auto count = [&](int x0, int y0, int x1, int y1, auto test) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + 4 * x;
                n += test(p[0], p[1], p[2]) ? 1 : 0;
            }
        }
        return n;
    };
    auto dark = [](int r, int g, int b) { return r < 90 && g < 90 && b < 110; };
    auto white = [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; };
    // The card (Japanese and Arabic on a light panel) spans y 125..395 on the 540 × 960 window.
    EXPECT_GT(count(40, 140, 500, 300, dark), 800);
    EXPECT_GT(count(40, 330, 500, 380, dark), 150);
    // The kanji tiles at the bottom carry white literals.
    EXPECT_GT(count(60, 870, 480, 940, white), 300);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

}  // namespace
