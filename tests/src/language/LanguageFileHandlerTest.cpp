/*
 * Checks which data file a stored language code leads to, and how the interface language is kept.
 * Every test starts with its own home folder and preferences store, and with two short marker
 * texts set as the English tables. A result of "built-in words" or "built-in kanji" therefore
 * proves that the fallback was taken and no file was read. The tests put files into the handler's
 * folder with Write and then ask GetFile for them by code and type.
 */
#include "src/language/LanguageFileHandler.h"

#include "engine/core/Log.h"
#include "engine/store/Assets.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/language/ArabicTextFixer.h"
#include "src/language/LocalizationController.h"
#include "src/language/TextDataLoader.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zorvane {
namespace {

using FileType = LanguageFileHandler::FileType;

class LanguageFileHandlerTest : public testing::Test {
  protected:
    // The paths are configured before directory() is asked for, so the files land in the test's
    // own home. The two texts are static members and are set again for each test, whatever an
    // earlier one left in them.
    void SetUp() override {
        engine::Paths::Configure(home.Path());
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
        std::filesystem::create_directories(LanguageFileHandler::directory());
        LanguageFileHandler::defaultEnglishWordFile =
            TextDataLoader::Share(std::string_view("built-in words"));
        LanguageFileHandler::defaultEnglishKanjiFile =
            TextDataLoader::Share(std::string_view("built-in kanji"));
    }
    // Runs before the fixture's members are destroyed, so the store is closed while the home that
    // holds its file still exists.
    void TearDown() override { engine::Prefs::Close(); }

    // The stream is a temporary: it is flushed and closed at the end of the statement, so a
    // GetFile on the next line sees the whole text.
    static void Write(const std::string& name, const std::string& text) {
        std::ofstream(LanguageFileHandler::directory() / name) << text;
    }

    zvtest::TestHome home;
};

TEST_F(LanguageFileHandlerTest, DataLanguages) {
    // Case and surrounding blanks do not matter. SP turns into es, while JP and ja turn into en.
    // MN keeps its own code even though HasFiles denies it any files, so a caller has to ask both.
    const std::pair<const char*, const char*> cases[] = {
        {"SP", "es"}, {" JP ", "en"}, {"ja", "en"}, {"ZH_HANS", "zh_hans"}, {"MN", "mn"}};
    for (const auto& [code, language] : cases) {
        EXPECT_EQ(LanguageFileHandler::DataLanguage(code), language) << code;
    }
    EXPECT_TRUE(LanguageFileHandler::HasFiles("zh_hant"));
    EXPECT_FALSE(LanguageFileHandler::HasFiles("mn"));
}

TEST_F(LanguageFileHandlerTest, CurrentLanguageIndex) {
    // JP shares index 1 with English because its data language is English; MN gets 1 because it
    // has no index of its own.
    const std::pair<const char*, int> cases[] = {{"EN", 1},      {"JP", 1},      {"SP", 2},
                                                 {"ZH_HANS", 7}, {"ZH_HANT", 8}, {"AR", 9},
                                                 {"ID", 10},     {"MN", 1}};
    for (const auto& [code, index] : cases) {
        engine::Prefs::SetString("localization", code);
        EXPECT_EQ(LanguageFileHandler::GetCurrentLanguageIndex(), index) << code;
    }
}

TEST_F(LanguageFileHandlerTest, FilesOfTheDataLanguageOrTheBuiltInEnglish) {
    Write("edict2WordDic_es.txt", "spanish words");
    Write("edict2WordDic_en.txt", "english words");
    Write("en.db", "database");
    EXPECT_EQ(*LanguageFileHandler::GetFile("SP", FileType::WORD_ALL), "spanish words");
    EXPECT_EQ(*LanguageFileHandler::GetFile("JP", FileType::WORD_ALL), "english words");
    // An English file lies in the folder, yet MN gets the built-in text: a language without files
    // does not borrow the file of another.
    EXPECT_EQ(*LanguageFileHandler::GetFile("MN", FileType::WORD_ALL), "built-in words");
    EXPECT_EQ(*LanguageFileHandler::GetFile("DE", FileType::KANJI), "built-in kanji");
    // The database file exists and is not empty, but it is not handed out as text.
    EXPECT_EQ(*LanguageFileHandler::GetFile("EN", FileType::WORD_DB), "");
}

TEST_F(LanguageFileHandlerTest, UnreadableFileAndForeignCodesGiveTheBuiltInText) {
    // A folder under the expected file name exists but cannot be read as text, which forces the
    // failure path after the name was found.
    std::filesystem::create_directory(LanguageFileHandler::directory() / "kanjiMeaning_fr.txt");
    EXPECT_EQ(*LanguageFileHandler::GetFile("FR", FileType::KANJI), "built-in kanji");

    // A stored code that is no data language never reaches the file system.
    std::filesystem::create_directory(LanguageFileHandler::directory() / "edict2WordDic_en");
    // With the folder above in place, a path made from the code "EN/../DE" would be
    // edict2WordDic_en/../de.txt and would resolve to this file. Getting the built-in words shows
    // that this did not happen.
    Write("de.txt", "not a word file");
    EXPECT_EQ(*LanguageFileHandler::GetFile("EN/../DE", FileType::WORD_ALL), "built-in words");
    EXPECT_EQ(*LanguageFileHandler::GetFile("../../etc/passwd", FileType::WORD_ALL),
              "built-in words");
}

TEST_F(LanguageFileHandlerTest, InterfaceLanguageIsStoredUpperCase) {
    // Nothing is stored yet in the fresh preferences, so this is the default.
    EXPECT_EQ(LocalizationController::GetLanguage(), "EN");
    LocalizationController::SetLanguage("de");
    EXPECT_EQ(engine::Prefs::GetString("localization"), "DE");
    EXPECT_FALSE(LocalizationController::IsArabic());
    LocalizationController::SetLanguage("ar");
    EXPECT_TRUE(LocalizationController::IsArabic());
    // Arabic tables are shaped for display only when the reader is asked to.
    const std::string meaning = "سلام";
    EXPECT_EQ(*TextDataLoader::ConvertTextToSingletonDictionary("1\t" + meaning, true).Find(1),
              ArabicTextFixer::Fix(meaning, false));
    EXPECT_EQ(*TextDataLoader::ConvertTextToSingletonDictionary("1\t" + meaning, false).Find(1),
              meaning);
}

// Texts a scene set stay only until the class state is reset; then the built-in tables load
// again, so a case that set them leaks nothing into the next.
TEST_F(LanguageFileHandlerTest, ResetBringsTheBuiltInTextsBack) {
    EXPECT_EQ(*LanguageFileHandler::GetFile("xx", FileType::WORD_ALL), "built-in words");
    LanguageFileHandler::ResetClassState();
    // value_or gives "missing" for an asset that cannot be loaded, so the comparison then fails
    // unless GetFile returns that very word.
    EXPECT_EQ(*LanguageFileHandler::GetFile("xx", FileType::WORD_ALL),
              engine::Assets::LoadText("tables/edict2WordDic_en").value_or("missing"));
    EXPECT_EQ(*LanguageFileHandler::GetFile("xx", FileType::KANJI),
              engine::Assets::LoadText("tables/kanjiMeaning_en").value_or("missing"));
}

}  // namespace
}  // namespace zorvane
