/*
 * Checks turning numbered pinyin into marked or otherwise formatted pinyin, and the colours given
 * to tones. Fixed cases cover spelling variants, output formats and errors. A run over dictionary
 * lines then compares each mark's place with a second rule written here separately, so the
 * converter is not measured against itself. Two tests replace the global log sink or count their
 * own work, and both matter to what they prove.
 */
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "src/dormant/language/PinyinFormatter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zorvane {
namespace {

using Format = HanyuPinyinOutputFormat;

TEST(PinyinFormatterTest, ToneMarksGoOnTheVowelTheRulesPick) {
    // The mark falls on the last vowel in "gui4" and "liu2", but on the e in "xue2". The spellings
    // "v", "u:" and "ü" all mean ü. Tone 5 and a syllable without a vowel, such as "m2", just lose
    // the digit. Two digits, as in "zhong12", leave the input as it was, and capitals come out
    // small.
    const std::pair<const char*, const char*> cases[] = {{"hao3", "hǎo"},
                                                         {"xiong1", "xiōng"},
                                                         {"gui4", "guì"},
                                                         {"liu2", "liú"},
                                                         {"xue2", "xué"},
                                                         {"lv4", "lǜ"},
                                                         {"lu:4", "lǜ"},
                                                         {"lüe4", "lüè"},
                                                         {"a5", "a"},
                                                         {"m2", "m"},
                                                         {"ZHONG1", "zhōng"},
                                                         {"zhong", "zhong"},
                                                         {"zhong12", "zhong12"},
                                                         {"Lu:", "lü"}};
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(PinyinFormatter::ConvertToneNumber2ToneMark(in), out) << in;
    }
    EXPECT_EQ(PinyinFormatter::GetToneNumber("nü3"), 3);
    EXPECT_EQ(PinyinFormatter::GetToneNumber("hao"), 0);
    // A digit beyond the tones gives 0, the same answer as no digit.
    EXPECT_EQ(PinyinFormatter::GetToneNumber("hao6"), 0);
}

TEST(PinyinFormatterTest, FormatsAndTheirErrors) {
    EXPECT_EQ(
        PinyinFormatter::FormatHanyuPinyin(
            "Lu:3", Format{HanyuPinyinVCharType::WITH_U_UNICODE, HanyuPinyinCaseType::LOWERCASE,
                           HanyuPinyinToneType::WITHOUT_TONE}),
        "lü");
    EXPECT_EQ(PinyinFormatter::FormatHanyuPinyin(
                  "Lu:3", Format{HanyuPinyinVCharType::WITH_V, HanyuPinyinCaseType::UPPERCASE,
                                 HanyuPinyinToneType::WITH_TONE_NUMBER}),
              "LV3");
    // Capitals have to reach the marked vowel as well, which lies outside ASCII.
    EXPECT_EQ(
        PinyinFormatter::FormatHanyuPinyin(
            "lu:3", Format{HanyuPinyinVCharType::WITH_U_UNICODE, HanyuPinyinCaseType::UPPERCASE,
                           HanyuPinyinToneType::WITH_TONE_MARK}),
        "LǙ");
    // Caught by hand because the message is checked too; ADD_FAILURE covers the case where nothing
    // is thrown. The format alone is refused, since "hao3" contains no ü.
    try {
        PinyinFormatter::FormatHanyuPinyin(
            "hao3", Format{HanyuPinyinVCharType::WITH_V, HanyuPinyinCaseType::LOWERCASE,
                           HanyuPinyinToneType::WITH_TONE_MARK});
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Tone marks cannot be added to v or u:");
    }
    EXPECT_THROW(PinyinFormatter::FormatHanyuPinyin("hao3", std::nullopt), std::invalid_argument);
    // The second string is cut into pieces of two letters, one for each tone from 1 to 5. Tone 6
    // has no piece, so using the rule with it throws.
    const auto rule = PinyinFormatter::CreateReplaceRule("iu", "iūiúiǔiùiu");
    EXPECT_EQ(rule.second, (std::vector<std::string>{"iū", "iú", "iǔ", "iù", "iu"}));
    EXPECT_THROW(PinyinFormatter::ConvertPinyinToToneMarkImpl("liu", 6, rule), std::out_of_range);
}

