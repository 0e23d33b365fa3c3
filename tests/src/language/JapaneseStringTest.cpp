/*
 * Checks the operations on whole UTF-8 texts: romanisation, script tests, filters, kana conversion
 * and the extraction of kanji. Romanisation has the most rules, since a kana's spelling can depend
 * on its neighbours. The two tests that build Kanji objects need a LanguageModelScene alive for
 * its tables; the others work on text alone.
 */
#include "src/language/JapaneseString.h"

#include "engine/core/Utf.h"
#include "src/language/JapaneseCharacter.h"

#include "src/language/Kanji.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

using JS = JapaneseString;

TEST(JapaneseStringTest, ToRomaji) {
    // Small kana join the one before: き supplies "ky" and ゃ "a", so きゃく is "kyaku". っ doubles the
    // next consonant but becomes t before "ch", and ʔ where nothing can be doubled. ー repeats the
    // vowel before it, except that o is lengthened with u, as in KOUHII; with no vowel before it,
    // it vanishes. Katakana gives capitals.
    const std::pair<std::string_view, std::string_view> cases[] = {{"きゃく", "kyaku"},
                                                                   {"がっこう", "gakkou"},
                                                                   {"まっちゃ", "matcha"},
                                                                   {"きって", "kitte"},
                                                                   {"あっ", "aʔ"},
                                                                   {"キッテ", "KITTE"},
                                                                   {"コーヒー", "KOUHII"},
                                                                   {"ラーメン", "RAAMEN"},
                                                                   {"日本", "日本"},
                                                                   {"しゅくだい", "shukudai"},
                                                                   {"じょうず", "jouzu"},
                                                                   {"ちゃ", "cha"},
                                                                   {"りょこう", "ryokou"},
                                                                   {"ニュース", "NYUUSU"},
                                                                   {"トーキョー", "TOUKYOU"},
                                                                   {"ｷｯﾃ", "KITTE"},
                                                                   {"っ日", "ʔ日"},
                                                                   {"ー", ""},
                                                                   {"", ""},
                                                                   {"  ", ""},

                                                                   {"ちいさいぁ", "chiisaia"},
                                                                   {"ゔ", "vu"},
                                                                   {"ゝ", ""},
                                                                   {"a", "a"},
                                                                   {"おー", "ou"},
                                                                   {"カッパ", "KAPPA"}};
    for (const auto& [input, output] : cases) {
        EXPECT_EQ(JS::toRomaji(input), output) << input;
    }
}

// Modified Hepburn for the loanword and voiced-ji syllables the plain table drops or garbles.
TEST(JapaneseStringTest, ToRomajiKeepsEverySyllableOfLoanwordsAndVoicedJi) {
    // ヴ is VU unless a small kana follows and replaces the vowel: ヴァ is VA, ヴュ is VYU. The U must
    // also survive before another script, as in ORIIVUiro. ぢ with a small kana is spelled like じ,
    // so ぢゃ is "ja".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ホンデュラス", "HONDYURASU"},
        {"デュラム", "DYURAMU"},
        {"ジュネーヴ", "JUNEEVU"},
        {"オリーヴいろ", "ORIIVUiro"},
        {"スラヴごは", "SURAVUgoha"},
        {"ヴァイオリン", "VAIORIN"},
        {"ヴィ", "VI"},
        {"ヴュ", "VYU"},
        {"ぢゃない", "janai"},
        {"いちにちぢゅう", "ichinichijuu"},
        {"はなぢょうちん", "hanajouchin"},
        {"バイフューエル", "BAIFYUUERU"},
        {"テューバ", "TYUUBA"}};
    for (const auto& [input, output] : cases) {
        EXPECT_EQ(JS::toRomaji(input), output) << input;
    }
}

TEST(JapaneseStringTest, WholeTextClassesRejectMixesAndBlanks) {
    EXPECT_TRUE(JS::isHiragana("ひらがな"));
    EXPECT_FALSE(JS::isHiragana("ひら がな"));
    EXPECT_FALSE(JS::isHiragana(""));
    EXPECT_FALSE(JS::isHiragana("   "));
    EXPECT_TRUE(JS::isKatakana("カタカナ"));
    EXPECT_TRUE(JS::isKatakana("ｶﾀｶﾅ"));
    // Half-width and full-width katakana are separate classes here, so a mix of both fails just as
    // hiragana with katakana does in the next check.
    EXPECT_FALSE(JS::isKatakana("ｱア"));
    EXPECT_FALSE(JS::isKana("あア"));
    EXPECT_TRUE(JS::hasKatakana("あア"));
    EXPECT_TRUE(JS::hasHiragana("日本のこと"));
    EXPECT_TRUE(JS::hasKanji("のこと日"));
    EXPECT_FALSE(JS::hasKanji("のこと"));
    // A blank after the kanji is tolerated, one in front is not.
    EXPECT_TRUE(JS::isKanji("日 "));
    EXPECT_FALSE(JS::isKanji(" 日"));
    EXPECT_TRUE(JS::isKanji("々〆〇"));
    // Brackets lie inside the romaji range 0x41 to 0x90; the space, 0x20, lies below both romaji
    // ranges.
    EXPECT_TRUE(JS::isRomaji("[abc]"));
    EXPECT_FALSE(JS::isRomaji("abc def"));
}

