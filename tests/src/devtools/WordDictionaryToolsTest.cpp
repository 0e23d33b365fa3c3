/*
 * Runs the developer tools' word dictionary commands through Devtools() and checks their exit
 * codes, printed lines and written files. Each test works in its own TestHome folder, which serves
 * as the --out folder for commands that write files. In the clean-up test the steps form a chain:
 * bad-parts writes the lists that remove-bad-literals and fix-bad-readings read, and the last also
 * needs the word table left by the one before it. Other tests compare output with the built tables
 * or with counts from the installed edict, so they depend on those files being present. SourceText
 * is also called directly, without a process.
 */
#include "engine/core/Utf.h"
#include "src/devtools/DataText.h"
#include "src/devtools/EdictParser.h"
#include "src/devtools/WordDicWriter.h"
#include "src/language/JapaneseString.h"
#include "tests/src/devtools/DevtoolsRun.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace zorvane {
namespace {

using zvtest::Devtools;
using zvtest::ReadText;

TEST(EdictCleanUpTest, OnlyAlternativesBesideAMarkedOneAreBadAndTheirRemovalFollows) {
    const zvtest::TestHome home;
    const std::string out = home.Path().string();
    zvtest::WriteText(home.Path() / "edict2.txt",
                      "甲;乙(P)\tこう;おつ(P)\n"      // 甲 and the reading こう are bad
                      "丙;丁\tへい;てい\n"            // no (P): nothing
                      "戊(P)\tぼ\n"                   // one alternative: nothing
                      "己;庚(P)\tき(己);こう(P)\n");  // き only for 己, which is not common
    ASSERT_EQ(Devtools({"edict", "bad-parts", "--table", (home.Path() / "edict2.txt").string(),
                        "--out", out})
                  .exitCode,
              0);
    // 甲 is listed because 乙 beside it has (P), and 己 because 庚 has it. 丙 and 丁 stay out since
    // neither is marked, and 戊 has no alternative to lose against.
    EXPECT_EQ(ReadText(home.Path() / "BadLiterals.txt"), "甲\n己\n");
    // A bad reading keeps the whole literal field in front of it and its own restriction behind
    // it. The later step needs both to tell which words lose the reading.
    EXPECT_EQ(ReadText(home.Path() / "BadReadings.txt"), "甲;乙(P)\tこう\n己;庚(P)\tき(己)\n");

    zvtest::WriteText(home.Path() / "words.txt",
                      "甲\t1\tこう (kou)\tx\n"
                      "乙\t1\tこう (kou), おつ (otsu)\ty\n"  // こう is bad for 乙: おつ stays
                      "庚\t1\tき (ki)\tz\n"                  // き is only 己's: stays
                      "乙\t1\tこう (kou)\tw\n");             // all readings bad: the line goes
    ASSERT_EQ(
        Devtools({"edict", "remove-bad-literals", "--words", (home.Path() / "words.txt").string(),
                  "--bad-literals", (home.Path() / "BadLiterals.txt").string(), "--out", out})
            .exitCode,
        0);
    // Only the row of 甲 goes here. Readings are left untouched, so both rows of 乙 still carry こう
    // until the next command.
    EXPECT_EQ(ReadText(home.Path() / "edict2WordDic_goodLiterals.txt"),
              "乙\t1\tこう (kou), おつ (otsu)\ty\n庚\t1\tき (ki)\tz\n乙\t1\tこう (kou)\tw\n");
    // Takes the table written by the previous command, not words.txt, so the two must run in this
    // order.
    ASSERT_EQ(Devtools({"edict", "fix-bad-readings", "--words",
                        (home.Path() / "edict2WordDic_goodLiterals.txt").string(), "--bad-readings",
                        (home.Path() / "BadReadings.txt").string(), "--out", out})
                  .exitCode,
              0);
    // The first row of 乙 shrinks from two readings to one, while the last row held only こう and
    // disappears with it. 庚 keeps き because the bad entry reads き(己) and so speaks of 己 alone.
    EXPECT_EQ(ReadText(home.Path() / "edict2WordDic_goodLiteralsAndReadings.txt"),
              "乙\t1\tおつ (otsu)\ty\n庚\t1\tき (ki)\tz\n");
    // The reading comes first, then the literals it is restricted to, split at the comma; the (P)
    // mark is not part of the result.
    EXPECT_EQ(EdictParser::ParseReadingSubEntry("き(己,辛)(P)"),
              (std::vector<std::string>{"き", "己", "辛"}));
}

TEST(EdictCleanUpTest, TheDebianEdictHasNoAlternativesAndTheAllWordsTableIsTheBuiltOne) {
    const zvtest::TestHome home;
    const std::string out = home.Path().string();
    ASSERT_EQ(Devtools({"edict", "bad-parts", "--edict", "/usr/share/edict/edict", "--out", out})
                  .exitCode,
              0);
    EXPECT_EQ(ReadText(home.Path() / "BadLiterals.txt"), "");
    EXPECT_EQ(ReadText(home.Path() / "BadReadings.txt"), "");
    ASSERT_EQ(Devtools({"edict", "words-containing", "--words",
                        (zvtest::BuiltTables() / "edict2WordDic_en.txt").string(), "--out", out})
                  .exitCode,
              0);
    // The command ends its file with a line break that the built table lacks, hence the added one.
    EXPECT_EQ(ReadText(home.Path() / "HI-AllWordsContainingHI_goodLiteralsAndReadings.txt"),
              ReadText(zvtest::BuiltTables() / "allWordsStandard.txt") + "\n");
}

TEST(DicCheckTest, TheCommonWordsMissingFromOurDictionaryAreThoseOfFourKanjiOrMore) {
    const zvtest::DevtoolsRun missing =
        Devtools({"dic-check", "missing", "--edict", "/usr/share/edict/edict"});
    EXPECT_EQ(missing.exitCode, 0);
    // The count holds for one pairing of the installed edict and our dictionary; a change to
    // either can shift it.
    EXPECT_EQ(missing.lines.size(), 499u);
    for (const std::string& word : missing.lines) {
        // size() counts UTF-8 bytes, and a common kanji takes three, so four kanji give at least
        // 12.
        EXPECT_GE(JapaneseString::RemoveAllButKanji(word).size(), 4u * 3) << word;
    }

    const zvtest::TestHome home;
    zvtest::WriteText(home.Path() / "raw.txt",
                      "甲乙;甲(P) [こう] /first and second/other/\n"
                      "丙 [へい] /third/\n");
    zvtest::WriteText(home.Path() / "culled.txt", "甲乙\t1\tこう (kou)\tsecond\n");
    zvtest::WriteText(home.Path() / "missing.txt", "甲\n丙\n");
    ASSERT_EQ(
        Devtools({"dic-check", "comparison", "--raw", (home.Path() / "raw.txt").string(),
                  "--culled", (home.Path() / "culled.txt").string(), "--out", home.Path().string()})
            .exitCode,
        0);
    // The line of 甲乙 is listed although the culled table has that word, with the meaning "second".
    // 丙 has no culled row and is not listed.
    EXPECT_EQ(ReadText(home.Path() / "missingLines_RAW_comparison.txt"),
              "甲乙;甲(P) [こう] /first and second/other/\n");
    // A missing word brings back its whole raw line, even where it is only the second alternative
    // and carries (P), as 甲 does here.
    EXPECT_EQ(Devtools({"dic-check", "raw-lines", "--edict", (home.Path() / "raw.txt").string(),
                        "--missing", (home.Path() / "missing.txt").string()})
                  .lines,
              (std::vector<std::string>{"甲乙;甲(P) [こう] /first and second/other/",
                                        "丙 [へい] /third/"}));
    // The culled table knows 甲乙 but not 甲, and a word that merely begins with the missing one does
    // not count as its entry.
    EXPECT_EQ(Devtools({"dic-check", "entries", "--former", (home.Path() / "culled.txt").string(),
                        "--missing", (home.Path() / "missing.txt").string()})
                  .lines,
              std::vector<std::string>{});
}

TEST(ForeignDicTest, TheFreeDictMergeByHandIsTheServedGermanWordFile) {
    const zvtest::TestHome home;
    ASSERT_EQ(Devtools({"foreign-dic", "--freedict", "/usr/share/dictd/freedict-jpn-deu", "--words",
                        (zvtest::BuiltTables() / "edict2WordDic_en.txt").string(), "--lang", "de",
                        "--out", home.Path().string()})
                  .exitCode,
              0);
    // Only the tool's side is trimmed, so blank space around its text does not matter, while the
    // served file must match as it stands.
    EXPECT_EQ(DataText::Trim(ReadText(home.Path() / "dedict2WordDict.txt")),
              ReadText(zvtest::BuiltLocalization() / "edict2WordDic_de.txt"));
}

TEST(WordDicToFileTest, BlocksOf52AndEveryCharacterOfALiteralEscaped) {
    // Makes the keys w0, w1 and so on, each with one row. The expected text below ends with w51,
    // so entries must come out in the order they went in; sorted keys would end with w9.
    const auto dic = [](int entries) {
        WordDicWriter::Dic d;
        for (int i = 0; i < entries; ++i) {
            d[fmt::format("w{}", i)].push_back({fmt::format("w{}", i), "1"});
        }
        return d;
    };
    // Exactly 52 entries fill the first block. It is closed at once and an empty wordDic_preload_1
    // follows, so a full last block still has a successor.
    const std::string full = WordDicWriter::SourceText(dic(52));
    EXPECT_TRUE(full.ends_with(
        "{\"w51\", new List<string[]> { new string[]{ \"w51\",\"1\"}}}\t};\n\n"
        "\tpublic static readonly Dictionary<string, List<string[]>> wordDic_preload_1 = new "
        "Dictionary<string, List<string[]>>\n\t{\n\n\t};"))
        << full.substr(full.size() - 300);
    // The 53rd entry lands in the second block and keeps a comma behind it, which a C# initializer
    // accepts.
    const std::string more = WordDicWriter::SourceText(dic(53));
    EXPECT_TRUE(
        more.ends_with("{\"w52\", new List<string[]> { new string[]{ \"w52\",\"1\"}}},\n\n\t};"));

    // A bare quote would end the C# string early and a raw line break may not stand inside it. The
    // quote and backslash therefore gain a backslash, the line feed becomes the two characters \n,
    // and the carriage return becomes a space.
    WordDicWriter::Dic hostile;
    hostile["a\"b\\c"].push_back({"x\ny\rz"});
    EXPECT_EQ(WordDicWriter::SourceText(hostile),
              "\tpublic static readonly Dictionary<string, List<string[]>> wordDic_preload_0 = new "
              "Dictionary<string, List<string[]>>\n\t{\n\t\t{\"a\\\"b\\\\c\", new List<string[]> "
              "{ new string[]{ \"x\\ny z\"}}}\n\t};");

    const zvtest::TestHome home;
    zvtest::WriteText(home.Path() / "words.txt", "日\t12\tひ (hi)\tday\n日\t12\tにち (nichi)\tsun");
    ASSERT_EQ(Devtools({"word-dic-to-file", "--words", (home.Path() / "words.txt").string(),
                        "--name", "wordDic.cs", "--out", home.Path().string()})
                  .exitCode,
              0);
    // Two rows with the same literal share one key, in file order. Two separate entries would not
    // do, since a C# Dictionary initializer throws on a repeated key.
    EXPECT_NE(ReadText(home.Path() / "wordDic.cs")
                  .find("{\"日\", new List<string[]> { new string[]{ \"日\",\"12\",\"ひ (hi)\","
                        "\"day\"}, new string[]{ \"日\",\"12\",\"にち (nichi)\",\"sun\"}}}"),
              std::string::npos);
    // The name must not lead out of the --out folder: the command ends with exit code 1, and the
    // check below looks for the file in the parent folder, where the name would have put it.
    EXPECT_EQ(Devtools({"word-dic-to-file", "--words", (home.Path() / "words.txt").string(),
                        "--name", "../escape.cs", "--out", home.Path().string()})
                  .exitCode,
              1);
    EXPECT_FALSE(std::filesystem::exists(home.Path().parent_path() / "escape.cs"));
}

}  // namespace
}  // namespace zorvane
