/*
 * Checks how the SQLite layer opens, falls back, queries and closes, using real files in a test
 * home. Two tests go through the Chinese meaning class to see which file it reads; the others use
 * a small subclass that adds rows and exposes its connection. A static list of open connections,
 * keyed by file name, outlives the single helper object, so the tests watch entries enter and
 * leave it as objects come and go.
 */
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "src/dormant/databank/ChineseWordDb_TradFL.h"
#include "src/dormant/databank/DbConnection.h"
#include "src/dormant/databank/DbError.h"
#include "src/dormant/databank/SqliteHelper.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace zorvane::DataBank {
namespace {

// A database of the layer's folder with a table "Numbers" (id) that tests fill.
class Numbers : public SqliteHelper {
  public:
    explicit Numbers(std::string name = "numbers.db") : SqliteHelper(name, name, false) {}
    // The table is created on the first Add, so a new Numbers has none until then. The test of a
    // missing file relies on that.
    void Add(int id) {
        DbCommand(db_connection, "CREATE TABLE IF NOT EXISTS Numbers (id INTEGER)")
            .ExecuteNonQuery();
        DbCommand(db_connection, "INSERT INTO Numbers VALUES (?)").Bind(id).ExecuteNonQuery();
    }
    // getNumOfRows answers with one more than the largest id, not with a count: for ids 3 and 41
    // it gives "42". The value arrives as text, and nullopt means that the query gave no row.
    std::optional<std::string> NextId() {
        DbReader reader = getNumOfRows("Numbers");
        return reader.Read() ? reader.GetValue(0) : std::nullopt;
    }
    using SqliteHelper::db_connection;
};

class SqliteHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Paths::Configure(home.Path());
        // SQLite creates a missing file but not a missing directory, so the folder has to exist
        // before a helper opens anything.
        std::filesystem::create_directories(SqliteHelper::Folder());
    }
    // One test installs a sink that captures its local vector by reference. Replacing the sink
    // after each test keeps later log lines from reaching a vector that is gone.
    void TearDown() override {
        engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
    }
    static void WriteFile(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // a helper opens it. An empty text leaves a file of zero bytes.
        std::ofstream(SqliteHelper::Folder() / name, std::ios::binary) << text;
    }
    // An English meaning file holding one word.
    static void WriteEnglishMeanings() {
        // The file is removed first because one test calls this twice in the same home, and CREATE
        // TABLE would fail on the table left from the first pass.
        std::filesystem::remove(SqliteHelper::Folder() / "ChineseWordDB_Trad_en.db");
        auto connection =
            std::make_shared<DbConnection>(SqliteHelper::Folder() / "ChineseWordDB_Trad_en.db");
        connection->Exec(
            "CREATE TABLE ChineseMeaning (trad, meaning0, meaning1, meaning2, meaning3, meaning4, "
            "meaning5); INSERT INTO ChineseMeaning VALUES ('漢字', 'Chinese character', '', '', "
            "'', '', '')");
    }
    zvtest::TestHome home;
};

TEST_F(SqliteHelperTest, AnEmptyOrBrokenMeaningFileReadsTheEnglishOneAndIsKept) {
    // The two cases fail differently: SQLite opens a zero-byte file as a valid database without
    // tables, while the text is not a database at all. The trace shows 0 or 25, the length of the
    // content in use.
    for (const std::string& primary : {std::string(), std::string("not a database, just text")}) {
        SCOPED_TRACE(primary.size());
        WriteEnglishMeanings();
        WriteFile("ChineseWordDB_Trad_de.db", primary);
        {
            ChineseWordDb_TradFL german("de");
            const auto row = german.GetValue("漢字");
            ASSERT_TRUE(row);
            EXPECT_EQ((*row)[1], "Chinese character");
            EXPECT_EQ(SqliteHelper::openConnections().size(), 1u);
            // The entry stands under the German name although the row came from the English file,
            // so the list is keyed by the file asked for.
            EXPECT_EQ(SqliteHelper::openConnections().count("ChineseWordDB_Trad_de.db"), 1u);
        }
        EXPECT_TRUE(SqliteHelper::openConnections().empty());
        EXPECT_TRUE(std::filesystem::exists(SqliteHelper::Folder() / "ChineseWordDB_Trad_de.db"));
    }
}

