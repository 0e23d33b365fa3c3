/*
 * Draws lists of shapes and texts with SdlRenderer into a surface in memory and checks the pixels.
 * Each test fills a DrawList, draws it on white and then samples single points or counts pixels of
 * a colour, with tolerances because edges are blended and font shapes differ. Some tests also
 * watch how many run textures the renderer has made, to see when a text is drawn afresh and when
 * its texture is reused.
 */
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/ui/FontLibrary.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <algorithm>

namespace {

using namespace engine;

// The rasteriser on SDL's software renderer over a plain surface: no window, no display.
class SdlRendererTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(TtfFontBackend::InstallShared());
        // This format stores the bytes of a pixel as red, green, blue, alpha on every platform,
        // and At relies on that order.
        surface = SDL_CreateRGBSurfaceWithFormat(0, 600, 200, 32, SDL_PIXELFORMAT_RGBA32);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        renderer = std::make_unique<SdlRenderer>(sdl, FontLibrary::Shared(),
                                                 std::make_shared<TtfFontBackend>());
    }
    void TearDown() override {
        // Taken down in reverse order of creation: the SdlRenderer uses the SDL renderer, which in
        // turn draws into the surface.
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }

    SDL_Color At(int x, int y) const {
        // The pitch is the length of a row in bytes and can exceed 4 * width, so rows are stepped
        // by it. At(2, 1) reads from byte pitch + 8.
        const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + 4 * x;
        return {p[0], p[1], p[2], p[3]};
    }
    // Each channel may be off by the tolerance on its own; alpha is not compared.
    static bool Near(SDL_Color c, int r, int g, int b, int tolerance = 12) {
        return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
               std::abs(c.b - b) <= tolerance;
    }
    void Draw(const DrawList& list) { renderer->Draw(list, Color::White()); }
    static ShapeCommand Shape(Rect rect, CornerColors colors) {
        ShapeCommand shape;
        shape.rect = rect;
        shape.colors = colors;
        return shape;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;
};

TEST_F(SdlRendererTest, GradientCornersRoundingAndOutline) {
    // The corners are given as top left, top right, bottom left, bottom right. In the middle each
    // channel is a quarter of 255, about 64; two plain triangles would blend only two opposite
    // corners there and give about 128 in some channel.
    list.Add(Shape({0, 0, 100, 100}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}}));
    ShapeCommand round = Shape({100, 0, 100, 100}, CornerColors::Uniform(Color::Black()));
    // The top left arc has its centre at (140, 40). The sample at (103, 3) is about 52 away from
    // it and so outside the radius, while (150, 1) lies on the straight part of the top edge,
    // between x 140 and 160.
    round.radius = 40;
    list.Add(round);
    ShapeCommand ring = Shape({0, 100, 100, 100}, CornerColors::Uniform(Color::Black()));
    // The ring is 10 wide, so a point 5 in from the left edge is filled and the centre, 50 in, is
    // not.
    ring.outline = 10;
    list.Add(ring);
    Draw(list);
    EXPECT_TRUE(Near(At(1, 1), 250, 5, 0, 15));
    EXPECT_TRUE(Near(At(98, 1), 5, 250, 0, 15));
    EXPECT_TRUE(Near(At(1, 98), 0, 5, 250, 15));
    EXPECT_TRUE(Near(At(50, 50), 64, 64, 64, 20)) << "the four colours meet in the middle";
    EXPECT_TRUE(Near(At(103, 3), 255, 255, 255)) << "a rounded corner leaves its corner out";
    EXPECT_TRUE(Near(At(150, 50), 0, 0, 0));
    EXPECT_TRUE(Near(At(150, 1), 0, 0, 0)) << "the straight edge is filled";
    EXPECT_TRUE(Near(At(5, 150), 0, 0, 0));
    EXPECT_TRUE(Near(At(50, 150), 255, 255, 255)) << "an outline leaves the middle open";
}

