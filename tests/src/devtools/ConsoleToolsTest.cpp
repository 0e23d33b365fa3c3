/*
 * Runs the developer console's commands on small written files and on the built data tables, and
 * compares the files, lines and exit codes they produce. Most commands run through Devtools with
 * an output folder in a temporary home, and the result is read back from there. The saved-round
 * test also starts the game as a child process, before and after the tools have handled its
 * preferences, to show that a round survives the whole trip. Exact counts such as 1503 or 5439
 * belong to the built tables and change when those do.
 */
#include "engine/store/PrefsFile.h"
#include "engine/store/Settings.h"
#include "src/devtools/DataText.h"
#include "src/devtools/Test.h"
#include "src/devtools/WordKanjiConverters.h"
#include "src/grid/controller/round/SavedRound.h"
#include "src/language/AES.h"
#include "src/language/JSONNode.h"
#include "tests/src/devtools/DevtoolsRun.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <map>

namespace zorvane {
namespace {

using namespace std::chrono_literals;
using zvtest::Devtools;
using zvtest::ReadText;

// Trims the text as a whole first, so a final newline adds no empty last entry. Blank lines at the
// start would go too and shift the positions, so texts whose line numbers matter are split
// directly instead.
std::vector<std::string> Lines(const std::string& text) {
    return DataText::Split(std::string(DataText::Trim(text)), "\n");
}

TEST(WordTimingsTest, TheFourQueriesForKanji124CountTheirWords) {
    const zvtest::DevtoolsRun run = Devtools({"word-timings", "--hi", "124"});
    // An assertion, because the loop indexes four lines.
    ASSERT_EQ(run.lines.size(), 4u);
    const char* counts[] = {"#newWordsMinMax=22", "#allNewWords=63", "#newWords=63",
                            "#newWordsFS=33"};
    for (size_t i = 0; i < 4; ++i) {
        // Only the end of each line is compared; what stands before the count is left open.
        EXPECT_TRUE(run.lines[i].ends_with(counts[i])) << run.lines[i];
    }
}

// Skips lines that do not begin with the prefix and returns the rest of the first that does. The
// 60 seconds apply to each line waited for, not to the whole search. When no further line comes
// the result is "(none)", which the callers compare like any other text.
std::string LineAfter(zvtest::ChildProcess& program, const std::string& prefix) {
    while (const std::optional<std::string> line = program.NextLine(60s)) {
        if (line->starts_with(prefix)) {
            return line->substr(prefix.size());
        }
    }
    return "(none)";
}

// Reads the preferences file directly, without the game's own preference store. Only the values
// are kept; the opened file is released on return.
engine::PrefsFile::Values StoredValues(const std::filesystem::path& home) {
    return engine::PrefsFile::Open(home / "data" / "prefs.sqlite").values;
}

// A round saved by the game, decrypted into JSON, enciphered again from that JSON and put back:
// the next start of the game shows the same round.
TEST(SavedRoundToolsTest, ARealSavedRoundDecryptsToItsTreeAndComesBackFromIt) {
    const zvtest::TestHome home;
    std::string saved;
    {
        // The game is killed as soon as it reports the save, so the round has to be in the file by
        // then and cannot depend on an orderly exit.
        zvtest::ChildProcess first({ZV_ROUND_PROCESS, "play", home.Path().string()});
        saved = LineAfter(first, "SAVED ");
        first.Kill();
    }
    ASSERT_NE(saved, "(none)");
    // A missing key or a value of another type throws here, which fails the test at this point.
    const std::string stored = std::get<std::string>(StoredValues(home.Path()).at("gameData"));
    const std::string password = engine::Settings::Get("store.password");
    std::string problem;
    // Decoded here without the command, so the command's output below has something independent to
    // be compared with.
    const std::optional<JSONNode> tree = SavedRound::Decode(stored, password, problem);
    ASSERT_TRUE(tree) << problem;

    const std::filesystem::path out = home.Path() / "out";
    ASSERT_EQ(Devtools({"decrypt-save", "--home", home.Path().string(), "--key", "gameData",
                        "--name", "round", "--out", out.string()})
                  .exitCode,
              0);
    // The round's own text form (a member with an empty text, "startState", does not survive
    // the text form: it reads back without it).
    EXPECT_EQ(ReadText(out / "round.txt"), tree->ToString());
    // The later encryption starts from this file, so it must be readable as JSON again.
    ASSERT_TRUE(JSONNode::Parse(ReadText(out / "round.txt")).node);

    // A cloud payload holding the round as the preferences snapshot keeps it.
    const JSONNode payload = JSONNode::NewObject();
    // The round goes in still enciphered and the payload is enciphered around it, which makes two
    // layers. The command has to open both: serverdata.txt receives the outer tree and
    // serverdata_gameData.txt the round inside it.
    payload["data"]["string"]["gameData"].SetValue(stored);
    zvtest::WriteText(home.Path() / "payload.txt",
                      AES::Encrypt(payload.SaveToBase64().value(), password).text);
    ASSERT_EQ(Devtools({"decrypt-save", "--text", (home.Path() / "payload.txt").string(), "--out",
                        out.string()})
                  .exitCode,
              0);
    EXPECT_EQ(ReadText(out / "serverdata_gameData.txt"), tree->ToString());
    EXPECT_NE(ReadText(out / "serverdata.txt").find("gameData"), std::string::npos);

    {
        // The block closes the store before the file is opened again below.
        engine::PrefsFile::Opened store =
            engine::PrefsFile::Open(home.Path() / "data" / "prefs.sqlite");
        // Writes nothing and removes the round. Without this the second start could show the old
        // entry, and the test would pass even if the encryption had stored nothing.
        ASSERT_TRUE(store.file->Commit({}, {"gameData"}, false));
    }
    ASSERT_FALSE(StoredValues(home.Path()).count("gameData"));
    ASSERT_EQ(Devtools({"encrypt-save", "--json", (out / "round.txt").string(), "--home",
                        home.Path().string(), "--key", "gameData", "--out", out.string()})
                  .exitCode,
              0);
    zvtest::ChildProcess second({ZV_ROUND_PROCESS, "resume", home.Path().string()});
    // The resumed game must report the same text as the first one did, with " restart" after it.
    EXPECT_EQ(LineAfter(second, "RESTORED "), saved + " restart");
    second.Kill();

    // A key that is not stored must be named in the command's last line.
    EXPECT_EQ(Devtools({"decrypt-save", "--home", home.Path().string(), "--key", "nothing", "--out",
                        out.string()},
                       true)
                  .lines.back(),
              "zorvane-devtools: the preferences hold no text under nothing");
}

TEST(ForeignWordDicTest, BetterDefinitionsByLineNumberCountBlankLinesAndNeedSixFields) {
    const std::map<int, std::string> better = zorvane::Test::BetterDefinitionsByLine(
        "a\tb\tc\td\te\tbetter; one\n"
        "\n"
        "five\tfields\tonly\there\tx\n"
        "a\tb\tc\td\te\tfourth; line\n"
        "a\tb\tc\td\te\t \n"
        "seven\tf\tf\tf\tf\tf\tf\n");
    EXPECT_EQ(better, (std::map<int, std::string>{{0, "better/one"}, {3, "fourth/line"}}));

    const zvtest::TestHome home;
    zvtest::WriteText(home.Path() / "auto.txt",
                      "w0\t1\tr\tm0\nw1\t1\tr\tm1\nw2\t1\tr\tm2\nw3\t1\tr\tm3\n");
    // Two blank lines put "new3" at position 3, so it replaces the definition of w3. Were blank
    // lines skipped, it would land on w1.
    zvtest::WriteText(home.Path() / "xxjadic.txt",
                      "a\tb\tc\td\te\tnew; zero\n\n\na\tb\tc\td\te\tnew3\n");
    const zvtest::DevtoolsRun byLine = Devtools(
        {"foreign-word-dic", "--lang", "pt", "--auto", (home.Path() / "auto.txt").string(),
         "--better", (home.Path() / "xxjadic.txt").string(), "--out", home.Path().string()});
    EXPECT_EQ(byLine.lines, std::vector<std::string>{"UpdateForeignWordDic counter=2"});
    EXPECT_EQ(ReadText(home.Path() / "edict2WordDic_pt.txt"),
              "w0\t1\tr\tnew/zero\nw1\t1\tr\tm1\nw2\t1\tr\tm2\nw3\t1\tr\tnew3");
    // Matching by literal finds w2 wherever it stands. The command starts again from the automatic
    // file, so w0 and w3 return to their old definitions in the overwritten output.
    zvtest::WriteText(home.Path() / "literals.txt", "w2\tbetter two\n");
    EXPECT_EQ(Devtools({"foreign-word-dic", "--lang", "pt", "--by", "literal", "--auto",
                        (home.Path() / "auto.txt").string(), "--better",
                        (home.Path() / "literals.txt").string(), "--out", home.Path().string()})
                  .exitCode,
              0);
    EXPECT_EQ(ReadText(home.Path() / "edict2WordDic_pt.txt"),
              "w0\t1\tr\tm0\nw1\t1\tr\tm1\nw2\t1\tr\tbetter two\nw3\t1\tr\tm3");
}

// The common file's lines found in the standard file by literal and definition together; by
// the definition alone 5,439 of them would name another word's line (ある意味で -> ある意味).
TEST(GoodLiteralsTest, TheListKeyedByLiteralAndDefinitionIsTheBuiltConversionTable) {
    const zvtest::TestHome home;
    const std::filesystem::path full = zvtest::BuiltTables() / "edict2WordDic_en.txt";
    const std::filesystem::path good = zvtest::BuiltTables() / "edict2WordDic_common_en.txt";
    ASSERT_EQ(Devtools({"good-literals", "--full", full.string(), "--good", good.string(), "--out",
                        home.Path().string()})
                  .exitCode,
              0);
    EXPECT_EQ(ReadText(home.Path() / "GoodLiteralsConversionList.txt"),
              ReadText(zvtest::BuiltTables() / "goodLiteralsConversion.txt"));
    // An empty list of missing lines means that each line of the common file was found in the full
    // one.
    EXPECT_EQ(ReadText(home.Path() / "GoodLiteralsConversionList_Missing.txt"), "");

    const std::vector<std::string> fullLines = DataText::Split(ReadText(full), "\n");
    std::map<std::string, size_t> byDefinition;
    for (size_t i = 0; i < fullLines.size(); ++i) {
        // emplace keeps the first line for a repeated definition, so this map answers as a search
        // by the definition alone would.
        byDefinition.emplace(DataText::Split(fullLines[i], "\t")[3], i);
    }
    const std::vector<std::string> numbers =
        DataText::Split(ReadText(home.Path() / "GoodLiteralsConversionList.txt"), "\n");
    const std::vector<std::string> goodLines = DataText::Split(ReadText(good), "\n");
    // The list has one number for each common line, in the same order, which lets the loop below
    // use one index for both.
    ASSERT_EQ(numbers.size(), goodLines.size());
    int elsewhere = 0;
    for (size_t i = 0; i < goodLines.size(); ++i) {
        // The comparison adds 1 for each line where the definition alone leads to a different line
        // than the list does.
        elsewhere +=
            byDefinition.at(DataText::Split(goodLines[i], "\t")[3]) != std::stoul(numbers[i]);
    }
    EXPECT_EQ(elsewhere, 5439);

    zvtest::WriteText(home.Path() / "full.txt",
                      "ある意味\t1\tr\tin a sense\nある意味で\t1\tr\tin a sense");
    zvtest::WriteText(home.Path() / "good.txt", "ある意味で\t1\tr\tin a sense\nない\t1\tr\tnone");
    ASSERT_EQ(Devtools({"good-literals", "--full", (home.Path() / "full.txt").string(), "--good",
                        (home.Path() / "good.txt").string(), "--out", home.Path().string()})
                  .exitCode,
              0);
    EXPECT_EQ(ReadText(home.Path() / "GoodLiteralsConversionList.txt"), "1\n-1");
    EXPECT_EQ(ReadText(home.Path() / "GoodLiteralsConversionList_Missing.txt"), "ない\t1\tr\tnone");
}

TEST(LineNumbersTest, ATableWithItsOwnIndexKeepsItAndOthersAreNumberedByPosition) {
    const zvtest::TestHome home;
    ASSERT_EQ(Devtools({"line-numbers", "--file",
                        (zvtest::BuiltTables() / "negKanjiMeaning_en.txt").string(), "--name",
                        "neg", "--out", home.Path().string()})
                  .exitCode,
              0);
    const std::vector<std::string> lines = Lines(ReadText(home.Path() / "neg.txt"));
    ASSERT_EQ(lines.size(), 179u);
    // Position 43 is the 44th line, so numbering by position would give -44. The table's own index
    // skips that number, and its -45 is what must be put in front.
    EXPECT_TRUE(lines[43].starts_with("-45\t-45\t")) << lines[43];  // -44 is never used

    const WordKanjiConverters converters{DataToolOutput(home.Path())};
    // The two sizes lie on either side of a limit: a text of 999 lines is numbered from -1 to
    // -999, one of 1000 lines from 1 to 1000.
    for (const size_t count : {999u, 1000u}) {
        std::vector<std::string> text(count, "x");
        ASSERT_TRUE(converters.AddLineNumbers(DataText::Join(text, "\n"), "plain"));
        const std::vector<std::string> numbered = Lines(ReadText(home.Path() / "plain.txt"));
        const std::string prefix = count < 1000 ? "-" : "";
        EXPECT_EQ(numbered.front(), prefix + "1\tx");
        EXPECT_EQ(numbered.back(), prefix + std::to_string(count) + "\tx");
    }
}

TEST(PrepareTranslationTest, ChunksCloseBelow4990CharactersAndTheWordFileMakes1503) {
    // 249 pieces of 20 characters make 4980; one more would make 5000 and pass 4990, so the chunk
    // closes there. The other 51 pieces form the second chunk with 1020 characters. Pieces are
    // joined without a separator, and each chunk is numbered from 0.
    const std::vector<std::string> pieces(300, std::string(20, 'a'));
    const std::vector<std::string> chunks = Lines(WordKanjiConverters::TranslationChunks(pieces));
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], "0\t" + std::string(249 * 20, 'a'));
    EXPECT_EQ(chunks[1], "1\t" + std::string(51 * 20, 'a'));

