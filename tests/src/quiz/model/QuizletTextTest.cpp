/*
 * Checks how meanings are shortened and broken to fit quiz buttons. Cut and CutMeaning reduce a
 * meaning to its first part, KanjiOptionLabel puts that behind the kanji, and Hyphenate breaks
 * words that are still too long.
 */
#include "src/language/WordBreakHandler.h"
#include "src/quiz/model/QuizletText.h"
#include "tests/src/quiz/model/QuizModelFixture.h"

namespace zorvane {
namespace {

class QuizletTextTest : public QuizModelTest {
  protected:
    WordBreakHandler& breaks = model.Scene().CreateNode("breaks").AddComponent<WordBreakHandler>();
};

TEST_F(QuizletTextTest, HyphenatedLabelsBreakLongWordsOnceWithOneSpace) {
    const struct {
        const char* text;
        const char* label;
    } cases[] = {
        {"fortune-telling", "fortune- telling"},
        {"well- known", "well- known"},
        {"-abc", "-abc"},
        {"abc-", "abc-"},
        {"abbreviation", "abbrevi- ation"},
        {"the abbreviation of", "the abbrevi- ation of"},
        {"everything", "everything"},
        // Not in the English table: broken in its middle, with one space after the hyphen.
        {"marchandise", "march- andise"},
    };
    // "everything" has ten letters and stays whole, while the eleven of "marchandise" split after
    // the fifth.
    for (const auto& c : cases) {
        EXPECT_EQ(QuizletText::Hyphenate(c.text, &breaks), c.label) << c.text;
    }
    EXPECT_EQ(QuizletText::Hyphenate("abbreviation", nullptr), "abbreviation");
}

// Parentheticals go before the cut, so the "/" inside "(1/60 minute)" does not cut 秒.
TEST_F(QuizletTextTest, MeaningsAreCutAfterTheirParentheticalsGo) {
    EXPECT_EQ(Kanji("秒").GetFirstMeaning(false, true), "second (1/60 minute)");
    EXPECT_EQ(QuizletText::CutMeaning(Kanji("秒")), "second");
    EXPECT_EQ(QuizletText::KanjiOptionLabel(Kanji("秒")), "秒 (Second)");
    EXPECT_EQ(QuizletText::KanjiOptionLabel(Kanji("明")), "明 (Bright)");
    // Without "(b)" the text is cut at the slash and trimmed to "a". "(only)" would leave nothing,
    // so it is kept, and passing false keeps the parenthetical but still cuts.
    EXPECT_EQ(QuizletText::Cut(" a (b) / c"), "a");
    EXPECT_EQ(QuizletText::Cut("(only)"), "(only)");
    EXPECT_EQ(QuizletText::Cut("a (b) / c", false), "a (b)");
}

}  // namespace
}  // namespace zorvane