TEST_F(SdlRendererTest, ClipFillAmountAndTextureUv) {
    // The clip covers 10 to 30 on both axes. The shape is larger, so (40, 20) lies inside the
    // shape and stays white only because of the clip.
    list.PushClip({10, 10, 20, 20});
    list.Add(Shape({0, 0, 200, 50}, CornerColors::Uniform(Color::Black())));
    list.PopClip();
    ShapeCommand bar = Shape({0, 60, 200, 20}, CornerColors::Uniform({0, 0, 1}));
    // Half of 200 is filled, from the left: x 50 is blue and x 150 is still background.
    bar.fillAmount = 0.5f;
    list.Add(bar);
    // Two texels, red and green, written as red, green, blue, alpha from the highest byte down.
    auto texture = Texture::Create(2, 1, {0xFF0000FF, 0x00FF00FF});
    ShapeCommand image = Shape({0, 100, 100, 100}, {});
    image.texture = texture;
    // Starts at half the width and spans the other half, so only the green texel is stretched over
    // the rectangle. The check allows more tolerance, as filtering may mix in some red at the
    // edge.
    image.uv = {0.5f, 0, 0.5f, 1};
    list.Add(image);
    Draw(list);
    EXPECT_TRUE(Near(At(20, 20), 0, 0, 0));
    EXPECT_TRUE(Near(At(40, 20), 255, 255, 255)) << "outside the clip";
    EXPECT_TRUE(Near(At(50, 70), 0, 0, 255));
    EXPECT_TRUE(Near(At(150, 70), 255, 255, 255)) << "past the fill amount";
    EXPECT_TRUE(Near(At(50, 150), 0, 255, 0, 30)) << "the right half of the texture";
}

TEST_F(SdlRendererTest, TextTintGradientAndColourEmoji) {
    FontLibrary& fonts = FontLibrary::Shared();
    TextSettings settings;
    settings.font = fonts.Role(FontRole::Ui);
    settings.size = 60;
    TextCommand kanji;
    kanji.layout = TextLayout::Create("漢漢", settings, {200, 80}, fonts);
    // Red at the top and blue at the bottom of a text 80 high, so the count below splits the rows
    // at 40.
    kanji.gradient = CornerColors::Vertical({1, 0, 0}, {0, 0, 1});
    list.Add(kanji);
    TextCommand emoji;
    emoji.transform = Affine2D::Translation({0, 100});
    emoji.layout = TextLayout::Create("😀", settings, {200, 80}, fonts);
    emoji.color = Color::Black();  // colour glyphs keep their own colours
    emoji.gradient = kanji.gradient;
    list.Add(emoji);
    Draw(list);
    int reddish = 0, bluish = 0, yellow = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            SDL_Color c = At(x, y);
            // Leaves out glyph edges blended with the white background: pure red sums to 255, but
            // half red and half white to about 511.
            bool strong = c.r + c.g + c.b < 500;
            reddish += y < 40 && strong && c.r > 150 && c.b < 120 ? 1 : 0;
            bluish += y >= 40 && y < 80 && strong && c.b > 150 && c.r < 120 ? 1 : 0;
            // Neither the black tint nor the red and blue gradient can give yellow, so these
            // pixels must come from the glyph itself.
            yellow += y >= 100 && c.r > 200 && c.g > 150 && c.b < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(reddish, 100) << "the gradient's top colour at the top of the glyphs";
    EXPECT_GT(bluish, 100) << "and its bottom colour below";
    EXPECT_GT(yellow, 300) << "the emoji is drawn in its own colours";
    size_t made = renderer->RunTexturesMade();
    Draw(list);
    EXPECT_EQ(renderer->RunTexturesMade(), made) << "the second frame reuses the run textures";
    // A label whose scale is tweened a little reuses its texture, stretched.
    DrawList scaled;
    kanji.transform = Affine2D::Scale(1.03f, 1.03f);
    scaled.Add(kanji);
    Draw(scaled);
    EXPECT_EQ(renderer->RunTexturesMade(), made);
    kanji.transform = Affine2D::Scale(1.5f, 1.5f);
    scaled.Clear();
    scaled.Add(kanji);
    Draw(scaled);
    // One more and not two: both characters of the label share the texture of their run.
    EXPECT_EQ(renderer->RunTexturesMade(), made + 1) << "a clearly larger size is drawn afresh";
}