    const zvtest::TestHome home;
    ASSERT_EQ(Devtools({"prepare-translation", "--words",
                        (zvtest::BuiltTables() / "edict2WordDic_en.txt").string(), "--out",
                        home.Path().string()})
                  .exitCode,
              0);
    const std::vector<std::string> built =
        Lines(ReadText(home.Path() / "zorvane_translatestrings.txt"));
    // Numbering from 0 gives the last of the 1503 chunks the number 1502.
    EXPECT_EQ(built.size(), 1503u);
    EXPECT_TRUE(built.back().starts_with("1502\t(x) "));
}

TEST(ComponentStatisticsTest, AppearanceCountsAndTheFirstAppearanceReport) {
    const zvtest::TestHome home;
    const std::string out = home.Path().string();
    ASSERT_EQ(Devtools({"kanji-by-appearance", "--prime", "--out", out}).exitCode, 0);
    const std::vector<std::string> prime = Lines(ReadText(home.Path() / "prime_freq.txt"));
    EXPECT_EQ(prime.size(), 259u);
    EXPECT_EQ(prime.front(), "1\t1106\t一");
    ASSERT_EQ(Devtools({"kanji-by-appearance", "--deal", "--out", out}).exitCode, 0);
    EXPECT_EQ(Lines(ReadText(home.Path() / "deal_freq.txt")).size(), 721u);

    ASSERT_EQ(Devtools({"first-ns-appearance", "--out", out}).exitCode, 0);
    const std::vector<std::string> first = Lines(ReadText(home.Path() / "FirstNSAppearance.txt"));
    ASSERT_EQ(first.size(), 180u);
    // The report has a line for each number, also for the unused -44, which gets 0. Position 43 is
    // therefore -44 here, while the table in the line-number test has -45 there.
    EXPECT_EQ(first[43], "-44\t0");
    // Never the game's own table, which numbers by the prime parts' first occurrence.
    EXPECT_NE(std::find(first.begin(), first.end(), "-19\t187"), first.end());
    // The same part, -19, has 74 in the game's table and 187 in the report, so neither file can
    // stand in for the other.
    EXPECT_EQ(Lines(ReadText(zvtest::BuiltTables() / "componentFirstAppearance.txt"))[18],
              "-19\t74");
}

