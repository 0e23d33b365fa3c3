/*
 * Checks a table of interface texts loaded from CSV, read by row or searched by any column. One
 * test loads the project's own sheet and works out the expected row count from the text itself;
 * another uses small sheets for the edge cases. The last test covers two Chinese-language helpers.
 */
#include "src/dormant/language/ChineseCharacter.h"
#include "src/dormant/language/ChineseWordControl.h"
#include "src/dormant/language/LocalizationTable.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zorvane {
namespace {

using Column = LocalizationTable::Column;

std::string ProjectSheet() {
    std::ifstream file(zvtest::SourceDir() / "data" / "ui-texts.csv", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Counts records, not lines: each quote flips the state, and a line break counts only outside
// quotes. A doubled quote flips twice and so changes nothing. A last record without a line break
// is not counted.
size_t RecordEnds(const std::string& sheet) {
    size_t ends = 0;
    bool quoted = false;
    for (const char c : sheet) {
        quoted ^= c == '"';
        ends += !quoted && c == '\n';
    }
    return ends;
}

// The project's own interface-text sheet: its first eleven columns are the table's.
TEST(LocalizationTableTest, TheProjectsSheetIsFoundByAnyColumn) {
    LocalizationTable table;
    const std::string sheet = ProjectSheet();
    ASSERT_TRUE(table.Load(sheet));
    // One row a record under the header (a quoted text may span lines): the sheet grows with
    // every new interface text.
    const size_t rows = RecordEnds(sheet) - 1;
    EXPECT_EQ(table.NumRows(), rows);
    // Valid rows run from 0 to rows - 1; an index on either side gives nothing.
    EXPECT_FALSE(table.GetAt(static_cast<int>(rows)));
    EXPECT_FALSE(table.GetAt(-1));
    const auto nothing = table.FindAll(Column::en, "Nothing");
    ASSERT_EQ(nothing.size(), 2u);
    // Two records share this English text, and Find gives the first that FindAll lists.
    EXPECT_EQ(table.Find(Column::en, "Nothing")->Get(Column::KEY), nothing[0].Get(Column::KEY));
    // Keys match by exact case: "continue" is a key, as the next line shows, but "Continue" is
    // not.
    EXPECT_FALSE(table.Find(Column::KEY, "Continue"));
    EXPECT_EQ(table.Find(Column::de, "Weiter")->Get(Column::KEY), "continue");
}

TEST(LocalizationTableTest, QuotedCommasShortLinesAndASecondLoad) {
    LocalizationTable table;
    EXPECT_FALSE(table.IsLoaded());
    ASSERT_TRUE(table.Load("KEY,en,ja\nhello,\"Hello, world\",こんにちは\nshort\nthird,x,y\n"));
    EXPECT_TRUE(table.IsLoaded());
    EXPECT_EQ(table.NumRows(), 3u);
    EXPECT_EQ(table.GetAt(0)->Get(Column::en), "Hello, world");
    // The record "short" has only a key, so its absent cells read as empty text.
    EXPECT_EQ(table.GetAt(1)->Get(Column::en), "");
    EXPECT_FALSE(table.GetAt(3));
    // A second load replaces the rows. A header alone still counts as loaded, with 0 rows, while a
    // quote left open makes Load return false.
    ASSERT_TRUE(table.Load("KEY,en\n"));
    EXPECT_EQ(table.NumRows(), 0u);
    EXPECT_TRUE(table.IsLoaded());
    EXPECT_FALSE(table.Load("KEY,en\n\"open quote"));
}

TEST(ChineseShellsTest, HanziAreToldAndStagesTimedOnlyWhenAsked) {
    EXPECT_TRUE(ChineseCharacter::IsHanzi("漢字"));
    // One hanzi among other letters is enough; kana do not count.
    EXPECT_TRUE(ChineseCharacter::IsHanzi("AA制"));
    EXPECT_FALSE(ChineseCharacter::IsHanzi("abc かな"));
    // The order of these calls matters. The call without the flag starts nothing, so the flagged
    // LOAD has no stage to end and returns false; it starts one, which NEXT then ends.
    EXPECT_FALSE(ChineseWordControl::Diagnostic("LOAD", false));
    EXPECT_FALSE(ChineseWordControl::Diagnostic("LOAD", true));  // nothing was running
    EXPECT_TRUE(ChineseWordControl::Diagnostic("NEXT", true));
}

}  // namespace
}  // namespace zorvane
