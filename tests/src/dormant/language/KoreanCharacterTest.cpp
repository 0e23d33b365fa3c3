/*
 * Checks joining Korean letters into syllables and splitting them again. Chosen cases fix the
 * rules, then two round trips run both directions against each other, one over the full syllable
 * range and one over real annotation text. Both round trips also count what they checked, so a
 * loop that did nothing cannot pass.
 */
#include "engine/core/Utf.h"
#include "src/dormant/language/KoreanCharacter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zorvane {
namespace {

using K = KoreanCharacter;

TEST(KoreanCharacterTest, ComposesAndDecomposesAsTheRulesSay) {
    // A consonant after a vowel closes the syllable only if no vowel follows it. In "ㄱㅏㄱㅏ" the
    // second ㄱ therefore opens a new syllable, while in "ㄱㅏㄴㄴ" the first ㄴ closes 간 and the second
    // is left over.
    const std::pair<const char*, const char*> composed[] = {
        {"ㅎㅏㄴㄱㅡㄹ", "한글"},
        {"ㄱㅏㄱㅏ", "가가"},
        {"ㄱㅏㄸㅏ", "가따"},
        {"ㄱㅏㄴㄴ", "간ㄴ"},
        {"ㅏㅏ", "ㅏㅏ"},
        {"Aㄱㅏ B", "A가 B"},
        // A letter that cannot lead a syllable passes alone and spoils nothing after it.
        {"ㄱㅏㄸ", "가ㄸ"},
        {"ㅋㄱㅏ", "ㅋ가"},
        {"ㅏㄱㅏ", "ㅏ가"}};
    for (const auto& [in, out] : composed) {
        EXPECT_EQ(K::compose(in), out) << in;
    }
    EXPECT_EQ(K::decompose("한글"), "ㅎㅏㄴㄱㅡㄹ");
    // The first syllable has no final consonant and gives two letters; the last one, 0xD7A3, gives
    // three. The next code point is outside the range and gives none.
    EXPECT_EQ(K::decompose_syllable(0xAC00), (std::vector<char32_t>{0x3131, 0x314F}));
    EXPECT_EQ(K::decompose_syllable(0xD7A3), (std::vector<char32_t>{0x314E, 0x3163, 0x314E}));
    EXPECT_TRUE(K::decompose_syllable(0xD7A4).empty());
    EXPECT_FALSE(K::is_syllable(0xD7A4));
    EXPECT_TRUE(K::is_jamo_character(0));
    EXPECT_FALSE(K::is_jamo_character(0x1100));
    // ㅎ is initial 18, ㅏ vowel 0 and ㄴ final 4, so the result is 0xAC00 + (18 * 21 + 0) * 28 + 4 =
    // 0xD55C. In the next line a vowel stands first, which makes no syllable and gives 0.
    EXPECT_EQ(K::compose_jamo_characters(0x314E, 0x314F, 0x3134), 0xD55Cu);
    EXPECT_EQ(K::compose_jamo_characters(0x314F, 0x314F, 0), 0u);
}

TEST(KoreanCharacterTest, EverySyllableComesBackFromItsLetters) {
    int checked = 0;
    for (char32_t s = 0xAC00; s <= 0xD7A3; ++s) {
        const std::string syllable = engine::Utf::FromCodePoint(s);
        const std::string letters = K::decompose(syllable);
        ASSERT_EQ(K::compose(letters), syllable) << static_cast<uint32_t>(s);
        ++checked;
    }
    EXPECT_EQ(checked, K::NUMBER_OF_SYLLABLES);
}

// CLDR's Korean annotations (Unicode licence; Debian's unicode-cldr-core): every string of
// syllables survives decomposition and composition.
TEST(KoreanCharacterTest, CldrKoreanStringsRoundTrip) {
    std::ifstream file(ZV_CLDR_KO);
    ASSERT_TRUE(file) << ZV_CLDR_KO;
    std::stringstream text;
    text << file.rdbuf();
    const std::string xml = text.str();
    int strings = 0;
    // The trailing space keeps the enclosing "<annotations>" tag from matching. Each pass moves on
    // to the end of the value, so the search always goes forward.
    for (size_t at = 0; (at = xml.find("<annotation ", at)) != std::string::npos;) {
        const size_t start = xml.find('>', at) + 1;
        const size_t end = xml.find('<', start);
        const std::string value = xml.substr(start, end - start);
        at = end;
        // Text that decomposing leaves unchanged has no syllable to test and is not counted.
        if (K::decompose(value) != value) {
            EXPECT_EQ(K::compose(K::decompose(value)), value);
            ++strings;
        }
    }
    EXPECT_GT(strings, 3000);
}

}  // namespace
}  // namespace zorvane
