/*
 * Checks the rules for single UTF-16 units: which script a unit belongs to, its romaji, its
 * counterpart in the other kana script and whether it needs a special font. The range limits
 * tested first matter to the rest, because the romaji table is addressed by distance from the
 * first hiragana, 0x3041, and ends before the hiragana class does.
 */
#include "src/language/JapaneseCharacter.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace zorvane {
namespace {

using JC = JapaneseCharacter;

TEST(JapaneseCharacterTest, ClassRangesIncludeTheirEndsOnly) {
    struct Case {
        bool (*test)(char16_t);
        char16_t first, last;
    };
    const Case cases[] = {{JC::isHiragana, 0x3041, 0x309E},
                          {JC::isFullwidthKatakana, 0x30A1, 0x30FE},
                          {JC::isHalfwidthKatakana, 0xFF66, 0xFF9D},
                          {JC::isKanji, 0x4E00, 0x9FA5},
                          {JC::isKanji, 0x3005, 0x3007},
                          {JC::isRomaji, 0x41, 0x90},
                          {JC::isRomaji, 0x21, 0x3A}};
    // Testing one unit outside each end catches an off-by-one limit. Romaji has two ranges, so
    // 0x3B to 0x40 lie in a gap and are rejected.
    for (const Case& c : cases) {
        EXPECT_TRUE(c.test(c.first)) << std::hex << int(c.first);
        EXPECT_TRUE(c.test(c.last)) << std::hex << int(c.last);
        EXPECT_FALSE(c.test(c.first - 1)) << std::hex << int(c.first - 1);
        EXPECT_FALSE(c.test(c.last + 1)) << std::hex << int(c.last + 1);
    }
    EXPECT_TRUE(JC::isRomaji(u'z'));
    EXPECT_FALSE(JC::isRomaji(u' '));
    EXPECT_TRUE(JC::isKana(u'ｱ'));
    EXPECT_TRUE(JC::isKatakana(u'ア'));
}

TEST(JapaneseCharacterTest, RomajiTableCoversEveryHiraganaOfItsRange) {
    for (std::string_view entry : JC::romaji) {
        EXPECT_FALSE(entry.empty());
    }
    EXPECT_EQ(JC::lookupRomaji(u'ぁ'), "a");
    EXPECT_EQ(JC::lookupRomaji(u'っ'), "tsu");
    // Small ゃ gives only its vowel, which lets a caller put a prefix before it: "ky" + "a" for きゃ.
    EXPECT_EQ(JC::lookupRomaji(u'ゃ'), "a");
    EXPECT_EQ(JC::lookupRomaji(u'ゎ'), "wa");
    EXPECT_EQ(JC::lookupRomaji(u'ん'), "n");
    EXPECT_EQ(JC::lookupRomaji(u'ゔ'), "v");
    EXPECT_EQ(JC::lookupRomaji(u'ゖ'), "ke");
    // The table's 86 entries cover 0x3041 to 0x3096; the next unit still counts as hiragana but
    // must yield empty text.
    EXPECT_EQ(JC::lookupRomaji(0x3097), "");
}

TEST(JapaneseCharacterTest, ConversionsBetweenScripts) {
    EXPECT_EQ(JC::toKatakana(u'ひ'), u'ヒ');
    EXPECT_EQ(JC::toKatakana(u'A'), u'A');
    EXPECT_EQ(JC::toHiragana(u'カ'), u'か');
    EXPECT_EQ(JC::toHiragana(u'日'), u'日');
    // Half-width katakana follow their own order, not the hiragana block's.
    EXPECT_EQ(JC::toHiragana(u'ｱ'), u'あ');
    // ｦ is the first half-width kana of the range, while を stands near the end of the hiragana, so
    // no fixed offset can map them.
    EXPECT_EQ(JC::toHiragana(u'ｦ'), u'を');
    EXPECT_EQ(JC::toHiragana(u'ｯ'), u'っ');
    EXPECT_EQ(JC::toHiragana(u'ﾝ'), u'ん');
    EXPECT_EQ(JC::toRomaji(u'し'), "shi");
    EXPECT_EQ(JC::toRomaji(u'シ'), "SHI");
    EXPECT_EQ(JC::toRomaji(u'ｼ'), "SHI");
    EXPECT_EQ(JC::toRomaji(u'日'), "日");
}

TEST(JapaneseCharacterTest, PrivateUseAndSpecialsNeedTheirOwnFont) {
    EXPECT_TRUE(JC::CanBeDisplayedInAllFonts(u'日'));
    // The high byte decides: 0xEE and 0xFF are refused, 0xED is not.
    EXPECT_FALSE(JC::CanBeDisplayedInAllFonts(0xEE12));
    EXPECT_FALSE(JC::CanBeDisplayedInAllFonts(0xFF01));
    EXPECT_TRUE(JC::CanBeDisplayedInAllFonts(0xED00));
    EXPECT_TRUE(JC::CanBeDisplayedInAllFonts(0x0EE5)) << "EE not in the high byte";
    EXPECT_FALSE(JC::CanBeDisplayedInAllFonts(0xD842)) << "half of a character beyond the plane";
}

TEST(JapaneseCharacterTest, HexToUnicodeTakesOneOrTwoBytes) {
    EXPECT_EQ(JC::HexToUnicode("3042"), u'あ');
    EXPECT_EQ(JC::HexToUnicode(" 41 "), u'A');
    EXPECT_EQ(JC::HexToUnicode("304"), char16_t(0x30));  // the odd last digit is ignored
    EXPECT_EQ(JC::HexToUnicode(""), std::nullopt);
    EXPECT_EQ(JC::HexToUnicode("304142"), std::nullopt);
    EXPECT_EQ(JC::HexToUnicode("zz"), std::nullopt);
}

TEST(JapaneseCharacterTest, RandomHiraganaCoversTheTableUniformly) {
    engine::Random::InitState(7);
    std::set<std::string> seen;
    // With 5000 draws over 86 entries, the chance of missing a given one is about e^-58, so a size
    // below 86 points to an unreachable entry.
    for (int i = 0; i < 5000; ++i) {
        seen.insert(JC::GetRandomHiragana());
    }
    EXPECT_EQ(seen.size(), 86u);
    EXPECT_TRUE(seen.count("ぁ"));
    EXPECT_TRUE(seen.count("ゖ"));
}

}  // namespace
}  // namespace zorvane
