/*
 * Runs the converters that turn dictionary and syllable lists into tab-separated tables and
 * compares the results with exact text. Apart from the direct IsArabic checks, a test writes small
 * inputs into a TestHome folder, runs a convert command with that same folder as --out, then reads
 * back the written file or the printed lines. Some steps feed on earlier ones: the second
 * syllables run reads the index that the first one wrote. The last run takes the built tables as
 * its input.
 */
#include "src/devtools/LanguageConverters.h"
#include "tests/src/devtools/DevtoolsRun.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

using zvtest::Devtools;
using zvtest::ReadText;

// Digits alone and an empty string pass without one Arabic letter, while a single Latin letter
// after an Arabic word is enough to fail.
TEST(LanguageConvertersTest, ArabicTextIsArabicLettersDigitsAndTheirPunctuationOnly) {
    EXPECT_TRUE(LanguageConverters::IsArabic("العربية (١٢٣) - ٤"));
    EXPECT_TRUE(LanguageConverters::IsArabic("2024"));
    EXPECT_TRUE(LanguageConverters::IsArabic(""));
    EXPECT_FALSE(LanguageConverters::IsArabic("العربية a"));
}

TEST(LanguageConvertersTest, ArabicAndCjkListsBecomeTwoColumnTables) {
    const zvtest::TestHome home;
    const std::string out = home.Path().string();
    // Returns the path of the file it writes, so it can stand inside an argument list: arguments
    // are evaluated before Devtools is entered, so the input exists when the command opens it.
    const auto file = [&](const char* name, const std::string& text) {
        zvtest::WriteText(home.Path() / name, text);
        return (home.Path() / name).string();
    };
    // 日 has two Arabic words, the last of its ids is missing from the word list.
    const std::string words = file("words.txt", "1\tشمس\t0\n2\tيوم\t0\n10\t日\t1\n11\t月\t1");
    const std::string pairs = file("pairs.txt", "x\t10\t1\nx\t10\t2\nx\t10\t9\nx\t11\t2");
    ASSERT_EQ(
        Devtools({"convert", "arabic", "--words", words, "--translations", pairs, "--out", out})
            .exitCode,
        0);
    // The pairs link id 10 to 1, 2 and 9, and id 11 to 2. So 日 gets two words joined by a
    // semicolon, 9 adds nothing, and يوم serves both rows.
    EXPECT_EQ(ReadText(home.Path() / "arja_kd.txt"), "日\tشمس;يوم\n月\tيوم\n");
    // Both rows carry id 1; the message quotes the whole second row.
    const std::string twice = file("twice.txt", "1\tشمس\t0\n1\tيوم\t0");
    EXPECT_EQ(
        Devtools({"convert", "arabic", "--words", twice, "--translations", pairs, "--out", out},
                 true)
            .lines.back(),
        "zorvane-devtools: AR: Already contained! 1\tيوم\t0");

    // The bracketed reading is dropped from 日(ひ), so both pairs meet under 日 and their meanings
    // are joined. 月 has no pair and keeps its row with an empty last column.
    ASSERT_EQ(
        Devtools({"convert", "arabic-edict", "--pairs", file("arja.txt", "日(ひ)\tشمس\n日\tنهار"),
                  "--words", file("en.txt", "日\t12\tひ (hi)\tday\n月\t13\tつき (tsuki)\tmoon"),
                  "--out", out})
            .lines,
        std::vector<std::string>{"AR Counter=1"});
    EXPECT_EQ(ReadText(home.Path() / "edict2WordDic_ar.txt"),
              "日\t12\tひ (hi)\tشمس;نهار\n月\t13\tつき (tsuki)\t\n");

    // 月's only translation id is missing: it is left out.
    ASSERT_EQ(Devtools({"convert", "cjkx", "--words",
                        file("cjk.txt", "id\tword\tlang\n1\t日\t7\n2\t月\t7\n3\tsun\t2\n4\tday\t2"),
                        "--trans", file("links.txt", "id\tcjk\tx\na\t1\t3\nb\t1\t4\nc\t2\t9"),
                        "--lang", "en", "--cjk", "7", "--out", out})
                  .exitCode,
              0);
    // Word 1 links to 3 and 4, which gives "sun; day" in link order. The header rows of the inputs
    // leave nothing in the result.
    EXPECT_EQ(ReadText(home.Path() / "jaendic.txt"), "日\tsun; day\n");
    // Only the spelling before the slash becomes the key, and the input's final line break is not
    // carried over.
    ASSERT_EQ(
        Devtools({"convert", "cjkx-table", "--tsv", file("tsv.txt", "日 / 曰\tsun\n月\tmoon\n"),
                  "--lang", "zh", "--cjk", "0", "--x", "1", "--out", out})
            .exitCode,
        0);
    EXPECT_EQ(ReadText(home.Path() / "jazhdic.txt"), "日\tsun\n月\tmoon");
    // The second file has no translations array and adds no row.
    ASSERT_EQ(
        Devtools({"convert", "cjkx-json",
                  file("a.json",
                       R"({"translations":[{"p":"日","P":[{"p":"sun"},{"p":"day"}]},{"p":"月"}]})"),
                  file("b.json", R"({"other":[]})"), "--lang", "ko", "--out", out})
            .exitCode,
        0);
    EXPECT_EQ(ReadText(home.Path() / "jakodic.txt"), "日\tsun / day\n月");  // trimmed
    // Of the two 日 rows the later one wins, and the kana row is left out.
    const zvtest::DevtoolsRun seiwa = Devtools(
        {"convert", "seiwa", "--file", file("seiwa.txt", "lit\tes\n日\tsol\nひ\tno\n日\tdía\n"),
         "--lit", "0", "--es", "1"});
    EXPECT_EQ(seiwa.lines, std::vector<std::string>{"日\tdía"});
}

