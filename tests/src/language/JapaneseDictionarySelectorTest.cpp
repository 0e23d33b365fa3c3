#include "src/language/JapaneseDictionarySelector.h"

#include "engine/store/Assets.h"
#include "engine/store/Prefs.h"
#include "src/language/LanguageFileHandler.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zorvane {
namespace {

bool IsWord(const char* literal) {
    return JapaneseWordControl::CreateNewJapaneseWord(literal) != nullptr;
}

TEST(JapaneseDictionarySelectorTest, WithoutAStoredChoiceTheStandardDictionaryLoads) {
    LanguageModelScene model(LanguageModelScene::Words::Loaded);
    EXPECT_EQ(engine::Prefs::GetString("japanesedictionary"), "standard");
    EXPECT_TRUE(model.selector->IsStandardUsed());
    EXPECT_TRUE(IsWord("日月"));
    EXPECT_EQ(model.wordControl->wordTextFileData_EN, nullptr);  // English needs no companion
}

TEST(JapaneseDictionarySelectorTest, SwitchingToCommonWordsRaisesTheEventOnce) {
    LanguageModelScene model(LanguageModelScene::Words::Loaded);
    int switched = 0;
    JapaneseDictionarySelector::OnDictionarySwitched.Add([&] { ++switched; });
    model.selector->Init();  // Init alone never announces
    EXPECT_EQ(switched, 0);

    // Setup bounds the flat word list by the kanji unlocked so far.
    JapaneseWordControl::setupFlatListLimit = [] { return 50; };
    engine::Prefs::SetString("japanesedictionary", "common");
    model.selector->SwitchDictionaries(false);
    EXPECT_EQ(JapaneseWordControl::GetFlatWordList(), JapaneseWordControl::CreateFlatWordList(50));
    EXPECT_EQ(switched, 1);
    EXPECT_FALSE(model.selector->IsStandardUsed());
    EXPECT_FALSE(IsWord("日月"));  // a rare word
    EXPECT_TRUE(IsWord("月日"));
    EXPECT_EQ(model.wordControl->wordTextFileData_EN, nullptr);
    EXPECT_EQ(model.wordControl->allWordsTextFile, model.selector->commonAllWordsTextFile);

    // Any other stored value counts as common; an unforced switch to what is loaded is a no-op.
    engine::Prefs::SetString("japanesedictionary", "whatever");
    model.selector->SwitchToCommon(false);
    EXPECT_EQ(engine::Prefs::GetString("japanesedictionary"), "whatever");
    model.selector->SwitchToStandard(false);
    EXPECT_TRUE(IsWord("日月"));
    EXPECT_EQ(engine::Prefs::GetString("japanesedictionary"), "standard");
}

// A Spanish interface reads the downloaded Spanish word file with the full English file as its
// companion; a later English setup keeps that companion table.
TEST(JapaneseDictionarySelectorTest, AnotherLanguageGetsTheEnglishCompanion) {
    LanguageModelScene model(LanguageModelScene::Words::None, "SP");
    const std::filesystem::path folder = LanguageFileHandler::directory();
    std::filesystem::create_directories(folder);
    const auto spanish = engine::Assets::Find("localization/edict2WordDic_es");
    ASSERT_TRUE(spanish);
    std::filesystem::copy_file(*spanish, folder / "edict2WordDic_es.txt");
    model.selector->Init();
    EXPECT_TRUE(model.selector->IsStandardUsed());
    // What is in force answers without reading the file again (the settings ask at every
    // opening): gone from the disk, it is still the one loaded.
    std::filesystem::rename(folder / "edict2WordDic_es.txt", folder / "moved.txt");
    EXPECT_TRUE(model.selector->IsStandardUsed());
    std::filesystem::rename(folder / "moved.txt", folder / "edict2WordDic_es.txt");
    EXPECT_FALSE(JapaneseWordControl::wordDic_en.Empty());
    const auto tomorrow = JapaneseWordControl::CreateNewJapaneseWord("明日");
    ASSERT_NE(tomorrow, nullptr);
    EXPECT_EQ(tomorrow->GetDefinition_EN(0), "(n-t) tomorrow");

    // On the common dictionary: no Spanish common file, so the built-in English common words,
    // still with the full English companion.
    model.selector->SwitchToCommon(false);
    ASSERT_NE(model.wordControl->wordTextFileData, nullptr);
    EXPECT_EQ(*model.wordControl->wordTextFileData,
              *LanguageFileHandler::GetFile("en", LanguageFileHandler::FileType::WORD_COMMON));
    ASSERT_NE(model.wordControl->wordTextFileData_EN, nullptr);
    EXPECT_EQ(*model.wordControl->wordTextFileData_EN,
              *LanguageFileHandler::GetFile("en", LanguageFileHandler::FileType::WORD_ALL));

    engine::Prefs::SetString("localization", "EN");
    const size_t companions = JapaneseWordControl::wordDic_en.Count();
    model.selector->SwitchDictionaries(true);
    EXPECT_EQ(JapaneseWordControl::wordDic_en.Count(), companions);
    EXPECT_EQ(JapaneseWordControl::CreateNewJapaneseWord("明日")->GetDefinition(0, false, false),
              "(n-t) tomorrow");
}

}  // namespace
}  // namespace zorvane
