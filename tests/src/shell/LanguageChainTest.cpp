#include "engine/core/FrameLoop.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "src/language/JapaneseWord.h"
#include "src/language/Kanji.h"
#include "src/language/KanjiControl.h"
#include "src/language/LanguageFileContent.h"
#include "src/language/LanguageVersions.h"
#include "src/language/LocalizationText.h"
#include "tests/server/DataServerProcess.h"
#include "tests/src/shell/LanguageChainScene.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>

namespace zorvane {
namespace {

using FileType = LanguageFileHandler::FileType;
namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

size_t LineCount(const std::string& text) {
    return text.empty() ? 0 : static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

fs::path Local(std::string_view name) {
    return LanguageFileHandler::directory() / name;
}

fs::path Served(std::string_view name) {
    return zvtest::BinaryDir() / "data" / "localization" / name;
}

class LanguageChainTest : public testing::Test {
  protected:
    void TearDown() override { zvtest::DataServerProcess::UnsetGameAddresses(); }

    // German downloaded from the real server in an earlier run of the game.
    void CacheGerman() {
        zvtest::DataServerProcess server;
        server.PointGameHere();
        LanguageChainScene scene(home.Path(), {"DE", 0});
        ASSERT_TRUE(scene.RunUntil([&] { return scene.completes >= 1 && scene.readies >= 1; }));
        ASSERT_TRUE(LanguageFileHandler::DoLanguageFilesExist("de"));
        LanguageFileHandler::ResetClassState();
    }

    zvtest::TestHome home;
};

TEST_F(LanguageChainTest, ColdStartOfflineInEnglishSeedsTheBuiltInFilesAndCompletesOnce) {
    zvtest::DataServerProcess::PointGameOffline();
    LanguageChainScene scene(home.Path(), {"", 0});
    EXPECT_EQ(Read(Local("versions2.txt")), "en\t1.01");
    EXPECT_EQ(scene.box->message(), "Checking for updates!");
    EXPECT_TRUE(scene.box->IsOpen());
    for (FileType type : {FileType::WORD_ALL, FileType::WORD_COMMON, FileType::KANJI,
                          FileType::NEG_KANJI, FileType::STORIES}) {
        EXPECT_TRUE(fs::exists(Local(LanguageFileHandler::FileName("en", type))));
    }
    EXPECT_EQ(Read(Local("kanjiMeaning_en.txt")), *LanguageFileHandler::defaultEnglishKanjiFile);

    ASSERT_TRUE(scene.RunUntilComplete());
    scene.RunUntil([] { return false; }, 0.2);
    EXPECT_EQ(scene.readies, 1);
    EXPECT_EQ(scene.completes, 1);
    EXPECT_EQ(scene.setEnglishes, 0);
    EXPECT_FALSE(scene.box->IsOpen());
    // The failed check asks for English again at the next one that reaches the server.
    EXPECT_EQ(Read(Local("versions2.txt")), "en\t0");
    EXPECT_EQ(scene.plainLabel->text, "Continue");
}

TEST_F(LanguageChainTest, ColdStartOfflineInGermanFallsBackToEnglishOnce) {
    zvtest::DataServerProcess::PointGameOffline();
    LanguageChainScene scene(home.Path(), {"DE", 0});
    EXPECT_EQ(Read(Local("versions2.txt")), "en\t1.01\nde\t0.00");
    ASSERT_TRUE(scene.RunUntilComplete());
    scene.RunUntil([] { return false; }, 0.2);
    EXPECT_EQ(scene.setEnglishes, 1);
    EXPECT_EQ(scene.readies, 1);
    EXPECT_EQ(scene.completes, 1);
    EXPECT_EQ(LocalizationController::GetLanguage(), "EN");
    EXPECT_EQ(Read(Local("versions2.txt")), "en\t0\nde\t0");
}

TEST_F(LanguageChainTest, FirstChoiceOfGermanDownloadsFromTheServer) {
    zvtest::DataServerProcess server;
    server.PointGameHere();
    LanguageChainScene scene(home.Path(), {"", 0});
    ASSERT_TRUE(scene.RunUntilComplete());
    EXPECT_EQ(Read(Local("versions2.txt")).substr(0, 13), "en\t1.01\nde\t0\n");

    std::vector<int> left;
    engine::Subscription progress(scene.runner.OnAfterFrame, [&](int) {
        static const std::regex count(
            "Language update found!\n([0-9]+) files? left to download\\.");
        std::smatch match;
        if (std::regex_match(scene.box->message(), match, count) &&
            (left.empty() || left.back() != std::stoi(match[1]))) {
            left.push_back(std::stoi(match[1]));
        }
    });
    scene.view->SetGerman();
    EXPECT_EQ(LocalizationController::GetLanguage(), "DE");
    EXPECT_TRUE(LocalizationView::HasInitialLanguageBeenSelected());
    ASSERT_TRUE(scene.RunUntilComplete(2));

    // Four files, the derived one counted once the word file arrived, counting down.
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.front(), 4);
    EXPECT_TRUE(std::is_sorted(left.rbegin(), left.rend()));
    EXPECT_FALSE(scene.box->IsOpen());
    EXPECT_EQ(scene.setEnglishes, 0);
    EXPECT_TRUE(Read(Local("edict2WordDic_de.txt")) == Read(Served("edict2WordDic_de.txt")));
    EXPECT_TRUE(Read(Local("kanjiMeaning_de.txt")) == Read(Served("kanjiMeaning_de.txt")));

    // One common line per reference line whose conversion index names a German sense.
    const size_t senses = LineCount(Read(Served("edict2WordDic_de.txt")));
    std::istringstream conversion(
        Read(zvtest::BinaryDir() / "data/tables/goodLiteralsConversion.txt"));
    size_t inRange = 0;
    for (std::string line; std::getline(conversion, line);) {
        inRange += static_cast<size_t>(std::stoul(line)) < senses ? 1 : 0;
    }
    EXPECT_EQ(LineCount(Read(Local("edict2WordDic_common_de.txt"))), inRange);

    const std::string versions = Read(Local("versions2.txt"));
    EXPECT_NE(versions.find("de\t1\n"), std::string::npos) << versions;
    const JapaneseWordControl::WordPtr japan = JapaneseWordControl::CreateNewJapaneseWord("日本");
    ASSERT_TRUE(japan);
    EXPECT_NE(japan->GetDefinitions().front().find("Inselstaat"), std::string::npos);
    EXPECT_EQ(scene.plainLabel->text, "Weiter");
    EXPECT_EQ(scene.richLabel->text, "<b>Stufe aufgestiegen!</b>");
    EXPECT_EQ(LocalizationText::GetText("settings"), "Einstellungen");
}

TEST_F(LanguageChainTest, WarmStartOfflineUsesTheCachedGermanFiles) {
    CacheGerman();
    zvtest::DataServerProcess::PointGameOffline();
    LanguageChainScene scene(home.Path(), {"DE", 3});
    ASSERT_TRUE(scene.RunUntilComplete());
    EXPECT_EQ(scene.setEnglishes, 0);
    EXPECT_EQ(LocalizationController::GetLanguage(), "DE");
    EXPECT_NE(Read(Local("versions2.txt")).find("de\t0"), std::string::npos);
    EXPECT_NE(JapaneseWordControl::CreateNewJapaneseWord("日本")->GetDefinitions().front().find(
                  "Inselstaat"),
              std::string::npos);
}

// With hops on workers, a set-up builds the kanji tables off the main thread: the frames in
// between keep the tables in force, the new ones come announced on the main thread before the
// completion.
TEST_F(LanguageChainTest, ASetUpOnWorkersKeepsTheTablesInForceUntilItsEnd) {
    CacheGerman();
    zvtest::DataServerProcess::PointGameOffline();
    LanguageChainScene scene(home.Path(), {"DE", 3}, {.inlineHops = false, .seed = std::nullopt});
    ASSERT_TRUE(scene.RunUntilComplete());
    const std::string german = Kanji(13).meaning;
    ASSERT_NE(german, Kanji(13).meaning_EN);
    std::vector<std::string> seen;
    engine::Subscription ready(KanjiControl::OnKanjiControlReady, [&] {
        seen.push_back("ready " + Kanji(13).meaning + " " + std::to_string(scene.completes));
    });
    scene.view->SetupLanguage("EN", true);
    EXPECT_EQ(Kanji(13).meaning, german) << "nothing changed in the set-up's frame";
    ASSERT_TRUE(scene.RunUntil([&] {
        if (scene.completes < 2) {
            EXPECT_TRUE(seen.empty() || Kanji(13).meaning == "month; moon");
        }
        return scene.completes >= 2;
    }));
    EXPECT_EQ(seen, std::vector<std::string>{"ready month; moon 1"});
}

// The common-words switch builds the dictionaries as a set-up does: on a worker, the buttons a
// set-up locks locked until the new ones are in force.
TEST_F(LanguageChainTest, TheDictionarySwitchBuildsOnAWorkerBehindTheLockedButtons) {
    zvtest::DataServerProcess::PointGameOffline();
    LanguageChainScene scene(home.Path(), {"EN", 3}, {.inlineHops = false, .seed = std::nullopt});
    ASSERT_TRUE(scene.RunUntilComplete());
    auto& button = scene.runner.scene().CreateNode("Continue").AddComponent<engine::Button>();
    scene.view->untilComplete.emplace_back(button);
    int switched = 0;
    engine::Subscription counted(JapaneseDictionarySelector::OnDictionarySwitched,
                                 [&] { ++switched; });
    engine::Prefs::SetString(std::string(JapaneseDictionarySelector::prefsKey), "common");
    scene.view->SwitchDictionaries();
    EXPECT_TRUE(scene.selector->IsStandardUsed()) << "nothing switched in the tap's frame";
    EXPECT_FALSE(button.interactable());
    ASSERT_TRUE(scene.RunUntil([&] { return switched > 0; }));
    EXPECT_EQ(switched, 1);
    EXPECT_FALSE(scene.selector->IsStandardUsed());
    EXPECT_TRUE(button.interactable());
}

TEST_F(LanguageChainTest, AMissingEnglishFileOfflineStillCompletesWithoutAFallBack) {
    {
        zvtest::DataServerProcess::PointGameOffline();
        LanguageChainScene first(home.Path(), {"EN", 0});
        ASSERT_TRUE(first.RunUntilComplete());
    }
    LanguageFileHandler::ResetClassState();
    fs::remove(Local("kanjiMeaning_en.txt"));
    LanguageChainScene scene(home.Path(), {"EN", 5});
    ASSERT_TRUE(scene.RunUntilComplete());
    scene.RunUntil([] { return false; }, 0.2);
    EXPECT_EQ(scene.completes, 1);
    EXPECT_EQ(scene.setEnglishes, 0);
    EXPECT_EQ(Read(Local("kanjiMeaning_en.txt")), *LanguageFileHandler::defaultEnglishKanjiFile);
}

TEST_F(LanguageChainTest, AWrongPasswordEndsInTheErrorPath) {
    zvtest::DataServerProcess server;
    server.PointGameHere();
    setenv("ZORVANE_CREDENTIALS_PASSWORD", "wrong", 1);
    LanguageChainScene scene(home.Path(), {"DE", 0});
    const bool completed = scene.RunUntilComplete();
    unsetenv("ZORVANE_CREDENTIALS_PASSWORD");
    ASSERT_TRUE(completed);
    EXPECT_EQ(scene.setEnglishes, 1);
    EXPECT_EQ(LocalizationController::GetLanguage(), "EN");
}

// The server lists no Korean files: Korean stays the interface language (with the English data),
// also when a later check of the run finds the server gone.
TEST_F(LanguageChainTest, ALanguageWithoutServerFilesKeepsItsCode) {
    {
        zvtest::DataServerProcess server;
        server.PointGameHere();
        LanguageChainScene scene(home.Path(), {"KO", 0});
        ASSERT_TRUE(scene.RunUntilComplete());
        zvtest::DataServerProcess::PointGameOffline();
        scene.handler->LanguageFileCheck();
        ASSERT_TRUE(scene.RunUntilComplete(2));
        EXPECT_EQ(scene.setEnglishes, 0);
        EXPECT_EQ(LocalizationController::GetLanguage(), "KO");
        EXPECT_EQ(scene.box->message().find("Could not understand"), std::string::npos);
    }
    // MN has no data files at all.
    LanguageFileHandler::ResetClassState();
    LanguageChainScene scene(home.Path(), {"MN", 3});
    ASSERT_TRUE(scene.RunUntilComplete());
    EXPECT_EQ(LocalizationController::GetLanguage(), "MN");
}

// A file that cannot be written (a folder stands in its place): the box says so and waits for
// OK, which closes it; the old files stay and the game goes on.
TEST_F(LanguageChainTest, AFailedWriteShowsTheStorageBoxUntilOK) {
    zvtest::DataServerProcess server;
    server.PointGameHere();
    engine::Paths::Configure(home.Path());
    fs::create_directories(Local("kanjiMeaning_de.txt"));
    LanguageChainScene scene(home.Path(), {"DE", 0});
    ASSERT_TRUE(scene.RunUntilComplete());
    EXPECT_EQ(scene.box->message(), LocalizationText::GetTextOrEnglish("storageproblem"));
    EXPECT_TRUE(scene.box->IsOpen());
    EXPECT_TRUE(scene.box->errorFlag);
    EXPECT_TRUE(scene.box->ignoreTimeLimit);
    EXPECT_TRUE(scene.box->SetMessage("later progress"));  // the error message stays
    EXPECT_TRUE(fs::is_directory(Local("kanjiMeaning_de.txt")));
    scene.box->PressOK();
    EXPECT_FALSE(scene.box->IsOpen());
    EXPECT_FALSE(engine::FrameLoop::IsQuitRequested());
}

// Each junk mode spoils what it serves (an error page, nothing, a line cut off, a word file
// cut at a line end by a dropped connection, the versions list in every data file, climbing
// names); the cached German files stay as they were, their newer version is not recorded,
// and the game goes on in German.
TEST_F(LanguageChainTest, HostileRepliesReplaceNoGoodFile) {
    CacheGerman();
    const std::vector<std::string> names = {"edict2WordDic_de.txt", "edict2WordDic_common_de.txt",
                                            "kanjiMeaning_de.txt", "negKanjiMeaning_de.txt",
                                            "Stories_de.txt"};
    std::vector<std::string> before;
    for (const std::string& name : names) {
        before.push_back(Read(Local(name)));
    }
    LanguageVersions cached;
    cached.Read(Read(Local("versions2.txt")));
    for (const char* junk : {"html", "empty", "truncated", "cut", "versions", "paths"}) {
        SCOPED_TRACE(junk);
        LanguageFileHandler::ResetClassState();
        zvtest::DataServerProcess server({"--junk", junk});
        server.PointGameHere();
        LanguageChainScene scene(home.Path(), {"DE", 2});
        ASSERT_TRUE(scene.RunUntilComplete());
        EXPECT_EQ(scene.setEnglishes, 0);
        EXPECT_EQ(LocalizationController::GetLanguage(), "DE");
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_TRUE(Read(Local(names[i])) == before[i]) << names[i];
        }
        LanguageVersions local;
        local.Read(Read(Local("versions2.txt")));
        EXPECT_LE(local.Get("de"), cached.Get("de"));
        EXPECT_FALSE(fs::exists(home.Path().parent_path() / "settings.ini"));
    }
}

// A versions file of 200,000 codes, and a local one that an older run kept whole: only the
// data languages are kept, so the check is quick and the local file small.
TEST_F(LanguageChainTest, AVersionsFileOfManyCodesKeepsOnlyTheDataLanguages) {
    const fs::path served = home.Path() / "served";
    fs::create_directories(served);
    std::string many;
    for (int i = 0; i < 200'000; ++i) {
        many += "x" + std::to_string(i) + "\tw.txt\tk.txt\tn.txt\t1\ts.txt\n";
    }
    std::ofstream(served / "versions2.txt") << many << Read(Served("versions2.txt"));
    engine::Paths::Configure(home.Path());
    fs::create_directories(LanguageFileHandler::directory());
    std::ofstream(Local("versions2.txt")) << "en\t1.01\n" << many;

    zvtest::DataServerProcess server({"--localization", served.string()});
    server.PointGameHere();
    LanguageChainScene scene(home.Path(), {"EN", 3});
    ASSERT_TRUE(scene.RunUntilComplete());
    EXPECT_EQ(scene.readies, 1);
    EXPECT_LE(LineCount(Read(Local("versions2.txt"))), LanguageVersions::dataLanguages.size());
}

}  // namespace
}  // namespace zorvane
