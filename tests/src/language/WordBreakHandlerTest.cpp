/*
 * Checks where words are broken for hyphenation: from a table of syllables, from a vowel heuristic
 * and from hyphenation patterns. The handler is a scene component that fills its lookup as the
 * scene is built, so a test sets its own table inside the Build callback or leaves it unset to get
 * the built-in one.
 */
#include "src/language/WordBreakHandler.h"

#include "engine/core/Scene.h"
#include "engine/store/Assets.h"
#include "src/language/HyphenPatterns.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zorvane {
namespace {

TEST(WordBreakHandlerTest, HyphenatesAtTheLastVisibleBreak) {
    engine::Scene scene;
    WordBreakHandler* made = nullptr;
    scene.Build([&](engine::Scene& s) {
        made = &s.CreateNode("breaks").AddComponent<WordBreakHandler>();
        made->relevantIndexedSyllables = "syllable\tsyl;labl;e\ncat\tcat\n";
    });
    WordBreakHandler& handler = *made;
    // A break is stored as the index of the letter before it: syl ends at 2 and labl at 6.
    EXPECT_EQ(handler.wordBreakLookup["syllable"], (std::vector<int>{2, 6}));
    // The last break at or before the given index wins: 5 reaches only break 2, 6 reaches break 6,
    // and 1 reaches none.
    EXPECT_EQ(handler.Hyphenate("syllable", 5), "syl-lable");
    EXPECT_EQ(handler.Hyphenate("syllable", 6), "syllabl-e");
    EXPECT_EQ(handler.Hyphenate("syllable", 1), "syllable");
    EXPECT_EQ(handler.Hyphenate(" SYLLable ", 5), "syl-lable");
    EXPECT_EQ(handler.Hyphenate("Cat", 9), "cat");
    // An unlisted word of ten letters is split in the middle, while one of seven stays whole.
    EXPECT_EQ(handler.Hyphenate("abcdefghij", 3), "abcde- fghij");
    EXPECT_EQ(handler.Hyphenate("abcdefg", 3), "abcdefg");
    EXPECT_EQ(handler.Hyphenate("  Two Words ", 3), "Two Words");
}

TEST(WordBreakHandlerTest, SyllableHeuristics) {
    const std::pair<const char*, int> counts[] = {
        {"table", 2}, {"made", 1}, {"yes", 0}, {"banana", 3}, {"yellow", 2}};
    for (const auto& [word, count] : counts) {
        EXPECT_EQ(WordBreakHandler::SyllableCount(word), count) << word;
    }
    // The indexes are those of the counted vowels; the final e of made is left out.
    EXPECT_EQ(WordBreakHandler::SyllableIndexer("banana"), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(WordBreakHandler::SyllableIndexer("made"), (std::vector<int>{1}));
}

TEST(WordBreakHandlerTest, LiangWithTheInstalledPatterns) {
    std::ifstream file("/usr/share/hyphen/hyph_en_US.dic");
    ASSERT_TRUE(file);
    const auto patterns =
        HyphenPatterns::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
    ASSERT_TRUE(patterns);
    EXPECT_EQ(patterns->Syllabify("hyphenation"), "hy;phen;ation");
    EXPECT_EQ(patterns->Syllabify("computer"), "com;puter");  // no break before the last 3 letters
    EXPECT_EQ(patterns->Syllabify("cat"), "cat");
    EXPECT_EQ(patterns->Breaks("hyphenation"), (std::vector<int>{1, 5}));
    // A header without patterns gives no result.
    EXPECT_FALSE(HyphenPatterns::Parse("UTF-8\nLEFTHYPHENMIN 2\n"));
}

TEST(WordBreakHandlerTest, BuiltInTableLoadsWhenTheHandlerWakes) {
    if (!engine::Assets::Find("word-breaks")) {
        GTEST_SKIP() << "the built-in tables are not generated in this build";
    }
    engine::Scene scene;
    WordBreakHandler* handler = nullptr;
    scene.Build([&](engine::Scene& s) {
        handler = &s.CreateNode("breaks").AddComponent<WordBreakHandler>();
    });
    EXPECT_GT(handler->wordBreakLookup.size(), 1000u);
    // The lookup ignores case, and the break after abbrevi is at index 6.
    EXPECT_EQ(handler->Hyphenate("Abbreviation", 6), "abbrevi-ation");
}

}  // namespace
}  // namespace zorvane
