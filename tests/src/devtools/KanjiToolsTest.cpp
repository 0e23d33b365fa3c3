#include "engine/core/Utf.h"
#include "engine/store/Settings.h"
#include "src/devtools/DataText.h"
#include "src/devtools/EmojiTest.h"
#include "src/devtools/LanguageScriptTest.h"
#include "src/language/AES.h"
#include "src/language/KanjiControl.h"
#include "src/language/MnemonicControl.h"
#include "src/language/TableManifest.h"
#include "tests/src/devtools/DevtoolsRun.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zorvane {
namespace {

using zvtest::Devtools;
using zvtest::ReadText;

std::vector<std::string> Lines(const std::string& text) {
    return DataText::Split(std::string(DataText::Trim(text)), "\n");
}

TEST(DevtoolsCommandLineTest, HelpListsEveryCommandOnALineOfItsOwn) {
    const zvtest::DevtoolsRun help = Devtools({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    const auto start = std::find(help.lines.begin(), help.lines.end(), "Subcommands:");
    ASSERT_NE(start, help.lines.end());
    std::set<std::string> listed;
    for (auto line = start + 1; line != help.lines.end() && !line->empty(); ++line) {
        ASSERT_TRUE(line->starts_with("  ") && line->find_first_not_of(' ', 2) == 2) << *line;
        const std::string name = line->substr(2, line->find(' ', 2) - 2);
        EXPECT_GT(line->size(), name.size() + 4) << name << " has no description";
        listed.insert(name);
    }
    const std::set<std::string> commands = {"ui-texts",
                                            "export",
                                            "jlpt",
                                            "readings",
                                            "emoji",
                                            "edict",
                                            "dic-check",
                                            "foreign-dic",
                                            "word-dic-to-file",
                                            "stardict",
                                            "xml-time",
                                            "riddles",
                                            "translate",
                                            "harness",
                                            "word-timings",
                                            "decrypt-save",
                                            "foreign-word-dic",
                                            "jmdict",
                                            "foreign-kanji-dic",
                                            "partial-translation",
                                            "prepare-fl",
                                            "prepare-translation",
                                            "line-numbers",
                                            "good-literals",
                                            "first-ns-appearance",
                                            "kanji-by-appearance",
                                            "json-test",
                                            "encrypt-save",
                                            "cipher-example",
                                            "dict-storage",
                                            "upload",
                                            "get-test-page",
                                            "grid-scenario",
                                            "flyin",
                                            "convert",
                                            "chinese-db",
                                            "learning-list-db",
                                            "pinyin",
                                            "hangul",
                                            "ui-table"};
    EXPECT_EQ(listed, commands);
}

TEST(DevtoolsCommandLineTest, AMissingInputOrAWrongArgumentEndsWithOneLineAndExitCode1) {
    const zvtest::TestHome home;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"line-numbers", "--file", "/nonexistent", "--name", "x"},
          std::vector<std::string>{"harness", "integrity", "--tables",
                                   (home.Path() / "nowhere").string()},
          std::vector<std::string>{"kanji-by-appearance", "--out", home.Path().string()}}) {
        const zvtest::DevtoolsRun run = Devtools(arguments, true);
        EXPECT_EQ(run.exitCode, 1) << arguments[0];
        ASSERT_FALSE(run.lines.empty()) << arguments[0];
        EXPECT_TRUE(run.lines.back().starts_with("zorvane-devtools: ")) << run.lines.back();
    }
}

TEST(DevtoolsCommandLineTest, TheTextDocumentIsBuiltFromTheTableAndOneLanguageExported) {
    const zvtest::TestHome home;
    ASSERT_EQ(
        Devtools({"ui-texts", "--table", (zvtest::SourceDir() / "data" / "ui-texts.csv").string(),
                  "--out", home.Path().string()})
            .exitCode,
        0);
    EXPECT_EQ(ReadText(home.Path() / "LocalizationText.xml"),
              ReadText(std::filesystem::path(ZV_BUILD_DATA_DIR) / "LocalizationText.xml"));
    ASSERT_EQ(Devtools({"export", "--xml", (home.Path() / "LocalizationText.xml").string(),
                        "--language", "de", "--out", home.Path().string()})
                  .exitCode,
              0);
    EXPECT_NE(ReadText(home.Path() / "loc_de.txt").find("\tWeiter\t"), std::string::npos);
}

