/*
 * Checks how RichText::Parse cuts marked-up text into spans that carry the colour, style, size,
 * line height or sprite in force. Tags nest, and a closing tag brings back what held outside it.
 * The second argument of Parse is the text's own size, the base for percentages. What is not a
 * well-formed known tag has to survive as plain text, which the tests show by StripTags returning
 * it unchanged.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::FontStyle;
using engine::RichText;

TEST(RichText, NestedTagsStackAndUnwind) {
    // Each change of formatting starts a new span, so the five letters come out as five spans; c
    // is 50% of 40, which is 20.
    auto spans = RichText::Parse("<color=red>a<b>b<size=50%>c</size>d</b></color>e", 40);
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].text, "a");
    EXPECT_EQ(spans[0].color, Color(1, 0, 0));
    EXPECT_EQ(spans[0].style, FontStyle::Normal);
    EXPECT_EQ(spans[1].style, FontStyle::Bold);
    EXPECT_EQ(spans[2].text, "c");
    EXPECT_EQ(spans[2].size, 20);
    EXPECT_EQ(spans[2].color, Color(1, 0, 0));
    EXPECT_EQ(spans[3].text, "d");
    EXPECT_EQ(spans[3].size, 40) << "</size> restores the outer size";
    EXPECT_EQ(spans[3].style, FontStyle::Bold);
    EXPECT_EQ(spans[4].text, "e");
    // Outside colour tags a span has no colour at all, rather than some default one.
    EXPECT_FALSE(spans[4].color.has_value());
    EXPECT_EQ(spans[4].style, FontStyle::Normal);
}

TEST(RichText, ColoursNestAndBoldItalicCombine) {
    auto spans =
        RichText::Parse("<#00FF00>g<color=#0000FF80>b</color>g</color><b><i>x</i></b>", 10);
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].color, Color(0, 1, 0));
    // The eight-digit form ends with the alpha: hex 80 is 128 of 255.
    EXPECT_EQ(spans[1].color, Color::FromBytes(0, 0, 255, 128));
    EXPECT_EQ(spans[2].color, Color(0, 1, 0));
    EXPECT_EQ(spans[3].style, FontStyle::BoldItalic);
}

TEST(RichText, SizesAbsolutePercentAndSteps) {
    // The text's own size is 40, so 150% gives 60. A signed size is a step from the enclosing one:
    // 30 + 5 = 35. The tags are left open, and an open tag still applies to the text after it.
    struct Case {
        const char* text;
        float size;
    } cases[] = {
        {"<size=20>x", 20},
        {"<size=150%>x", 60},
        // Percentages are of the text's own size, not of an enclosing size tag.
        {"<size=50%><size=50%>x", 20},
        {"<size=30><size=+5>x", 35},
        {"<size=30><size=-5>x", 25},
        {"<size=24px>x", 24},
    };
    for (const Case& c : cases) {
        auto spans = RichText::Parse(c.text, 40);
        ASSERT_EQ(spans.size(), 1u) << c.text;
        EXPECT_FLOAT_EQ(spans[0].size, c.size) << c.text;
    }
}

TEST(RichText, UnknownAndMalformedTagsStayAsText) {
    // Being a known tag is not enough: the value must be usable too. Zero, nan and inf are refused
    // as sizes, and so are a value on the b tag and one on a closing tag.
    const char* kept[] = {"<foo>x</foo>",      "a < b > c",          "<size=big>x", "<size=0>x",
                          "<color=nocolour>x", "<color=#12>x",       "<b=1>x",      "<sprite=3>",
                          "unclosed <b",       "<line-height=x>y",   "</size=3>",   "<size=nan>x",
                          "<size=inf>x",       "<line-height=nan%>x"};
    for (const char* text : kept) {
        EXPECT_EQ(RichText::StripTags(text), text) << text;
    }
    EXPECT_EQ(RichText::StripTags("<b>bold</b> <unknown>tag</unknown>"),
              "bold <unknown>tag</unknown>");
    // A known closing tag with nothing open is markup all the same and changes nothing.
    auto spans = RichText::Parse("</b></color>x", 12);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "x");
    EXPECT_EQ(spans[0].style, FontStyle::Normal);
}

TEST(RichText, LineHeightAndSprites) {
    auto spans = RichText::Parse("<line-height=75%>😀</line-height>a<sprite name=\"star\">b", 40);
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_FLOAT_EQ(spans[0].lineHeight, 0.75f);
    EXPECT_EQ(spans[0].text, "😀");
    // Zero stands for no line height in force, here after the closing tag.
    EXPECT_EQ(spans[1].lineHeight, 0);
    // A sprite is a span of its own with empty text, so it separates the letters around it.
    EXPECT_EQ(spans[2].sprite, "star");
    EXPECT_TRUE(spans[2].text.empty());
    EXPECT_EQ(spans[3].text, "b");
    EXPECT_EQ(RichText::Parse("<sprite name=heart>", 10).at(0).sprite, "heart");
}

TEST(RichText, ASpriteIsNamedByItsNameAttributeNotByItsAsset) {
    struct Case {
        const char* text;
        const char* sprite;
    };
    const Case cases[] = {
        {"<sprite=\"Coins\" name=\"Coin_glow_sprite\">", "Coin_glow_sprite"},
        {"<sprite=Coins name=coin>", "coin"},
        {"<sprite=\"a b\" name='c d'>", "c d"},
        {"<sprite name=\"star\" tint=1>", "star"},
    };
    for (const Case& c : cases) {
        // The letters on both sides show that the tag swallows no neighbouring text: the sprite
        // must be the middle one of three spans.
        auto spans = RichText::Parse(std::string("x") + c.text + "y", 20);
        ASSERT_EQ(spans.size(), 3u) << c.text;
        EXPECT_EQ(spans[1].sprite, c.sprite) << c.text;
    }
    // The first has no name attribute, the second never closes its quote and the third gives an
    // empty name.
    for (const char* kept : {"<sprite=\"Coins\">", "<sprite=\"Coins name=x>", "<sprite name=>"}) {
        EXPECT_EQ(RichText::StripTags(kept), kept) << "no sprite name: not markup";
    }
    auto diamond = RichText::Parse(
        "<size=100> <sprite=\"Coin_glow_sprite\" name=\"Coin_glow_sprite\"></size>\n", 36);
    // The spans are the space, the sprite and the newline after the closing tag.
    ASSERT_EQ(diamond.size(), 3u);
    EXPECT_EQ(diamond[1].sprite, "Coin_glow_sprite");
    EXPECT_FLOAT_EQ(diamond[1].size, 100) << "the sprite takes the running size";
}

}  // namespace
