#include "engine/ui/FixedAdvanceFontBackend.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <utf8.h>

#include <cmath>

namespace {

using namespace engine;

// Fixed advances: ASCII half the size, everything else the full size; a face named "latin"
// has only ASCII, so fallback and left-out characters show.
class CoverageBackend : public FixedAdvanceFontBackend {
  public:
    bool HasGlyph(const FontFace& face, char32_t c) override {
        if (face.path == "latin")
            return c < 0x80;
        if (face.path == "cjk")
            return c < 0x80 || (c >= 0x3000 && c <= 0x9FFF);
        return c != U'\U0001F600';
    }
};

class TextLayoutTest : public testing::Test {
  protected:
    void SetUp() override {
        fonts.SetBackend(std::make_shared<CoverageBackend>());
        FontFace latin, cjk, rtl;
        latin.path = "latin";
        cjk.path = "cjk";
        rtl.path = "rtl";
        rtl.rightToLeft = true;
        latinFace = fonts.AddFace(latin);
        cjkFace = fonts.AddFace(cjk);
        rtlFace = fonts.AddFace(rtl);
        settings.font = fonts.AddFont("ui", {latinFace, cjkFace, rtlFace});
        settings.size = 10;
    }

    std::shared_ptr<const TextLayout> Lay(std::string_view text, float width, float height = 100) {
        return TextLayout::Create(text, settings, {width, height}, fonts);
    }

    FontLibrary fonts;
    TextSettings settings;
    FaceId latinFace = 0, cjkFace = 0, rtlFace = 0;
};

TEST_F(TextLayoutTest, JapaneseLinesNeverStartWithClosingMarksOrSmallKana) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        // Five ideographs fit a line of 50; the sixth character decides.
        {"あいうえおかき", {"あいうえお", "かき"}},
        {"あいうえお。か", {"あいうえ", "お。か"}},
        {"あいうえお、か", {"あいうえ", "お、か"}},
        {"あいうえおっか", {"あいうえ", "おっか"}},
        {"あいうえおャか", {"あいうえ", "おャか"}},
        {"あいうえお」か", {"あいうえ", "お」か"}},
        {"あいうえおーか", {"あいうえ", "おーか"}},
        // An opening bracket stays with what follows it.
        {"あいうえ「おか」", {"あいうえ", "「おか」"}},
    };
    for (const Case& c : cases) {
        auto layout = Lay(c.text, 50);
        EXPECT_EQ(layout->lineTexts, c.lines) << c.text;
    }
}

TEST_F(TextLayoutTest, BreakRulesTable) {
    struct Case {
        char32_t before, after;
        bool allowed;
    } cases[] = {
        {U'漢', U'字', true},    {U'字', U'。', false}, {U'「', U'漢', false},
        {U'漢', U'ぁ', false},   {U'a', U'b', false},   {U' ', U'b', true},
        {U'a', U'漢', true},     {U'漢', U'a', true},   {U'a', U' ', false},
        {U'-', U'b', true},      {U'-', U'5', false},   {U'😀', U'😀', true},
        {U'😀', 0xFE0F, false},   {0x200D, U'😀', false}, {U'🇯', U'🇵', false},
        {0xFE0F, 0x20E3, false}, {U'漢', U'！', false}, {U'（', U'a', false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineBreaker::CanBreakBetween(c.before, c.after), c.allowed)
            << std::hex << static_cast<uint32_t>(c.before) << " " << static_cast<uint32_t>(c.after);
    }
}

TEST_F(TextLayoutTest, LatinWrapsAtSpacesAndCutsOverlongWords) {
    EXPECT_EQ(Lay("aaaa bbbb", 30)->lineTexts, (std::vector<std::string>{"aaaa", "bbbb"}));
    // The blank that ends a line takes no room: "aaaa " is 25 wide but fits 20.
    EXPECT_EQ(Lay("aaaa bb", 20)->lineTexts, (std::vector<std::string>{"aaaa", "bb"}));
    EXPECT_EQ(Lay("aaaaaaaaaaaaa", 30)->lineTexts,
              (std::vector<std::string>{"aaaaaa", "aaaaaa", "a"}));
    // The blank after a cut word hangs on the cut's last line, not at the start of the next.
    EXPECT_EQ(Lay("aaaaaaaaaaaa bb", 30)->lineTexts,
              (std::vector<std::string>{"aaaaaa", "aaaaaa", "bb"}));
    EXPECT_EQ(Lay("a\n\nb", 30)->LineCount(), 3u);
    settings.wrap = false;
    EXPECT_EQ(Lay("aaaa bbbb cccc", 30)->LineCount(), 1u);
}