TEST_F(SdlRendererTest, ATextOutlineSurroundsItsGlyphsEvenly) {
    TextSettings settings;
    settings.font = FontLibrary::Shared().Role(FontRole::Ui);
    settings.size = 80;
    TextCommand text;
    text.transform = Affine2D::Translation({40, 40});
    text.layout = TextLayout::Create("H", settings, {120, 120}, FontLibrary::Shared());
    text.color = {0, 0, 1, 1};
    text.outline = TextOutline{6, {1, 0, 0, 1}};
    list.Add(text);
    Draw(list);
    struct Box {
        // Starts inside out, so the first point sets all four edges; x1 is still -1 if no point
        // was added.
        int x0 = 1000, y0 = 1000, x1 = -1, y1 = -1;
        void Add(int x, int y) {
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    } ink, fill;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const SDL_Color c = At(x, y);
            // The blue fill lacks red and the red outline lacks green, so either one counts as
            // ink, while the white background has both.
            if (c.r < 200 || c.g < 200) {  // not the white background
                ink.Add(x, y);
            }
            if (c.b > 200 && c.r < 60 && c.g < 60) {
                fill.Add(x, y);
            }
        }
    }
    // Without a blue pixel the box would still hold its start values, and the margins below would
    // mean nothing.
    ASSERT_GE(fill.x1, 0);
    // The margin above is the distance between the two top edges, the one below that between the
    // two bottom edges; an outline shifted by 3 pixels would make them differ by 6.
    EXPECT_NEAR(fill.y0 - ink.y0, ink.y1 - fill.y1, 2) << "as much outline above as below";
    EXPECT_NEAR(fill.x0 - ink.x0, ink.x1 - fill.x1, 2) << "and left as right";
    EXPECT_NEAR(fill.y0 - ink.y0, 6, 2);
}

}  // namespace

// Drawn small, a run's whole-pixel advances add up to more than its laid-out width; the blank
// before an emoji must still show: the words end where they end drawn at full size, halved.
TEST_F(SdlRendererTest, ARunDrawnSmallKeepsTheBlankBeforeTheNextRun) {
    TextSettings settings;
    settings.font = FontLibrary::Shared().Role(FontRole::Ui);
    settings.size = 44;
    TextCommand text;
    text.layout =
        TextLayout::Create("Öffne die deinem Stapel 😀", settings, {800, 80}, FontLibrary::Shared());
    text.color = {0, 0, 1, 1};  // the emoji has no blue
    list.Add(text);
    // The scale applies first and the move second, so a point (x, y) lands at (x / 2, 100 + y / 2)
    // and the box of 80 rows fills the rows 100 to 140.
    text.transform = Affine2D::Translation({0, 100}) * Affine2D::Scale(0.5f, 0.5f);
    list.Add(text);
    Draw(list);
    // Gives the last column with a pixel in the text's blue between two rows, or -1 if there is
    // none. The emoji is left out by its colour.
    const auto wordsEnd = [this](int y0, int y1) {
        int last = -1;
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < 600; ++x) {
                const SDL_Color c = At(x, y);
                last = c.b > 150 && c.r < 100 && c.g < 100 ? std::max(last, x) : last;
            }
        }
        return last;
    };
    const int full = wordsEnd(0, 80);
    // Shows that the full-size words were found and are long enough for the small error of each
    // advance to add up.
    ASSERT_GT(full, 300);
    // The halving rounds down and one pixel is allowed for: words ending at 401 in full size may
    // end at 201 at most when drawn small.
    EXPECT_LE(wordsEnd(100, 140), full / 2 + 1);
}

// A world-space label and an interface label of other local sizes can rasterise at one pixel
// size and share the run's texture; each is still drawn at its own size.
TEST_F(SdlRendererTest, RunsOfTwoSizesAtOneRasterSizeEachDrawAtTheirOwnSize) {
    TextSettings settings;
    settings.font = FontLibrary::Shared().Role(FontRole::Ui);
    settings.size = 0.5f;
    TextCommand world;
    world.layout = TextLayout::Create("止", settings, {1, 1}, FontLibrary::Shared());
    // A size of 0.5 scaled by 72 gives 36 pixels, the same as the label's size of 36 unscaled, and
    // the box of 1 becomes 72 like the label's.
    world.transform = Affine2D::Translation({20, 20}) * Affine2D::Scale(72, 72);
    world.color = {0, 0, 1, 1};
    settings.size = 36;
    TextCommand label;
    label.layout = TextLayout::Create("止", settings, {72, 72}, FontLibrary::Shared());
    label.transform = Affine2D::Translation({300, 20});
    label.color = {0, 0, 1, 1};
    list.Add(world);
    list.Add(label);
    Draw(list);
    // Counts the blue pixels between two columns. The first text starts at x 20 and the second at
    // 300, so a split at 300 keeps them apart.
    const auto ink = [this](int x0, int x1) {
        int count = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = x0; x < x1; ++x) {
                const SDL_Color c = At(x, y);
                count += c.b > 150 && c.r < 100 && c.g < 100 ? 1 : 0;
            }
        }
        return count;
    };
    ASSERT_GT(ink(0, 300), 50);
    // The two may differ by a fifth: 200 pixels on the left allow 160 to 240 on the right. A text
    // drawn at the other's local size would be far outside that.
    EXPECT_NEAR(ink(300, 600), ink(0, 300), ink(0, 300) / 5);
}
