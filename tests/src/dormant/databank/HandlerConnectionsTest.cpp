/*
 * Tests that the language file handler and the database classes agree on which connections are
 * open. The fixture hands the handler a pointer to the shared connection list, then builds two
 * sets of databases: one in the folder in use and one to act as a download. Saving a file or
 * quitting has to close connections that other objects still hold, after which those objects throw
 * DbError.
 */
#include "engine/core/Scene.h"
#include "engine/store/Paths.h"
#include "src/dormant/databank/ChineseDbBuilder.h"
#include "src/dormant/databank/ChineseWordDb_TradFL.h"
#include "src/dormant/databank/DbError.h"
#include "src/language/LanguageFileHandler.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zorvane::DataBank {
namespace {

// Binary mode keeps the database bytes unaltered.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The language-file handler and the layer's open connections, as the game wires them.
class HandlerConnections : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("ZORVANE_SERVER_DATABASEURL", "", 1);  // the versions check fails at once
        engine::Paths::Configure(home.Path());
        // This pointer is the handler's way to the open connections, so it is set before the
        // handler is created.
        LanguageFileHandler::openDatabases = &SqliteHelper::ConnectionList();
        scene.Build([this](engine::Scene& s) {
            handler = &s.CreateNode("Language").AddComponent<LanguageFileHandler>();
        });
        ChineseDbBuilder::Build("中國 中国 [Zhong1 guo2] /China/\n", SqliteHelper::Folder());
        // The two builds have the same file names but different words, so finding 台灣 later proves
        // that the file was replaced.
        ChineseDbBuilder::Build("台灣 台湾 [Tai2 wan1] /Taiwan/\n", home.Path() / "other");
    }
    void TearDown() override { unsetenv("ZORVANE_SERVER_DATABASEURL"); }

    zvtest::TestHome home;
    engine::Scene scene;
    LanguageFileHandler* handler = nullptr;
};

TEST_F(HandlerConnections, ADownloadedDatabaseReplacesAnOpenOneAfterItsConnectionIsClosed) {
    ChineseWordDb_TradFL before("en");
    ASSERT_TRUE(before.ContainsKey("中國"));
    ASSERT_TRUE(handler->SaveDatabaseLocally(
        "ChineseWordDB_Trad_en.db", Bytes(home.Path() / "other" / "ChineseWordDB_Trad_en.db")));
    // Saving also removes the closed connection from the list, unlike quitting in the next test.
    EXPECT_TRUE(SqliteHelper::openConnections().empty());
    // The old object does not reconnect by itself; a new one has to be made to read the new file.
    EXPECT_THROW(before.ContainsKey("中國"), DbError);
    ChineseWordDb_TradFL after("en");
    EXPECT_TRUE(after.ContainsKey("台灣"));
    // A name that leads out of the database folder is refused with false.
    EXPECT_FALSE(handler->SaveDatabaseLocally("../escape.db", "x"));
}

TEST_F(HandlerConnections, QuittingClosesEveryListedConnection) {
    ChineseWordDb_TradFL english("en");
    ChineseWordDb_TradFL german("de");  // reads the English file under its own name
    handler->OnApplicationQuit();
    // Quitting closes the connections but leaves both in the list, so a listed connection is not
    // necessarily an open one.
    EXPECT_EQ(SqliteHelper::openConnections().size(), 2u) << "closed, still listed";
    EXPECT_THROW(english.ContainsKey("中國"), DbError);
    EXPECT_THROW(german.ContainsKey("中國"), DbError);
}

}  // namespace
}  // namespace zorvane::DataBank
