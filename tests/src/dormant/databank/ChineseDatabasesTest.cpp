/*
 * Builds the Chinese databases from a small CEDICT text and queries them through their different
 * classes. The fixture makes new files for each test in a fresh home, so a test may delete or add
 * rows without affecting the next. The expected values follow from the fixture text, so changing a
 * line there shifts counts and search results in several tests. Rows come back as lists of
 * strings, in which even the hanzi index is text.
 */
#include "engine/store/Paths.h"
#include "src/dormant/databank/ChineseDbBuilder.h"
#include "src/dormant/databank/ChineseRevLitDb_Simp.h"
#include "src/dormant/databank/ChineseWordDb.h"
#include "src/dormant/databank/ChineseWordDb_Trad.h"
#include "src/dormant/databank/ChineseWordDb_TradFL.h"
#include "src/dormant/databank/DbError.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvane::DataBank {
namespace {

using Strings = std::vector<std::string>;

// CEDICT lines covering the cases: a form of two lines, ü as "u:", a form with Latin letters,
// meanings with % and _ that a search must take literally.
constexpr const char* CEDICT =
    "# CC-CEDICT fixture\n"
    "繆 缪 [Miao4] /surname Miao/\n"
    "繆 缪 [miu4] /variant of 謬|谬[miu4]/\n"
    "綠 绿 [lu:4] /green/\n"
    "台灣 台湾 [Tai2 wan1] /Taiwan/\n"
    "中國 中国 [Zhong1 guo2] /China/\n"
    "AA制 AA制 [A A zhi4] /to split the bill/\n"
    "百分之百 百分之百 [bai3 fen1 zhi1 bai3] /a hundred percent/100%/\n"
    "十 十 [shi2] /ten/10 or 1_0/\n"
    "broken line without brackets\n";

class ChineseDatabasesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to come before Build, whose target folder depends on the configured paths.
        engine::Paths::Configure(home.Path());
        report = ChineseDbBuilder::Build(CEDICT, SqliteHelper::Folder());
    }
    zvtest::TestHome home;
    ChineseDbBuilder::Report report;
};

TEST_F(ChineseDatabasesTest, TheBuildGroupsLinesByTraditionalForm) {
    // Of the ten lines, eight are entries and the one without brackets is skipped; the # line
    // counts as neither. The two lines of 繆 share one word, which leaves seven.
    EXPECT_EQ(report.lines, 8u);
    EXPECT_EQ(report.skipped, 1u);
    EXPECT_EQ(report.words, 7u);
    ChineseWordDb_Trad words;
    const auto miao = words.GetValue("繆");
    ASSERT_TRUE(miao);
    ASSERT_EQ(miao->size(), 14u);
    // After the traditional form come pairs of simplified form and reading, one pair for each
    // CEDICT line. 繆 has two lines, so the field where a third pair would start is empty.
    EXPECT_EQ(Strings(miao->begin(), miao->begin() + 6),
              (Strings{"繆", "缪", "Miao4", "缪", "miu4", ""}));
    // Field 13 holds the word's highest hanzi index, as text, and leads back to the same row.
    EXPECT_EQ(words.GetValuesByHI(std::stoi((*miao)[13]))[0][0], "繆");
    EXPECT_EQ(words.GetAllTrads().size(), 7u);
}

TEST_F(ChineseDatabasesTest, ARepeatedLookupIsAnsweredFromTheCache) {
    ChineseWordDb_Trad words;
    EXPECT_FALSE(words.GetValue("無"));
    EXPECT_TRUE(words.GetValue("中國"));
    // The count is taken after one miss and one hit, so the cache has to remember absent words as
    // well as found ones.
    const int64_t statements = words.StatementsRun();
    EXPECT_FALSE(words.GetValue("無"));
    EXPECT_TRUE(words.GetValue("中國"));
    EXPECT_EQ(words.StatementsRun(), statements);
}

