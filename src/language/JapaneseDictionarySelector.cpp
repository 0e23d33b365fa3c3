#include "src/language/JapaneseDictionarySelector.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Assets.h"
#include "engine/store/Prefs.h"
#include "src/language/BuiltInTable.h"
#include "src/language/LanguageFileHandler.h"
#include "src/language/LocalizationController.h"
#include "src/language/TextDataLoader.h"

#include <chrono>

namespace zorvane {
namespace {

using FileType = LanguageFileHandler::FileType;

}  // namespace

void JapaneseDictionarySelector::Awake() {
    BuiltInTable::FillIfEmpty(standardAllWordsTextFile, "tables/allWordsStandard");
    BuiltInTable::FillIfEmpty(commonAllWordsTextFile, "tables/allWordsCommon");
}

void JapaneseDictionarySelector::Init() {
    const std::string choice = engine::Prefs::GetString(std::string(prefsKey), "standard");
    Switch(choice == "standard", true);
}

void JapaneseDictionarySelector::SwitchToStandard(bool force) {
    Switch(true, force);
}

void JapaneseDictionarySelector::SwitchToCommon(bool force) {
    Switch(false, force);
}

void JapaneseDictionarySelector::Switch(bool standard, bool force) {
    const auto start = std::chrono::steady_clock::now();
    JapaneseWordControl* words = japaneseWordControl.Get();
    if (!words) {
        LOG_ERROR(JapaneseDictionarySelector, "no word control to switch");
        return;
    }
    if (force || IsStandardUsed() != standard) {
        const std::string language = LocalizationController::GetLanguage();
        words->wordTextFileData = TextDataLoader::Share(LanguageFileHandler::GetFile(
            language, standard ? FileType::WORD_ALL : FileType::WORD_COMMON));
        // The companion is always the full English file, so every common word finds its rows.
        if (!JapaneseWord::IsInterfaceEnglish()) {
            words->wordTextFileData_EN = LanguageFileHandler::GetFile("en", FileType::WORD_ALL);
        }
        words->allWordsTextFile = standard ? standardAllWordsTextFile : commonAllWordsTextFile;
        words->SetupDictionaries();
        engine::Prefs::SetString(std::string(prefsKey), standard ? "standard" : "common");
    }
    if (IS_DEBUG) {
        LOG(JapaneseDictionarySelector, "*{}: {}", standard ? "SwitchToStandard" : "SwitchToCommon",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

bool JapaneseDictionarySelector::IsStandardUsed() const {
    const JapaneseWordControl* words = japaneseWordControl.Get();
    if (!words) {
        return false;
    }
    const std::string_view text =
        words->wordTextFileData ? std::string_view(*words->wordTextFileData) : std::string_view();
    return text ==
           LanguageFileHandler::GetFile(LocalizationController::GetLanguage(), FileType::WORD_ALL);
}

void JapaneseDictionarySelector::SwitchDictionaries(bool) {
    Init();
    OnDictionarySwitched();
}

void JapaneseDictionarySelector::ResetClassState() {
    IS_DEBUG = false;
    OnDictionarySwitched.Clear();
}

const bool resetRegistered = engine::ClassState::Register(
    "JapaneseDictionarySelector", &JapaneseDictionarySelector::ResetClassState);

}  // namespace zorvane
