/*
 * Works the demo scene by taps at fixed points of a 540 × 960 screen and checks which texts the
 * last frame drew, then runs the same scene in a window and counts coloured pixels in its
 * screenshot. The headless tests read the recorded draws through the fixture, so frames have to
 * run between an input and its check. The points and pixel areas follow the demo's layout: moving
 * a widget there means changing them here.
 */
#include "engine/backend/sdl/SdlSceneRunner.h"
#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/backend/sdl/demo/DemoFixture.h"
#include "tests/support/TestHome.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace engine;

class DemoScene : public zvtest::DemoFixture {
  protected:
    // Waits after the tap so that frames showing its effect are recorded before Shown looks at
    // them.
    void Tap(Vector2 at) {
        runner.Tap(at);
        runner.Wait();
    }
};

TEST_F(DemoScene, WidgetsAnswerThePointer) {
    ASSERT_NE(runner.scene().FindObjectOfType<EventSystem>(), nullptr);
    EXPECT_EQ(Shown("ここに入力"), 1u) << "the input field's placeholder";
    EXPECT_EQ(Shown("句読点"), 0u) << "only the first tab's page is shown";
    Tap({270, 240});
    EXPECT_EQ(Shown("クリック 1 回"), 1u);
    auto* group = runner.scene().FindObjectOfType<ToggleGroup>();
    ASSERT_NE(group, nullptr);
    Tap({270, 365});  // the middle toggle
    ASSERT_NE(group->GetFirstActiveToggle(), nullptr);
    EXPECT_EQ(group->GetFirstActiveToggle()->node().GetComponentInChildren<Text>()->text,
              "English");
    // The earlier choice must have gone off; if both stayed on, this would be 2.
    EXPECT_EQ(group->ActiveToggles().size(), 1u);

    Tap({270, 540});  // the input field
    runner.Type("かな😀");
    runner.Wait();
    EXPECT_EQ(Shown("かな😀"), 1u);
    EXPECT_EQ(Shown("ここに入力"), 0u);
    Node* caret = runner.scene().Find("Caret");
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->activeSelf());
}

TEST_F(DemoScene, TabsShowTheListAndTheTexts) {
    Tap({270, 130});
    EXPECT_EQ(Shown("押して"), 0u);
    // FindTexts also matches part of a text, which is how "No." alone counts the rows below.
    EXPECT_EQ(Shown("No.    1 "), 1u);
    size_t rows = Shown("No.");
    EXPECT_GE(rows, 10u) << "the rows that fill the list";
    EXPECT_LE(rows, 13u) << "and no more of the 2,200";

    Tap({435, 130});
    EXPECT_EQ(Shown("No."), 0u);
    EXPECT_EQ(Shown("句読点"), 1u);
    EXPECT_EQ(Shown("مرحبا"), 1u);
    EXPECT_EQ(Shown("😀"), 1u);
    EXPECT_EQ(Shown("字"), 3u) << "the title, the tab and one world tile";
    auto ticker = renderer.FindTexts("マスク");
    ASSERT_EQ(ticker.size(), 1u);
    EXPECT_TRUE(ticker[0]->clip.has_value());
    // The world tiles come first (group 0), particles among them; the canvas after.
    const auto& frame = renderer.LastFrame();
    auto dots = std::count_if(frame.begin(), frame.end(), [](const DrawRecord& r) {
        return r.order.group == 0 && r.order.order == 2;
    });
    EXPECT_GT(dots, 10);
    // Equal neighbours pass; it fails only where a record sorts before the one in front of it.
    EXPECT_TRUE(std::is_sorted(frame.begin(), frame.end(),
                               [](const auto& a, const auto& b) { return a.order < b.order; }));
}

TEST(WindowDemoScene, ScreenshotShowsWidgetsTextAndTiles) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    std::filesystem::path png = zvtest::BinaryDir() / "screenshots" / "demo-scene.png";
    std::filesystem::create_directories(png.parent_path());
    // Without this, a picture left by an earlier run could pass for the one this run should write.
    std::filesystem::remove(png);
    SceneRunOptions options;
    options.frames.frames = 20;
    options.frames.screenshot = png;
    ASSERT_EQ(SdlSceneRunner::Run(zorvane::BuildDemoScene, options), 0);
    SDL_Surface* image = IMG_Load(png.c_str());
    ASSERT_NE(image, nullptr);
    // RGBA32 puts the bytes in the order R, G, B, A on any platform, so p[0] to p[2] below are
    // red, green and blue.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    // Counts the pixels that pass the test, with x1 and y1 left out: 150..390 by 220..265 covers
    // 240 × 45 = 10,800 pixels. The area must lie within the picture. Rows are stepped by pitch,
    // as a surface may pad them beyond 4 bytes a pixel.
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
    auto light = [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; };
    // Needs more blue than red, so a bluish (150, 150, 170) counts while a neutral (150, 150, 150)
    // and the light background don't.
    auto grey = [](int r, int g, int b) { return r < 190 && g < 190 && b < 210 && b > r; };
    // The widgets tab: the button's white label (y 215..270), the toggles' dark labels on
    // light faces (y 345..390), the input field's grey placeholder (y 520..560).
    EXPECT_GT(count(150, 220, 390, 265, light), 300);
    EXPECT_GT(count(30, 345, 510, 390, dark), 300);
    EXPECT_GT(count(50, 522, 490, 560, grey), 200);
    // The kanji tiles at the bottom carry white literals.
    EXPECT_GT(count(60, 870, 480, 940, white), 300);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

}  // namespace
