#include "src/devtools/EdictParser.h"
#include "src/devtools/ForeignLanguageDic.h"
#include "src/devtools/JLPT_Setup.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace zorvane {
namespace {

int IndexOf(std::string_view literal) {
    static const std::map<std::string, int, std::less<>> indices = {
        {"日", 12}, {"月", 13}, {"明", 20}};
    const auto found = indices.find(literal);
    return found == indices.end() ? 0 : found->second;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(JLPT_SetupTest, FirstListWinsAndOtherLinesStayAsTheyAre) {
    const zvtest::TestHome home;
    // N5 names 日; N3 names 日 again and 月; N1 names a literal the tables lack.
    const JLPT_Setup setup({"日\n", "", "日\n月\n\n", "", "x\t9"},
                           "12\t1\t4\t2\t-1\n13\t1\t4\t3\t-1\n20\t2\t8\t9\t-1\tkept", IndexOf,
                           DataToolOutput(home.Path()));
    const std::string expected = "12\t1\t4\t2\t5\n13\t1\t4\t3\t3\n20\t2\t8\t9\t-1\tkept\n";
    EXPECT_EQ(setup.CreateNewKanjiData(), expected);
    EXPECT_EQ(ReadFile(home.Path() / "new_kanjiData.txt"), expected);
    EXPECT_EQ(setup.CreateMasterList(), (std::map<int, int>{{12, 5}, {13, 3}}));
}

TEST(EdictParserTest, ListsEachWordOnceUnderEveryKanjiItHolds) {
    const zvtest::TestHome home;
    const EdictParser parser(IndexOf, DataToolOutput(home.Path()));
    // 日日 holds 日 twice; ×日 holds a kanji outside the tables, which is left out.
    const std::string table =
        parser.MakeWordsContainingHI("明日\t20\ta\tb\n日日\t12\ta\tb\n月\t13\ta\tb\n丸日\t12\ta\tb")
            .value();
    EXPECT_EQ(table, "12\t明日,日日,丸日\n13\t月\n20\t明日\n");
    EXPECT_EQ(ReadFile(home.Path() / "HI-AllWordsContainingHI_goodLiteralsAndReadings.txt"), table);
}

TEST(ForeignLanguageDicTest, MarksEveryDefinitionWithItsLanguage) {
    const std::string foreign =
        "日 [ひ] /Tag/Sonne/(P)/\n"
        "日 [にち] /zweite/\n"   // a later line of the same headword is ignored
        "月 no reading here\n";  // no "] /": ignored
    const std::string words = "日\t12\tひ (hi)\t(n) day\n月\t13\tつき (tsuki)\t(n) moon\r\n";
    EXPECT_EQ(ForeignLanguageDic::Convert(foreign, words, "de"),
              "日\t12\tひ (hi)\tTag/Sonne[de]\n月\t13\tつき (tsuki)\t(n) moon[en]\n[en]\n");
    // The French source ends its lines with an entry number, which is dropped.
    EXPECT_EQ(
        ForeignLanguageDic::Convert("日 [ひ] /jour/soleil/EntL1/\n", "日\t12\tひ (hi)\tday", "fr"),
        "日\t12\tひ (hi)\tjour/soleil[fr]\n");
    EXPECT_EQ(ForeignLanguageDic::RemoveLastEntry("a/b/c/", "/"), "a/b/");
    const zvtest::TestHome home;
    ForeignLanguageDic(DataToolOutput(home.Path()))
        .ConvertForeignLanguageDic(foreign, words, "de", true);
    EXPECT_TRUE(
        std::filesystem::exists(home.Path() / "dedict2WordDict_goodLiteralsAndReadings.txt"));
}

}  // namespace
}  // namespace zorvane
