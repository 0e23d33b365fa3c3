/*
 * Checks the showcase screen twice, once as pixels and once as recorded draw calls. The window
 * case runs a few frames, saves a PNG, loads it back and counts dark or colourful pixels inside
 * regions that the showcase reports. The headless case sends one sorted draw list to a recording
 * renderer and inspects texts, clips and fills without a display. The last case points the
 * screenshot at a full disk and expects the frame loop to report failure. Cases that open a window
 * skip themselves when DISPLAY is not set.
 */
#include "app/Showcase.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/sdl/SdlFrameLoop.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/ui/FontLibrary.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestMount.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace engine;
using zorvane::Showcase;

// Owns the loaded surface and frees it on scope exit; SDL_FreeSurface accepts null, so a failed
// load needs no special handling here.
struct Pixels {
    SDL_Surface* surface = nullptr;
    ~Pixels() { SDL_FreeSurface(surface); }
    SDL_Color At(int x, int y) const {
        // The pitch is the row length in bytes and may include padding, so the row is found in
        // bytes before it is indexed as 32-bit pixels. The surface must hold four bytes per pixel,
        // and x and y must lie inside it.
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        SDL_Color c;
        SDL_GetRGBA(p, surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // How many pixels of the region pass the test.
    template <class Test>
    int Count(const Rect& r, Test test) const {
        int n = 0;
        // Edges are cut to whole pixels and the far ones are exclusive: a region from x 10.6 to
        // 20.4 covers columns 10 to 19.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.Bottom()); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.Right()); ++x) {
                n += test(At(x, y)) ? 1 : 0;
            }
        }
        return n;
    }
};

// Blue gets a looser limit than red and green, so (80, 80, 100) still counts as ink while (80, 80,
// 120) does not.
bool Dark(SDL_Color c) {
    return c.r < 90 && c.g < 90 && c.b < 110;
}
bool Colourful(SDL_Color c) {
    // The spread between the strongest and weakest channel tells colour from grey: (200, 200, 200)
    // has spread 0 and fails, (255, 200, 0) has 255 and passes. Dark red (120, 0, 0) has enough
    // spread but fails the brightness limit.
    int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi - lo > 80 && hi > 150;
}

TEST(WindowScreenshot, DemoDrawingHasTextWhereExpected) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    auto window = engine::SdlWindow::Open({});
    ASSERT_TRUE(window);
    Showcase showcase(FontLibrary::Shared());
    std::filesystem::path png = zvtest::BinaryDir() / "screenshots" / "demo.png";
    std::filesystem::create_directories(png.parent_path());
    // A picture left by an earlier run would let the pixel checks pass without a new screenshot.
    std::filesystem::remove(png);
    engine::FrameLoopOptions options;
    options.frames = 3;
    options.screenshot = png;
    engine::Vector2 screen = window->Renderer().OutputSize();
    size_t madeByFirstFrame = 0;
    int frame = 0;
    int code = engine::SdlFrameLoop::Run(
        *window, options, [&](const engine::InputFrame&, engine::DrawList& list, engine::Color&) {
            // Read on entry to the second callback, before that frame's Draw, so it holds the
            // count left by the first frame alone.
            if (++frame == 2) {
                madeByFirstFrame = window->Renderer().RunTexturesMade();
            }
            showcase.Draw(list, screen);
            return true;
        });
    ASSERT_EQ(code, 0);
    // The labels were rasterised in the first frame; the later frames reused the run textures.
    EXPECT_GT(madeByFirstFrame, 0u);
    EXPECT_EQ(window->Renderer().RunTexturesMade(), madeByFirstFrame);

    Pixels image{IMG_Load(png.c_str())};
    ASSERT_NE(image.surface, nullptr) << IMG_GetError();
    // The image must be as wide as the renderer output, because the regions below are computed
    // from that size and used directly as pixel coordinates.
    EXPECT_EQ(image.surface->w, static_cast<int>(screen.x));
    Rect japanese = showcase.Region("japanese", screen);
    Rect arabic = showcase.Region("arabic", screen);
    Rect emoji = showcase.Region("emoji", screen);
    EXPECT_GT(japanese.height, arabic.height) << "the Japanese sentence wraps onto lines";
    EXPECT_GT(image.Count(japanese, Dark), 800);
    EXPECT_GT(image.Count(arabic, Dark), 200);
    // Right-aligned Arabic: its ink sits at the right of the panel.
    Rect left{japanese.x, arabic.y, japanese.width / 3, arabic.height};
    EXPECT_EQ(image.Count(left, Dark), 0);
    EXPECT_GT(image.Count(emoji, Colourful), 500) << "colour emoji, not monochrome boxes";
    // The masked line runs on past the mask's right edge (780 of 1080); none of it shows there.
    float k = screen.x / 1080;
    // Both probes are given in units of a 1080-wide layout and scaled by k. At an output width of
    // 540, k is 0.5: this one spans x 50 to 350, and the outer one starts at 395, just past the
    // mask edge at 390.
    Rect inside{100 * k, 1340 * k, 600 * k, 100 * k};
    Rect outside{790 * k, 1340 * k, 200 * k, 100 * k};
    EXPECT_GT(image.Count(inside, Dark), 300);
    EXPECT_EQ(image.Count(outside, Dark), 0);
}