TEST(LanguageConvertersTest, SyllableListsAndTheBreakTableCoversTheMeanings) {
    const zvtest::TestHome home;
    const std::string out = home.Path().string();
    zvtest::WriteText(home.Path() / "raw.txt", "syl;la;ble\nword");
    ASSERT_EQ(Devtools({"convert", "syllables", "--raw", (home.Path() / "raw.txt").string(),
                        "--out", out})
                  .exitCode,
              0);
    // The key is the raw entry without its semicolons; a word with no break is its own key.
    EXPECT_EQ(ReadText(home.Path() / "indexedSyllables.txt"), "syllable\tsyl;la;ble\nword\tword\n");
    zvtest::WriteText(home.Path() / "meanings.txt", "1\tsyllable; word\n2\tnone");
    ASSERT_EQ(Devtools({"convert", "syllables", "--indexed",
                        (home.Path() / "indexedSyllables.txt").string(), "--meanings",
                        (home.Path() / "meanings.txt").string(), "--out", out})
                  .exitCode,
              0);
    // The part after "; " starts with a space: an empty word, which matches nothing.
    EXPECT_EQ(ReadText(home.Path() / "RelevantIndexedSyllables.txt"),
              "syllable\tsyl;la;ble\nword\tword\n");

    // The generated break table holds every word of the meaning files that it splits.
    ASSERT_EQ(Devtools({"convert", "syllables", "--indexed",
                        (std::filesystem::path(ZV_BUILD_DATA_DIR) / "word-breaks.txt").string(),
                        "--meanings", (zvtest::BuiltTables() / "kanjiMeaning_en.txt").string(),
                        "--neg-meanings",
                        (zvtest::BuiltTables() / "negKanjiMeaning_en.txt").string(), "--out", out})
                  .exitCode,
              0);
    // A lower bound leaves room for the tables to change, yet fails when few words match.
    EXPECT_GT(zvtest::LineCount(ReadText(home.Path() / "FoundSyllables.txt")), 4000u);
}

}  // namespace
}  // namespace zorvane