// Between blanks, Japanese text stays whole on a line; a piece too long for a line breaks where
// Japanese may break before any word is cut by characters.
TEST_F(TextLayoutTest, SpacedTextBreaksBetweenWordsAndMarksCutWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
        bool cut;
    } cases[] = {
        {"ab (あい)", 35, {"ab", "(あい)"}, false},  // "ab (あ" would fit the first line
        {"a あいうえおかき", 50, {"a", "あいうえお", "かき"}, false},
        {"あいうえおかき", 50, {"あいうえお", "かき"}, false},  // no blank: anywhere, as ever
        {"aaaaaaaaaaaaa", 30, {"aaaaaa", "aaaaaa", "a"}, true},
        {"aa-bbbb", 30, {"aa-", "bbbb"}, false},
    };
    for (const Case& c : cases) {
        auto layout = Lay(c.text, c.width);
        EXPECT_EQ(layout->lineTexts, c.lines) << c.text;
        EXPECT_EQ(layout->wordsCut, c.cut) << c.text;
    }
}

TEST_F(TextLayoutTest, ShrinkToFitTakesTheLargestSizeThatFitsItsBoxDownToItsLeast) {
    settings.size = 20;
    settings.shrinkToFit = 0.5f;
    const auto size = [](const TextLayout& layout) { return layout.runs.at(0).size; };
    EXPECT_EQ(size(*Lay("aaaa", 40, 20)), 20) << "fits: kept";
    auto word = Lay("aaaaaa", 40, 100);  // 60 wide at 20: cut, unless at 13
    EXPECT_FALSE(word->wordsCut);
    EXPECT_EQ(word->LineCount(), 1u);
    EXPECT_LE(size(*word), 40.0f / 3);
    EXPECT_GT(size(*word), 40.0f / 3 - 1) << "the largest step that fits";
    auto lines = Lay("a\nb\nc", 40, 45);  // three lines of 20 in 45: 15 each
    EXPECT_LE(size(*lines), 15);
    EXPECT_LE(lines->preferredSize.y, 45);
    auto least = Lay("aaaaaaaaaaaa", 40, 100);
    EXPECT_EQ(size(*least), 10) << "never below its least";
    EXPECT_TRUE(least->wordsCut);
    settings.wrap = false;
    EXPECT_LE(Lay("aaaa bbbb", 60, 20)->preferredSize.x, 60) << "one line, narrowed to its width";
}

TEST_F(TextLayoutTest, MarginsAlignmentAndLineAdvance) {
    settings.margins = {5, 4, 5, 0};
    settings.align = TextAlign::Right;
    auto right = Lay("aa bb", 30);  // 20 wide inside: "aa" and "bb" on two lines
    ASSERT_EQ(right->LineCount(), 2u);
    EXPECT_FLOAT_EQ(right->runs[0].x, 15);
    EXPECT_FLOAT_EQ(right->runs[0].y, 4);
    EXPECT_FLOAT_EQ(right->runs[1].baseline - right->runs[0].baseline, 10);

    settings.align = TextAlign::Center;
    settings.verticalAlign = TextVerticalAlign::Middle;
    auto middle = Lay("aa", 30, 44);
    EXPECT_FLOAT_EQ(middle->runs[0].x, 10);
    EXPECT_FLOAT_EQ(middle->runs[0].y, 4 + (40 - 10) / 2.0f);

    Font font = settings.font;
    settings = TextSettings();
    settings.font = font;
    settings.size = 10;
    settings.lineSpacing = 50;
    auto spaced = Lay("a\nb", 30);
    EXPECT_FLOAT_EQ(spaced->runs[1].baseline - spaced->runs[0].baseline, 15);
    auto tight = Lay("<line-height=50%>a\nb", 30);
    EXPECT_FLOAT_EQ(tight->runs[1].baseline - tight->runs[0].baseline, 5 + 5);
    EXPECT_FLOAT_EQ(spaced->preferredSize.y, 15 + 10);
}