TEST_F(ChineseDatabasesTest, LookupsByCleanFormSimplifiedFormAndReading) {
    ChineseWordDb_Trad words;
    EXPECT_TRUE(words.ContainsKey(std::string("制")));  // the clean form of AA制
    EXPECT_FALSE(words.ContainsKey(std::string("AA制")));
    EXPECT_EQ(words.GetFullTrad("制"), "AA制");
    // An unknown form is handed back unchanged, not as an empty string.
    EXPECT_EQ(words.GetFullTrad("xx"), "xx");
    // Readings are searched without tone numbers or case, and ü can be typed as v: "lu:4" answers
    // to "lv", "Tai2 wan1" to "tai wan".
    EXPECT_EQ(words.SearchForString("lv"), Strings{"綠"});
    EXPECT_EQ(words.SearchForString("tai wan"), Strings{"台灣"});
    EXPECT_EQ(words.GetTradsFromSimp("台湾"), Strings{"台灣"});
    EXPECT_EQ(words.GetSimp("中國"), "中国");
    EXPECT_EQ(words.GetSimp("無"), "");
    EXPECT_EQ(words.GetWordsContainingTrad("中"), Strings{"中國"});
    EXPECT_TRUE(words.GetWordsContainingTrad("無").empty());
    // Both words exist, yet a single row comes back. It is that of 中國, named first here although
    // its line follows 台灣 in the fixture.
    const auto first = words.GetValuesMatchingAny({"中國", "台灣"});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0][0], "中國");
}

TEST_F(ChineseDatabasesTest, ContainsKeyOfAnIndexNeedsAOneCharacterWordOfThatHighestIndex) {
    ChineseWordDb_Trad words;
    const int ten = std::stoi(words.GetValue("十")->at(13));
    const int china = std::stoi(words.GetValue("中國")->at(13));
    EXPECT_TRUE(words.ContainsKey(ten));
    EXPECT_FALSE(words.ContainsKey(china));  // 中 alone is no word here
    // The limit lies above the indexes of the fixture, so the seven words are included. A second
    // call with the same limit must return the very same list, which the address comparison below
    // shows.
    const auto& flat = words.GetFlatTradsByHighestIndex(1000000);
    EXPECT_EQ(flat.size(), 7u);
    EXPECT_EQ(&words.GetFlatTradsByHighestIndex(1000000), &flat);
}

TEST_F(ChineseDatabasesTest, MeaningSearchesTakePercentAndUnderscoreLiterally) {
    ChineseWordDb_TradFL meanings("en");
    // As LIKE wildcards these would find too much: 0% would also match the "10" of 十, and 1_0
    // would also match the "100" of 百分之百.
    EXPECT_EQ(meanings.SearchForString("0%"), Strings{"百分之百"});
    EXPECT_EQ(meanings.SearchForString("1_0"), Strings{"十"});
    EXPECT_EQ(meanings.SearchForString("hundred percent"), Strings{"百分之百"});
    // Meanings follow the traditional form in line order, so field 2 belongs to the second line of
    // 繆.
    EXPECT_EQ(meanings.GetValue("繆")->at(2), "variant of 謬|谬[miu4]");
}

TEST_F(ChineseDatabasesTest, TheOlderDatabaseHoldsALinePerRow) {
    ChineseWordDb older;
    const auto miao = older.GetValue("繆");
    ASSERT_EQ(miao.size(), 2u);
    // The last field is compared with itself, so its value is left open; only the number of fields
    // and the first four are fixed.
    EXPECT_EQ(miao[1], (Strings{"繆", "缪", "miu4", "variant of 謬|谬[miu4]", miao[1][4]}));
    EXPECT_TRUE(older.ContainsKey("繆"));
    older.deleteAllData();  // no reader left open by ContainsKey
    EXPECT_THROW(older.ContainsKey("繆"), DbError);
    ChineseWordDb reopened;  // creates its table again
    EXPECT_FALSE(reopened.ContainsKey("繆"));
    reopened.addData({"1", "a", "a", "a", "a", "1"});
    // Only the id repeats, the other fields differ, so the id alone must be unique.
    EXPECT_THROW(reopened.addData({"1", "b", "b", "b", "b", "1"}), DbError);  // a repeated id
}

TEST_F(ChineseDatabasesTest, TheReverseLiteralsAreOnlyReadOutsideCreateMode) {
    ChineseRevLitDb_Simp reverse;
    // Index 0 means not found; real indexes start above it.
    EXPECT_GT(reverse.GetIndex("缪"), 0);
    EXPECT_EQ(reverse.GetIndex("無"), 0);
    // Outside create mode the call neither throws nor stores anything.
    reverse.addData({"無", 7});
    EXPECT_FALSE(reverse.ContainsKey("無"));
}

}  // namespace
}  // namespace zorvane::DataBank