TEST_F(SqliteHelperTest, ACodeThatIsNoPlainFileNameReadsTheEnglishFile) {
    WriteEnglishMeanings();
    // The code becomes part of a file name, and this one contains steps to parent folders. The
    // object still reads the English word, and no x.db appears in the home.
    ChineseWordDb_TradFL escaped("../../x");
    EXPECT_TRUE(escaped.ContainsKey("漢字"));
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "x.db"));
}

TEST_F(SqliteHelperTest, NextIdIsOneMoreThanTheLargestOrZero) {
    Numbers numbers;
    numbers.Add(3);
    numbers.Add(41);
    EXPECT_EQ(numbers.NextId(), "42");
    // An empty table and a missing one differ: with no rows the next id is "0", but once
    // deleteAllData has dropped the table the same query throws.
    DbCommand(numbers.db_connection, "DELETE FROM Numbers").ExecuteNonQuery();
    EXPECT_EQ(numbers.NextId(), "0");
    numbers.deleteAllData("Numbers");  // drops the table itself
    EXPECT_THROW(numbers.NextId(), DbError);
}

TEST_F(SqliteHelperTest, AMissingFileIsCreatedEmptyAndItsTablesAreMissing) {
    Numbers numbers("fresh.db");
    EXPECT_TRUE(std::filesystem::exists(SqliteHelper::Folder() / "fresh.db"));
    // Opening the file succeeds; it is the first query on the absent table that throws.
    EXPECT_THROW(numbers.getAllData("Numbers"), DbError);
}

// The second object lives and dies while the first is alive. It neither replaces the listed
// connection nor removes the entry when it goes; the entry leaves only with the first object.
TEST_F(SqliteHelperTest, TheListKeepsTheFirstObjectsConnection) {
    auto first = std::make_unique<Numbers>();
    {
        Numbers second;
        EXPECT_EQ(SqliteHelper::openConnections().at("numbers.db"), first->db_connection);
    }
    EXPECT_EQ(SqliteHelper::openConnections().count("numbers.db"), 1u);
    first.reset();
    EXPECT_TRUE(SqliteHelper::openConnections().empty());
}

TEST_F(SqliteHelperTest, TheBaseOperationsLogTheirLineAndFail) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&](engine::Log::Level, std::string_view, std::string_view message) {
        lines.emplace_back(message);
    });
    Numbers numbers;
    SqliteHelper& base = numbers;
    EXPECT_THROW(base.getDataByString("x"), DbError);
    EXPECT_THROW(base.getDataById(1), DbError);
    ASSERT_EQ(lines.size(), 2u);
    // The two texts are compared to the letter and are not identical, so each function's wording
    // has to stay as it is.
    EXPECT_EQ(lines[0], "Brennick: SqliteHelper:\tThis function is not implemnted");
    EXPECT_EQ(lines[1], "Brennick: SqliteHelper:\tThis function is not implemented");
}

TEST_F(SqliteHelperTest, TheHandlersViewClosesAListedConnectionBeforeItsFileIsReplaced) {
    Numbers numbers;
    numbers.Add(1);
    OpenDatabaseList& list = SqliteHelper::ConnectionList();
    // Closing and unlisting are separate steps. CloseAll returns the names it closed and keeps
    // their entries, so a query through the object then throws; Release drops the entry while the
    // object itself is still alive.
    EXPECT_EQ(list.CloseAll(), std::vector<std::string>{"numbers.db"});
    EXPECT_EQ(SqliteHelper::openConnections().count("numbers.db"), 1u);  // closed, still listed
    EXPECT_THROW(numbers.NextId(), DbError);
    list.Release("numbers.db");
    EXPECT_TRUE(SqliteHelper::openConnections().empty());
}

}  // namespace
}  // namespace zorvane::DataBank