TEST_F(TextLayoutTest, FallbackChainPerRunAndNoMissingGlyphBoxes) {
    auto layout = Lay("ab 漢字 cd\U0001F600", 1000);
    ASSERT_EQ(layout->runs.size(), 3u);
    EXPECT_EQ(layout->runs[0].text, "ab ");
    EXPECT_EQ(layout->runs[0].face, latinFace);
    // The blank between kanji stays in the kanji face: one run, not three.
    EXPECT_EQ(layout->runs[1].text, "漢字 ");
    EXPECT_EQ(layout->runs[1].face, cjkFace);
    EXPECT_EQ(layout->runs[2].face, latinFace);
    // No face draws U+1F600: it is left out rather than drawn as a box.
    EXPECT_EQ(layout->PlainText(), "ab 漢字 cd");
}

TEST_F(TextLayoutTest, RightToLeftParagraphsReverseTheirRuns) {
    auto layout = Lay("\u0645\u0631\u062D\u0628\u0627 <b>abc</b>", 1000);
    ASSERT_EQ(layout->runs.size(), 2u);
    EXPECT_TRUE(layout->runs[1].rightToLeft);
    EXPECT_EQ(layout->runs[0].text, "abc");
    EXPECT_LT(layout->runs[0].x, layout->runs[1].x);
    EXPECT_EQ(layout->PlainText(), "\u0645\u0631\u062D\u0628\u0627 abc") << "reading order";
}

TEST_F(TextLayoutTest, HugeSizesStayFinite) {
    auto layout = Lay("<size=1e30>a</size>b", 100);
    ASSERT_EQ(layout->runs.size(), 2u);
    EXPECT_FLOAT_EQ(layout->runs[0].width, 5e29f);
    EXPECT_TRUE(std::isfinite(layout->runs[1].x));
}

TEST_F(TextLayoutTest, BrokenUtf8AndBadSubstitutionsStillLayOut) {
    EXPECT_EQ(Lay("a\xFF"
                  "\xC3"
                  "b",
                  100)
                  ->PlainText(),
              "a\uFFFD\uFFFDb");
    fonts.SetSubstitutions(settings.font, {{U'x', std::u32string(1, char32_t{0x110000})}});
    EXPECT_EQ(Lay("x", 100)->PlainText(), "\uFFFD");
}

TEST_F(TextLayoutTest, ArabicAlreadyInVisualOrderIsDrawnAsItStands) {
    // Presentation forms (as the Arabic fixer gives them) after a comma of the basic block.
    auto layout = Lay("\u060C\uFEE3\uFEAE <b>abc</b>", 1000);
    ASSERT_EQ(layout->runs.size(), 2u);
    EXPECT_FALSE(layout->runs[0].rightToLeft);
    EXPECT_EQ(layout->runs[0].text, "\u060C\uFEE3\uFEAE ");
    EXPECT_EQ(layout->runs[1].text, "abc");
    EXPECT_LT(layout->runs[0].x, layout->runs[1].x);
    EXPECT_EQ(layout->runs[0].face, fonts.LeftToRightFace(rtlFace));
    EXPECT_FALSE(fonts.Face(layout->runs[0].face).rightToLeft);
}

TEST_F(TextLayoutTest, SubstitutionsDrawStandInsAsRealCharacters) {
    fonts.SetSubstitutions(settings.font, {{0xEE00, U"\u2E8C"}, {0xEE01, U"\u5382"}});
    std::string text;
    utf8::append(0xEE00, std::back_inserter(text));
    utf8::append(0xEE01, std::back_inserter(text));
    EXPECT_EQ(Lay(text, 100)->PlainText(), "\u2E8C\u5382");
}

TEST_F(TextLayoutTest, RichSizesAndSpritesTakeTheirRoom) {
    auto layout = Lay("a<size=200%>b</size><sprite name=\"star\">", 1000);
    ASSERT_EQ(layout->runs.size(), 3u);
    EXPECT_FLOAT_EQ(layout->runs[1].width, 10);
    EXPECT_EQ(layout->runs[2].sprite, "star");
    EXPECT_FLOAT_EQ(layout->runs[2].x, 15);
    EXPECT_FLOAT_EQ(layout->lineWidths[0], 25);
    // Runs of one line share a baseline whatever their size.
    EXPECT_FLOAT_EQ(layout->runs[0].baseline, layout->runs[1].baseline);
}

}  // namespace
