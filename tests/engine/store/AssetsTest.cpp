/*
 * Checks how asset names are resolved to files and in which order the folders are searched. The
 * fixture writes a root folder under a temporary home, but each test adds that root itself, so a
 * test can also look at the state before. Roots are shared by the whole process and therefore
 * cleared after each test.
 */
#include "engine/store/Assets.h"
#include "tests/engine/store/LogCapture.h"
#include "tests/engine/store/ScopedEnv.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::Assets;

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class AssetsTest : public testing::Test {
  protected:
    void SetUp() override {
        WriteFile(Root() / "LocalizationText.xml", "<texts/>");
        WriteFile(Root() / "kanjiPrimes.txt", "1\t2\n");
        // The same name with and without an extension, to show that the exact name wins.
        WriteFile(Root() / "both", "exact");
        WriteFile(Root() / "both.txt", "with extension");
        WriteFile(Root() / "sounds" / "click.txt", "nested");
        // Lies right beside the root, where "../secret" would lead.
        WriteFile(home.Path() / "secret.txt", "outside every root");
    }
    void TearDown() override { Assets::ClearRoots(); }

    fs::path Root() const { return home.Path() / "root"; }

    zvtest::TestHome home;
    // Keeps a value from the caller's environment out of the tests.
    zvtest::ScopedEnv dataDir{"ZORVANE_DATA_DIR", std::nullopt};
};

TEST_F(AssetsTest, FindsByNameThenByExtension) {
    Assets::AddRoot(Root());
    EXPECT_EQ(Assets::LoadText("LocalizationText"), "<texts/>");
    EXPECT_EQ(Assets::Find("kanjiPrimes"), Root() / "kanjiPrimes.txt");
    EXPECT_EQ(Assets::LoadText("both"), "exact");
    EXPECT_EQ(Assets::LoadText("sounds/click"), "nested");
    EXPECT_EQ(Assets::Find("sounds"), std::nullopt);  // a folder is not an asset
    EXPECT_EQ(Assets::LoadText("missing"), std::nullopt);
}

TEST_F(AssetsTest, AddedRootsComeBeforeTheDataDirVariableAndTheSourceData) {
    // With no root added and no variable set, the search ends at the source tree's data folder.
    const fs::path shipped = zvtest::SourceDir() / "data" / "settings.ini";
    EXPECT_EQ(fs::canonical(*Assets::Find("settings.ini")), fs::canonical(shipped));

    const fs::path dataDir = home.Path() / "deployed";
    WriteFile(dataDir / "settings.ini", "[deployed]");
    zvtest::ScopedEnv variable("ZORVANE_DATA_DIR", dataDir.string());
    EXPECT_EQ(Assets::LoadText("settings.ini"), "[deployed]");

    // The variable is still in force here, so this hit shows that an added root goes before it.
    WriteFile(Root() / "settings.ini", "[fixture]");
    Assets::AddRoot(Root());
    EXPECT_EQ(Assets::LoadText("settings.ini"), "[fixture]");
}

TEST_F(AssetsTest, DataDirVariableInForceIsLoggedOnce) {
    const fs::path dataDir = home.Path() / "deployed";
    WriteFile(dataDir / "settings.ini", "[deployed]");
    WriteFile(dataDir / "tables" / "literals.txt", "1\t一");
    zvtest::LogCapture log;
    EXPECT_EQ(Assets::LoadText("no-such-asset"), std::nullopt);  // not there: nothing to say
    EXPECT_TRUE(log.lines.empty());

    zvtest::ScopedEnv variable("ZORVANE_DATA_DIR", dataDir.string());
    // Two different assets come from the variable's folder, yet one warning is expected in all.
    EXPECT_EQ(Assets::LoadText("settings.ini"), "[deployed]");
    EXPECT_EQ(Assets::LoadText("tables/literals"), "1\t一");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, engine::Log::Level::Warning);
    EXPECT_NE(log.lines[0].message.find("ZORVANE_DATA_DIR"), std::string::npos);
    EXPECT_NE(log.lines[0].message.find(dataDir.string()), std::string::npos);
}

TEST_F(AssetsTest, NamesOutsideTheRootsFindNothing) {
    Assets::AddRoot(Root());
    // The second name first enters an existing folder: "sounds/.." is the root again, and the next
    // ".." leaves it.
    for (const char* name : {"../secret", "sounds/../../secret", "", "/etc/hostname"}) {
        EXPECT_EQ(Assets::Find(name), std::nullopt) << name;
    }
}

}  // namespace