// The built tables with one kanji decomposed into 日 alone, as 夕 was into 勺: a kanji no other
// kanji holds, so that it alone breaks. Its index is returned.
int WriteOnePartFixture(const std::filesystem::path& tables) {
    std::filesystem::create_directories(tables);
    std::filesystem::copy(zvtest::BuiltTables(), tables);
    const std::string password = engine::Settings::Get("tables.password");
    const auto rowsOf = [&](const std::string& name) {
        return DataText::Split(AES::Decrypt(ReadText(tables / (name + ".txt")), password).text,
                               "\n");
    };
    std::vector<std::string> deal = rowsOf("dealComponents_enc");
    std::vector<std::string> prime = rowsOf("primeComponents_enc");
    std::set<std::string> held;
    for (const std::string& row : deal) {
        const std::vector<std::string> columns = DataText::Split(row, "\t");
        held.insert(columns.begin() + 2, columns.end());
    }
    int broken = 2200;
    while (held.count(std::to_string(broken)) ||
           prime[static_cast<size_t>(broken - 1)].starts_with(std::to_string(broken) + "\t1")) {
        --broken;
    }
    const std::string index = std::to_string(broken);
    deal[static_cast<size_t>(broken - 1)] = index + "\t1\t12";
    prime[static_cast<size_t>(broken - 1)] = index + prime[11].substr(2);  // 日's primes
    TableManifest manifest = TableManifest::Parse(ReadText(tables / "manifest.txt"));
    for (const auto& [name, rows] :
         {std::pair{"dealComponents_enc", &deal}, std::pair{"primeComponents_enc", &prime}}) {
        const std::string plain = DataText::Join(*rows, "\n");
        zvtest::WriteText(tables / (std::string(name) + ".txt"),
                          AES::Encrypt(plain, password).text);
        manifest.Set(name, plain);
    }
    zvtest::WriteText(tables / "manifest.txt", manifest.ToText());
    return broken;
}

TEST(HarnessIntegrityTest, PassesOnTheBuiltTablesAndFailsOnAKanjiOfOnePart) {
    const zvtest::TestHome home;
    const zvtest::DevtoolsRun built =
        Devtools({"harness", "integrity", "--shared", "--out", (home.Path() / "built").string()});
    EXPECT_EQ(built.exitCode, 0);
    const std::vector<std::string> lines =
        Lines(ReadText(home.Path() / "built" / "indexIntegrity.txt"));
    ASSERT_EQ(lines.size(), 2200u);
    EXPECT_EQ(lines[113], "114\t114,");  // 夕, dealt whole
    EXPECT_EQ(lines[841], "842\t842,");  // 入
    ASSERT_EQ(built.lines.size(), 57u);
    EXPECT_EQ(built.lines.back(), "56 kanji made by parts that also make other kanji");

    const int broken = WriteOnePartFixture(home.Path() / "fixture" / "tables");
    const zvtest::DevtoolsRun run =
        Devtools({"harness", "integrity", "--tables", (home.Path() / "fixture" / "tables").string(),
                  "--out", (home.Path() / "fixture").string()},
                 true);
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_FALSE(run.lines.empty());
    const LanguageModelScene model;
    EXPECT_EQ(run.lines.back(), "zorvane-devtools: kanji their own parts do not make: " +
                                    std::to_string(broken) + " " + Kanji(broken).Literal());
    EXPECT_EQ(Lines(ReadText(home.Path() / "fixture" / "indexIntegrity.txt"))[broken - 1],
              std::to_string(broken) + "\t12,");
}

TEST(HarnessEmojiPagesTest, FiftyTheFiftyAfterThemTheRestThenNothing) {
    const zvtest::TestHome home;
    std::vector<std::vector<std::string>> pages;
    for (int page = 1; page <= 4; ++page) {
        pages.push_back(Devtools({"harness", "emoji-pages", "--page", std::to_string(page)}).lines);
    }
    EXPECT_EQ(pages[0].size(), 50u);
    EXPECT_EQ(pages[0].front(), "11\t👄");
    EXPECT_EQ(pages[1].size(), 50u);
    EXPECT_EQ(pages[2].size(), 22u);
    EXPECT_TRUE(pages[3].empty());
    const int lastOfFirst = std::stoi(pages[0].back());
    EXPECT_GT(std::stoi(pages[1].front()), lastOfFirst);
    // The page starts right after the last kanji of the one before: none between has an emoji.
    const LanguageModelScene model;
    for (int index = lastOfFirst + 1; index < std::stoi(pages[1].front()); ++index) {
        EXPECT_TRUE(DataText::Trim(Kanji(index).Emoji()).empty()) << index;
    }
}

