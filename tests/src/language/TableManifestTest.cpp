/*
 * Compares table texts with a manifest of row counts and digests, and checks that KanjiControl
 * reports tables that don't decipher or are damaged. The first test works on manifests in memory;
 * the others build a LanguageModelScene and then ask KanjiControl's static functions how loading
 * went. The damaged cases steer that scene from outside, through an environment variable or an
 * extra asset root, so both must be in place before the scene is built.
 */
#include "src/language/TableManifest.h"

#include "engine/store/Assets.h"
#include "src/language/KanjiControl.h"
#include "tests/engine/store/LogCapture.h"
#include "tests/engine/store/ScopedEnv.h"
#include "tests/support/LanguageModelScene.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace zorvane {
namespace {

namespace fs = std::filesystem;

TEST(TableManifestTest, ListsRowsAndDigestsAndNamesWhatDiffers) {
    TableManifest manifest;
    manifest.Set("literals", "1\t一\n2\t二");
    manifest.Set("empty", "");
    // Neither appended line fits a manifest row, so Parse has to drop both for the round trip
    // below to hold.
    const TableManifest read = TableManifest::Parse(manifest.ToText() + "broken line\nx\ty\tz\n");
    EXPECT_EQ(read.ToText(), manifest.ToText());
    EXPECT_EQ(read.Mismatch("literals", "1\t一\n2\t二"), "");
    EXPECT_EQ(read.Mismatch("empty", ""), "");
    // A changed row count is reported with its numbers; a text that still has two rows is told
    // apart by its digest alone.
    EXPECT_EQ(read.Mismatch("literals", "1\t一"), "it has 1 rows, the manifest lists 2");
    EXPECT_EQ(read.Mismatch("literals", "1\t一\n2\t三"),
              "its content differs from the manifest's digest");
    EXPECT_EQ(read.Mismatch("readings", ""), "it is not in the table manifest");
    EXPECT_TRUE(TableManifest::Parse("").Empty());
}

TEST(BuiltInTablesTest, ShippedTablesAreSound) {
    zvtest::LogCapture log;
    LanguageModelScene model;
    EXPECT_TRUE(KanjiControl::AreTablesSound()) << KanjiControl::TablesProblem();
    EXPECT_TRUE(log.Errors().empty());
}

std::string BuiltInLiterals() {
    std::ifstream in(*engine::Assets::Find("tables/literals"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A wrong table password deciphers to meaningless text without any error, and a damaged table
// still reads as rows: both must be named instead of giving a game without kanji.
TEST(BuiltInTablesTest, WrongPasswordOrDamagedTableIsNamedAndNoRoundIsSound) {
    const std::string literals = BuiltInLiterals();
    struct Case {
        const char* name;
        std::optional<std::string> password;
        std::optional<std::string> literals;
        const char* table;
    };
    const Case cases[] = {
        {"empty password", "", std::nullopt, "primeComponents_enc"},
        {"wrong password", "wrongpw1", std::nullopt, "primeComponents_enc"},
        {"half of literals", std::nullopt, literals.substr(0, literals.size() / 2), "literals"},
        {"garbage literals", std::nullopt, std::string(4000, '\x9c'), "literals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zvtest::TestHome data;
        // Declared outside the branch so that the override lasts until the end of this case, past
        // the building of the scene.
        std::optional<zvtest::ScopedEnv> password;
        if (c.password) {
            password.emplace("ZORVANE_TABLES_PASSWORD", *c.password);
        }
        if (c.literals) {
            fs::create_directories(data.Path() / "tables");
            // The temporary stream closes at the end of the statement, so the whole file is on
            // disk before the scene reads it.
            std::ofstream(data.Path() / "tables" / "literals.txt", std::ios::binary) << *c.literals;
            engine::Assets::AddRoot(data.Path());
        }
        zvtest::LogCapture log;
        {
            LanguageModelScene model;
            EXPECT_FALSE(KanjiControl::AreTablesSound());
            EXPECT_NE(KanjiControl::TablesProblem().find(std::string(" ") + c.table + " "),
                      std::string::npos)
                << KanjiControl::TablesProblem();
        }
        // The root belongs to this case's home and must not reach the next case. It is cleared
        // before the ASSERT, which would leave the test on failure.
        engine::Assets::ClearRoots();
        ASSERT_FALSE(log.Errors().empty());
        EXPECT_NE(log.Errors()[0].message.find(c.table), std::string::npos)
            << log.Errors()[0].message;
    }
}

}  // namespace
}  // namespace zorvane