TEST(JapaneseStringTest, FiltersAndConversions) {
    // The space is neither romaji nor kanji, so this filter keeps it while the next one drops it.
    EXPECT_EQ(JS::RemoveRomaji("a日b本 c"), "日本 ");
    EXPECT_EQ(JS::RemoveAllButRomaji("a日b本 c"), "abc");
    EXPECT_EQ(JS::RemoveAllButKanji("日のa本"), "日本");
    EXPECT_EQ(JS::RemoveAllButKanji("々〆〇ヶ😀龥龦"), "々〆〇龥");  // the edges of the kanji ranges
    EXPECT_EQ(JS::RemoveAllButKanji("\xff日\xe6\x97"), "日");       // invalid bytes are no kanji
    EXPECT_EQ(JS::toKatakana("ひらがなA"), "ヒラガナA");
    EXPECT_EQ(JS::toHiragana("カタカナ日"), "かたかな日");
    EXPECT_EQ(JS::toHiragana(" "), "");
    EXPECT_EQ(JS::ReverseJapaneseString("日本語"), "語本日");
    // Reversal goes by whole characters; swapping UTF-16 units would break the emoji's surrogate
    // pair.
    EXPECT_EQ(JS::ReverseJapaneseString("a😀b"), "b😀a");
    EXPECT_EQ(JS::ReverseJapaneseString("  "), "");
}

TEST(JapaneseStringTest, GetKanjiKeepsTheStandaloneKanjiOnly) {
    LanguageModelScene model;
    std::string component;
    // Look for a component, which has a negative index, whose literal is itself in the kanji
    // range. Any other character would be dropped for its script and would not show that
    // components are excluded.
    for (const auto& [index, row] : KanjiControl::literalDataDic) {
        if (index < 0 && row.size() > 1 &&
            JapaneseCharacter::isKanji(engine::Utf::FirstUnit(row[1]))) {
            component = row[1];
            break;
        }
    }
    // Without such a component the check below would pass without testing the exclusion.
    ASSERT_FALSE(component.empty());
    const std::vector<Kanji> kanji = JS::GetKanji("日" + component + "の本");
    ASSERT_EQ(kanji.size(), 2u);
    EXPECT_EQ(kanji[0].Literal(), "日");
    EXPECT_EQ(kanji[1].Literal(), "本");
    EXPECT_TRUE(JS::GetKanji("").empty());
}

TEST(JapaneseStringTest, ExtractKanjiFromMixedTextListsEachKanjiOnce) {
    LanguageModelScene model;
    const std::vector<Kanji> kanji = TextDataLoader::ExtractKanjiFromMixedText("日本の日曜日、明");
    // 日 occurs three times but is listed once; the order is that of first appearance.
    EXPECT_EQ(kanji, (std::vector<Kanji>{Kanji("日"), Kanji("本"), Kanji("曜"), Kanji("明")}));
}

TEST(JapaneseStringTest, VoicedVersions) {
    using V = std::vector<std::string>;
    // The unvoiced kana comes first, followed by the voiced forms that exist: two for は, one for
    // つ, none for あ.
    EXPECT_EQ(JS::GetVoicedVersions("は"), (V{"は", "ば", "ぱ"}));
    EXPECT_EQ(JS::GetVoicedVersions("つ"), (V{"つ", "づ"}));
    EXPECT_EQ(JS::GetVoicedVersions("あ"), (V{"あ"}));
}

TEST(JapaneseStringTest, YouonPrefixesSitOnTheirKana) {
    // The table is indexed by distance from ぁ, 0x3041: き is 0x304D, so its entry is number 12.
    // Kana that cannot take a small ゃ, ゅ or ょ, such as か, have empty entries.
    EXPECT_EQ(JS::voicedRomaji[u'き' - 0x3041], "ky");
    EXPECT_EQ(JS::voicedRomaji[u'よ' - 0x3041], "yo");
    EXPECT_EQ(JS::voicedRomaji[u'か' - 0x3041], "");
}

}  // namespace
}  // namespace zorvane
