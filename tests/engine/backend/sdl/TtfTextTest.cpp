#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// The real system fonts through SDL_ttf, without a window: what headless scene tests measure.
class TtfText : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(TtfFontBackend::InstallShared()); }
    FontLibrary& fonts = FontLibrary::Shared();
};

TEST_F(TtfText, EveryScriptFindsAFaceSoNothingIsLeftOut) {
    const std::string text = "Kanji 漢字かなカナ Привет 안녕 مرحبا 😀🍣 ① ➜";
    for (FontRole role : {FontRole::Ui, FontRole::Kanji, FontRole::AllLiteral, FontRole::Emoji}) {
        TextSettings settings;
        settings.font = fonts.Role(role);
        auto layout = TextLayout::Create(text, settings, {4000, 200}, fonts);
        EXPECT_EQ(layout->lineTexts.size(), 1u);
        for (const TextRun& run : layout->runs) {
            EXPECT_GT(run.width, 0) << run.text;
        }
        // Every character made it into a run: none was dropped for want of a glyph.
        std::string joined;
        for (const std::string& line : layout->lineTexts)
            joined += line;
        EXPECT_EQ(joined, text) << fonts.Name(settings.font);
    }
}

TEST_F(TtfText, AllLiteralFontDrawsStandInsAsComponentsOutsideTheBmp) {
    Font literal = fonts.Role(FontRole::AllLiteral);
    // Two stand-ins as the language tables map them: 𠫔 (extension B, no Noto glyph) and 亻.
    fonts.SetSubstitutions(literal, {{0xEE00, U"\U00020AD4"}, {0xEE01, U"\u4EBB"}});
    TextSettings settings;
    settings.font = literal;
    auto layout = TextLayout::Create("\uEE00\uEE01", settings, {1000, 100}, fonts);
    fonts.SetSubstitutions(literal, {});
    EXPECT_EQ(layout->PlainText(), "\U00020AD4\u4EBB");
    for (const TextRun& run : layout->runs) {
        EXPECT_GT(run.width, 20) << run.text;
    }
    settings.font = fonts.Role(FontRole::Kanji);
    EXPECT_EQ(TextLayout::Create("\uEE00", settings, {1000, 100}, fonts)->PlainText(), "")
        << "other fonts have no stand-ins: nothing drawn rather than a box";
}

TEST_F(TtfText, LabelFontsFollowTheLanguage) {
    EXPECT_EQ(fonts.LabelFont("zh_Hans"), fonts.LabelFont("ZH-HANS"));
    EXPECT_NE(fonts.LabelFont("ko"), fonts.Role(FontRole::Ui));
    EXPECT_EQ(fonts.LabelFont("de"), fonts.Role(FontRole::Ui));
    // Simplified and traditional Chinese labels pick different faces for the same character.
    auto face = [&](const char* language) {
        return fonts.FaceFor(fonts.LabelFont(language), U'骨');
    };
    EXPECT_NE(face("zh-Hans"), face("zh-Hant"));
}

TEST_F(TtfText, ArabicIsShapedRightToLeft) {
    TextSettings settings;
    settings.font = fonts.LabelFont("ar");
    settings.size = 40;
    auto layout = TextLayout::Create("مرحبا", settings, {1000, 100}, fonts);
    ASSERT_EQ(layout->runs.size(), 1u);
    const TextRun& run = layout->runs[0];
    EXPECT_TRUE(run.rightToLeft);
    // Joined letters are narrower than the same letters set apart, unshaped.
    FontFace plain = fonts.Face(run.face);
    plain.rightToLeft = false;
    plain.script.clear();
    TtfFontBackend unshaped;
    EXPECT_LT(run.width, unshaped.MeasureWidth(plain, 40, FontStyle::Normal, "مرحبا") - 5);
}

TEST_F(TtfText, ArabicFromTheFixerIsDrawnLeftToRightAsJoinedForms) {
    TextSettings settings;
    settings.font = fonts.LabelFont("ar");
    settings.size = 40;
    // "مرحبا" as presentation forms in visual order, the way the Arabic fixer hands it over.
    auto visual =
        TextLayout::Create("\uFE8E\uFE92\uFEA3\uFEAE\uFEE3", settings, {1000, 100}, fonts);
    auto logical = TextLayout::Create("مرحبا", settings, {1000, 100}, fonts);
    ASSERT_EQ(visual->runs.size(), 1u);
    EXPECT_FALSE(visual->runs[0].rightToLeft);
    EXPECT_NEAR(visual->runs[0].width, logical->runs[0].width, 3);
}

TEST_F(TtfText, VariationSelectorSixteenAsksForTheColourEmoji) {
    TextSettings settings;
    settings.font = fonts.Role(FontRole::Ui);
    auto colourOf = [&](const char* text) {
        auto layout = TextLayout::Create(text, settings, {1000, 100}, fonts);
        return layout->runs.size() == 1 && layout->runs[0].colourGlyphs;
    };
    EXPECT_FALSE(colourOf("\u2600")) << "a plain sun is a text glyph";
    EXPECT_TRUE(colourOf("\u2600\uFE0F"));
    EXPECT_TRUE(colourOf("1\uFE0F\u20E3")) << "a keycap stays one colour run";
    EXPECT_TRUE(colourOf("\U0001F3C3\u200D\u2640\uFE0F")) << "a joined sequence stays together";
    // The emoji face's blank is as wide as an emoji: blanks between emoji come from the text face.
    auto spaced = TextLayout::Create("\U0001F600 \U0001F600", settings, {1000, 100}, fonts);
    ASSERT_EQ(spaced->runs.size(), 3u);
    EXPECT_FALSE(spaced->runs[1].colourGlyphs);
    EXPECT_LT(spaced->runs[1].width, spaced->runs[0].width / 2);
}

TEST_F(TtfText, ColourEmojiScaleFromTheirFixedSize) {
    auto face = fonts.FaceFor(fonts.Role(FontRole::Emoji), U'😀');
    ASSERT_TRUE(face);
    EXPECT_TRUE(fonts.Face(*face).colourGlyphs);
    float small = fonts.Width(*face, 20, FontStyle::Normal, "😀");
    float large = fonts.Width(*face, 80, FontStyle::Normal, "😀");
    EXPECT_GT(small, 15);
    EXPECT_NEAR(large, 4 * small, 1);
    EXPECT_NEAR(fonts.Metrics(*face, 80).lineSkip, 4 * fonts.Metrics(*face, 20).lineSkip, 1);
}

}  // namespace

// A new size takes an open font of the face instead of opening the file again (milliseconds
// for a CJK face): what it measures is what a freshly opened font measures, also with sizes
// asked in turn.
TEST(TtfFontBackendTest, ANewSizeMeasuresAsAFreshlyOpenedFont) {
    TtfFontBackend reused;
    ASSERT_TRUE(reused.Ready());
    FontFace face;
    face.path = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    const std::string text = "Kanji 漢字を学ぶ";
    for (int size = 8; size < 8 + 150; size += 3) {
        reused.BeginFrame();
        const float inUse = reused.MeasureWidth(face, 12, FontStyle::Normal, text);
        const float asked = reused.MeasureWidth(face, size, FontStyle::Bold, text);
        TtfFontBackend fresh;
        EXPECT_EQ(asked, fresh.MeasureWidth(face, size, FontStyle::Bold, text)) << size;
        EXPECT_EQ(reused.Metrics(face, size).lineSkip, fresh.Metrics(face, size).lineSkip) << size;
        EXPECT_EQ(inUse, fresh.MeasureWidth(face, 12, FontStyle::Normal, text)) << size;
    }
}