TEST(WordKanjiConvertersTest, JmdictPartialTranslationsKanjiMeaningsAndTranslatorTables) {
    const zvtest::TestHome home;
    const std::string out = home.Path().string();
    zvtest::WriteText(
        home.Path() / "jmdict.xml",
        "<JMdict>"
        "<entry><k_ele><keb>一</keb><keb>壱</keb></k_ele>"
        "<sense><gloss xml:lang=\"rus\">один</gloss><gloss xml:lang=\"ger\">eins</gloss>"
        "<gloss xml:lang=\"rus\">единица</gloss></sense></entry>"
        "<entry><r_ele><reb>ひとつ</reb></r_ele><sense><gloss "
        "xml:lang=\"rus\">один</gloss></sense></entry>"
        "<entry><k_ele><keb>二</keb></k_ele><sense><gloss "
        "xml:lang=\"ger\">zwei</gloss></sense></entry>"
        "</JMdict>");
    // The first entry's two written forms each get a line with both Russian glosses joined by a
    // slash, and its German gloss is left out. The second entry has a reading but no written form,
    // and the third has no Russian gloss, so neither gives a line.
    ASSERT_EQ(Devtools({"jmdict", "--xml", (home.Path() / "jmdict.xml").string(), "--lang", "rus",
                        "--out", out})
                  .exitCode,
              0);
    EXPECT_EQ(ReadText(home.Path() / "jmdict_rus.txt"), "一\tодин/единица\n壱\tодин/единица");

    zvtest::WriteText(home.Path() / "en.txt", "日\t12\tひ (hi)\tday\r\n月\t13\tつき (tsuki)\tmoon");
    // The "[1]" is dropped from the key, so both lines belong to 日. Their meanings are split at
    // the comma and gathered in order as Tag/Sonne/Datum. 月 has no translation and keeps its line
    // with an empty definition.
    zvtest::WriteText(home.Path() / "xx.txt", "日[1]\tTag, Sonne\n日\tDatum\n");
    ASSERT_EQ(Devtools({"partial-translation", "--en", (home.Path() / "en.txt").string(), "--xx",
                        (home.Path() / "xx.txt").string(), "--lang", "de", "--out", out})
                  .exitCode,
              0);
    EXPECT_EQ(ReadText(home.Path() / "edict2WordDic_de.txt"),
              "日\t12\tひ (hi)\tTag/Sonne/Datum\n月\t13\tつき (tsuki)\t\n");
    // A translation line without a second field makes the command fail with exit code 1.
    zvtest::WriteText(home.Path() / "single.txt", "only one field\n");
    EXPECT_EQ(Devtools({"partial-translation", "--en", (home.Path() / "en.txt").string(), "--xx",
                        (home.Path() / "single.txt").string(), "--lang", "de", "--out", out})
                  .exitCode,
              1);

    zvtest::WriteText(home.Path() / "meanings.txt", "12\tday\n13\tmoon\n14\trice field");
    // The better file is keyed by the character and the meanings by number, so the command has to
    // find that 日 is 12. The blank entry for 月 replaces nothing, which leaves a counter of 1.
    // Unlike the word dictionary's definitions, "Tag; Sonne" keeps its semicolon.
    zvtest::WriteText(home.Path() / "better.txt", "日\tTag; Sonne\n月\t\n");
    const zvtest::DevtoolsRun kanji = Devtools(
        {"foreign-kanji-dic", "--lang", "de", "--auto", (home.Path() / "meanings.txt").string(),
         "--better", (home.Path() / "better.txt").string(), "--out", out});
    EXPECT_EQ(kanji.lines, std::vector<std::string>{"UpdateForeignKanjiDic counter=1"});
    EXPECT_EQ(ReadText(home.Path() / "kanjiMeaning_de.txt"),
              "12\tTag; Sonne\n13\tmoon\n14\trice field");

    // Column 0 is kept and column 2 is the translation, with column 1 as its substitute. Row a
    // gives Ä, row b has a blank translation and falls back to B. The heading row and the row with
    // too few columns do not appear in the output.
    zvtest::WriteText(home.Path() / "sheet.txt", "key\ten\tde\na\tA\tÄ\nb\tB\t \nshort\n");
    ASSERT_EQ(Devtools({"prepare-fl", "--file", (home.Path() / "sheet.txt").string(), "--name",
                        "sheet_de", "--keep", "0", "--trans", "2", "--backup", "1", "--out", out})
                  .exitCode,
              0);
    EXPECT_EQ(ReadText(home.Path() / "sheet_de.txt"), "a\tÄ\nb\tB");
}

}  // namespace
}  // namespace zorvane