TEST(Showcase, HeadlessRecordingKeepsTextsShapesAndMasks) {
    // No window is opened in this case, so it installs the font backend itself before any text is
    // laid out.
    ASSERT_TRUE(TtfFontBackend::InstallShared());
    FontLibrary& fonts = FontLibrary::Shared();
    RecordingRenderer renderer({540, 960});
    Showcase showcase(fonts);
    DrawList list;
    showcase.Draw(list, renderer.OutputSize());
    // The test drives the renderer by hand, so it also has to sort the list before drawing it.
    list.Sort();
    renderer.Draw(list, Color::Black());

    auto japanese = renderer.FindTexts("句読点");
    ASSERT_EQ(japanese.size(), 1u);
    EXPECT_NE(japanese[0]->text.find('\n'), std::string::npos) << "wrapped onto lines";
    Rect region = showcase.Region("japanese", renderer.OutputSize());
    EXPECT_NEAR(japanese[0]->bounds.x, region.x, 1);
    EXPECT_NEAR(japanese[0]->bounds.height, region.height, 1);
    ASSERT_EQ(renderer.FindTexts("مرحبا").size(), 1u);
    auto unknown = renderer.FindTexts("<unknown>");
    ASSERT_EQ(unknown.size(), 1u);
    // An unknown tag stays readable in the text, while no <b> marker may be left in the same
    // string.
    EXPECT_EQ(unknown[0]->text.find("<b>"), std::string::npos);

    auto masked = renderer.FindTexts("マスク");
    ASSERT_EQ(masked.size(), 1u);
    ASSERT_TRUE(masked[0]->clip.has_value());
    // The recorded bounds keep the full length of the line; the clip, ending further left, is what
    // hides the rest.
    EXPECT_LT(masked[0]->clip->Right(), masked[0]->bounds.Right());

    int partial = 0;
    for (const DrawRecord& r : renderer.LastFrame()) {
        // Counts rectangles drawn with less than their full extent; the showcase must have exactly
        // one.
        partial += r.kind == DrawRecord::Kind::Rect && r.fillAmount < 1 ? 1 : 0;
    }
    EXPECT_EQ(partial, 1);
    EXPECT_EQ(renderer.FrameCount(), 1u);
}

TEST(WindowFrameLoop, ScreenshotOnAFullDiskFailsAndLeavesNoFile) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display (the xvfb-run CTest entry runs this case)";
    }
    // Declared before the disk so that it outlives it: the mount point lies inside this directory.
    zvtest::TestHome home;
    const auto disk = zvtest::TestMount::FullDisk(home.Path() / "disk");
    if (!disk) {
        GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    }
    auto window = engine::SdlWindow::Open({});
    ASSERT_TRUE(window);
    engine::FrameLoopOptions options;
    options.frames = 1;
    options.screenshot = home.Path() / "disk" / "shot.png";
    // The callback asks to go on each time, so the run's length comes from the frame option and
    // the exit code of 1 from the failed screenshot.
    auto draw = [](const engine::InputFrame&, engine::DrawList&, engine::Color&) { return true; };
    EXPECT_EQ(engine::SdlFrameLoop::Run(*window, options, draw), 1);
    EXPECT_FALSE(std::filesystem::exists(options.screenshot));
}

}  // namespace