TEST(HarnessQueriesTest, EquationsBlogAndTheWalkthroughOverOurTables) {
    const zvtest::TestHome home;
    // 口 is a prime part of 明 (日 = 口 + 一).
    const zvtest::DevtoolsRun equations = Devtools({"harness", "equations", "--index", "11"});
    EXPECT_EQ(equations.exitCode, 0);
    EXPECT_TRUE(std::any_of(equations.lines.begin(), equations.lines.end(),
                            [](const std::string& l) { return l.starts_with("明("); }));

    EXPECT_EQ(
        Devtools({"harness", "blog", "--kanji", "x明", "--out", home.Path().string()}).exitCode, 0);
    EXPECT_TRUE(ReadText(home.Path() / "blog.html")
                    .starts_with("<h1><span style=\"line-height: 14px;\">明("));

    // The walkthrough's default inputs are ones our tables hold.
    const zvtest::DevtoolsRun walk = Devtools({"harness", "walkthrough"});
    EXPECT_EQ(walk.exitCode, 0);
    for (const char* expected :
         {"Language Script Test Start", "肘 exists as standalone word? True", "one: 一",
          "water? 水", "12+-1= 明", "testWord found: 買占め", "1: test_one"}) {
        EXPECT_NE(std::find(walk.lines.begin(), walk.lines.end(), expected), walk.lines.end())
            << expected;
    }
    EXPECT_TRUE(std::any_of(walk.lines.begin(), walk.lines.end(), [](const std::string& line) {
        return line.starts_with("jword_i: 上下, ");
    }));
}

TEST(LanguageScriptTestTest, BlogTextIsEscapedAndHiddenCharactersBecomeImages) {
    const LanguageModelScene model;
    MnemonicControl::Init();
    MnemonicControl::SaveMnemonic(20, "sun <and> moon & \"more\"");
    const std::string html = LanguageScriptTest::GetBlogHTML({Kanji(20)});
    EXPECT_NE(html.find("<p>sun &lt;and&gt; moon &amp; &quot;more&quot;</p>"), std::string::npos);
    // A component outside the BMP stands in the tables as a private-use character.
    const auto hidden = [](int index) {
        const std::u16string units =
            engine::Utf::ToUtf16(Kanji(index).GetKanjiEquation(true, false, false));
        return std::any_of(units.begin(), units.end(), [](char16_t u) { return (u >> 8) == 0xEE; });
    };
    int index = 1;
    while (index <= KanjiControl::MAX_KANJI_INDEX && !hidden(index)) {
        ++index;
    }
    ASSERT_LE(index, KanjiControl::MAX_KANJI_INDEX);
    EXPECT_NE(
        LanguageScriptTest::GetBlogHTML({Kanji(index)}).find("<img src=\"images/KanjiImages/EE"),
        std::string::npos);
    EXPECT_EQ(LanguageScriptTest::GetBlogHTML({}), "");
}

TEST(KanjiTableCommandsTest, JlptAndReadingsRebuildTheBuiltTablesAndTheViewerHoldsItsEnds) {
    const zvtest::TestHome home;
    const std::string out = home.Path().string();
    const std::string npm =
        (zvtest::SourceDir() / ".cache" / "npm-data" / "kanji" / "lib" / "data").string();
    EXPECT_EQ(Devtools({"jlpt", "--lists", npm, "--kanji-data",
                        (zvtest::ModelInputs() / "kanjiData.txt").string(), "--out", out})
                  .exitCode,
              0);
    EXPECT_EQ(ReadText(home.Path() / "new_kanjiData.txt"),
              ReadText(zvtest::BuiltTables() / "kanjiData.txt") + "\n");

    zvtest::WriteText(home.Path() / "update.txt", "日 ひ ニチ\n");
    EXPECT_EQ(Devtools({"readings", "--readings", (zvtest::ModelInputs() / "readings.txt").string(),
                        "--update-file", (home.Path() / "update.txt").string(), "--out", out})
                  .exitCode,
              0);
    EXPECT_EQ(ReadText(home.Path() / "Reading_Culled_StandaloneWords_orig_new.txt"),
              ReadText(zvtest::BuiltTables() / "readings.txt") + "\n");
    const std::string newMeaning = ReadText(home.Path() / "NewMeaning.txt");
    EXPECT_EQ(Lines(newMeaning)[11], "12\tひ (hi), ニチ (NICHI)");
    EXPECT_FALSE(newMeaning.ends_with("\n"));

    EXPECT_EQ(Devtools({"emoji", "--index", "0"}).lines, (std::vector<std::string>{"[0]\t11\t👄"}));
    EXPECT_EQ(Devtools({"emoji", "--index", "5000"}).lines.at(0).substr(0, 6), "[121]\t");
    EmojiTest viewer({"11\t👄", "12\t☀"});
    viewer.Up();
    EXPECT_EQ(viewer.Label(), "[0]\t11\t👄");
    viewer.Down();
    viewer.Down();
    EXPECT_EQ(viewer.Label(), "[1]\t12\t☀");
}

}  // namespace
}  // namespace zorvane