TEST(PinyinFormatterTest, AToneOutsideTheSchemeLogsAndGivesTheFirstColour) {
    std::string logged;
    engine::Log::SetSink(
        [&](engine::Log::Level, std::string_view, std::string_view message) { logged = message; });
    const auto pleco = PinyinFormatter::ToneColorScheme::PLECO;
    EXPECT_EQ(PinyinFormatter::GetColor(3, pleco), (engine::Color{0, 0, 1, 1}));
    // Tone 3 has its own colour, but tone 0 has none: it gets red, the first one, and the log line
    // names the scheme and the tone.
    EXPECT_EQ(PinyinFormatter::GetColor(0, pleco), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(logged, "[Zorvane] Out of range -- colorscheme=PLECO; toneNumber=0");
    engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
}

// The usual placement: a or e; the o of "ou"; otherwise the last vowel.
size_t UsualMarkPosition(const std::u32string& bare) {
    // An a or e wins wherever it stands. "ou" needs its own step, since the last-vowel rule would
    // pick the u: in "zhou" the mark belongs at index 2, not 3. Without any vowel the result is
    // npos, and the caller skips such words.
    for (char32_t v : {U'a', U'e'}) {
        if (const size_t at = bare.find(v); at != std::u32string::npos) {
            return at;
        }
    }
    if (const size_t at = bare.find(U"ou"); at != std::u32string::npos) {
        return at;
    }
    return bare.find_last_of(U"iouü");
}

// Every numbered syllable of the first 2,000 CEDICT lines gets exactly one mark, where the usual
// rule puts it.
TEST(PinyinFormatterTest, CedictSyllablesGetOneMarkWhereTheUsualRulePutsIt) {
    std::ifstream file(ZV_CEDICT);
    ASSERT_TRUE(file);
    const std::u32string marked = U"āáǎàōóǒòēéěèīíǐìūúǔùǖǘǚǜ";
    const std::u32string plain = U"aaaaooooeeeeiiiiuuuuüüüü";
    int syllables = 0;
    std::string line;
    // The header has no increment because comment lines and lines without a bracketed reading are
    // passed over without being counted.
    for (int n = 0; n < 2000 && std::getline(file, line);) {
        const size_t open = line.find('['), close = line.find(']');
        if (line[0] == '#' || open == std::string::npos || close == std::string::npos) {
            continue;
        }
        ++n;
        std::istringstream reading(line.substr(open + 1, close - open - 1));
        for (std::string word; reading >> word;) {
            const int tone = PinyinFormatter::GetToneNumber(word);
            // Only tones 1 to 4 carry a mark, so neutral and unnumbered words are left out.
            if (tone < 1 || tone > 4) {
                continue;
            }
            ++syllables;
            // Split into code points because a marked vowel takes several bytes in UTF-8; the
            // index then counts letters, as UsualMarkPosition does.
            const std::vector<char32_t> out =
                engine::Utf::CodePoints(PinyinFormatter::ConvertToneNumber2ToneMark(word));
            std::u32string bare;
            size_t mark = std::u32string::npos, marks = 0;
            for (char32_t c : out) {
                const size_t found = marked.find(c);
                if (found != std::u32string::npos) {
                    // The position is taken before the letter is appended, so it is the letter's
                    // own index. For "hǎo" the mark is 1, and ǎ is replaced by the plain letter at
                    // the same index, leaving "hao".
                    mark = bare.size();
                    ++marks;
                    c = plain[found];
                }
                bare += c;
            }
            if (bare.find_first_of(U"aeiouü") == std::u32string::npos) {
                continue;  // m, ng, r: no vowel to mark
            }
            EXPECT_EQ(marks, 1u) << word;
            EXPECT_EQ(mark, UsualMarkPosition(bare)) << word;
        }
    }
    // Without this floor, a file whose readings no longer parse would pass with nothing checked.
    EXPECT_GT(syllables, 4000);
}

}  // namespace
}  // namespace zorvane
