/*
 * Puts the standard or common word dictionary in force on the word control and remembers the
 * choice in the preferences. A switch goes from a Choice, gathered from the current settings,
 * through Read, which fetches its texts, to Use, which sets them on the word control. Switch does
 * all of this in one call and has the word control build its dictionaries; StoredChoice, Read and
 * Install split the same path so that the slow middle can run elsewhere. Both ways meet in Use,
 * which also records what IsStandardUsed later compares with.
 */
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
    // Any stored text other than "standard" selects the common dictionary. The switch is forced,
    // so the texts are read again even when the same choice is already in force.
    Switch(choice == "standard", true);
}

void JapaneseDictionarySelector::SwitchToStandard(bool force) {
    Switch(true, force);
}

void JapaneseDictionarySelector::SwitchToCommon(bool force) {
    Switch(false, force);
}

// Without a word control nothing changes, not even the stored choice. This does not raise
// OnDictionarySwitched; SwitchDictionaries and Install do.
void JapaneseDictionarySelector::Switch(bool standard, bool force) {
    const auto start = std::chrono::steady_clock::now();
    JapaneseWordControl* words = japaneseWordControl.Get();
    if (!words) {
        LOG_ERROR(JapaneseDictionarySelector, "no word control to switch");
        return;
    }
    if (force || IsStandardUsed() != standard) {
        const Choice choice = ChoiceOf(standard);
        // The texts have to be set before SetupDictionaries, which is handed none of them.
        Use(*words, choice, Read(choice));
        words->SetupDictionaries();
    }
    if (IS_DEBUG) {
        LOG(JapaneseDictionarySelector, "*{}: {}", standard ? "SwitchToStandard" : "SwitchToCommon",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// Gathers all that the static Read needs, so that Read touches no member of the selector and no
// preference.
JapaneseDictionarySelector::Choice JapaneseDictionarySelector::ChoiceOf(bool standard) const {
    // Read off the main thread, the files fall back on the built-in ones, made here.
    LanguageFileHandler::LoadDefaults();
    return {LocalizationController::GetLanguage(), standard, !JapaneseWord::IsInterfaceEnglish(),
            standard ? standardAllWordsTextFile : commonAllWordsTextFile};
}

JapaneseDictionarySelector::Choice JapaneseDictionarySelector::StoredChoice() const {
    return ChoiceOf(engine::Prefs::GetString(std::string(prefsKey), "standard") == "standard");
}

// For a common choice in "de" with a companion, the words are the "de" WORD_COMMON file and the
// English text is the "en" WORD_ALL file. Without a companion the English text is null.
JapaneseWordControl::DictionarySources JapaneseDictionarySelector::Read(const Choice& choice) {
    return {LanguageFileHandler::GetFile(
                choice.language, choice.standard ? FileType::WORD_ALL : FileType::WORD_COMMON),
            // The companion is always the full English file, so every common word finds its
            // rows.
            choice.companion ? LanguageFileHandler::GetFile("en", FileType::WORD_ALL) : nullptr,
            choice.allWords};
}

void JapaneseDictionarySelector::Use(JapaneseWordControl& words, const Choice& choice,
                                     const JapaneseWordControl::DictionarySources& sources) {
    words.wordTextFileData = sources.words;
    // Must hold the very text just given to the word control, since IsStandardUsed recognises it
    // by comparing the two handles.
    inForce = {sources.words, choice.standard};
    // A null companion leaves the English text already on the word control in place.
    if (sources.wordsEnglish) {
        words.wordTextFileData_EN = sources.wordsEnglish;
    }
    words.allWordsTextFile = sources.allWords;
    engine::Prefs::SetString(std::string(prefsKey), choice.standard ? "standard" : "common");
}

// The dictionaries in built must come from these same sources, because both are put in force
// together and nothing here compares them.
void JapaneseDictionarySelector::Install(const Choice& choice,
                                         const JapaneseWordControl::DictionarySources& sources,
                                         JapaneseWordControl::Dictionaries built) {
    if (JapaneseWordControl* words = japaneseWordControl.Get()) {
        Use(*words, choice, sources);
        words->InstallDictionaries(std::move(built));
    } else {
        LOG_ERROR(JapaneseDictionarySelector, "no word control to switch");
    }
    OnDictionarySwitched();
}

bool JapaneseDictionarySelector::IsStandardUsed() const {
    const JapaneseWordControl* words = japaneseWordControl.Get();
    if (!words) {
        return false;
    }
    // A null text must not take the shortcut below: before the first Use there is nothing
    // recorded, and null would match null.
    const SharedText& loaded = words->wordTextFileData;
    // What this selector put in force answers without reading the file again (the settings ask
    // at every opening).
    if (loaded && loaded == inForce.words) {
        return inForce.standard;
    }
    const SharedText standard =
        LanguageFileHandler::GetFile(LocalizationController::GetLanguage(), FileType::WORD_ALL);
    // Separate reads can give different handles to the same text, so the contents are compared
    // when the handles differ; a null loaded text counts as empty.
    return loaded == standard || (loaded ? std::string_view(*loaded) : "") == *standard;
}

void JapaneseDictionarySelector::SwitchDictionaries(bool) {
    Init();
    // Raised after Init, so listeners run once the switch has been made.
    OnDictionarySwitched();
}

// Resets only the static members; inForce belongs to each selector and stays.
void JapaneseDictionarySelector::ResetClassState() {
    IS_DEBUG = false;
    OnDictionarySwitched.Clear();
}

// The variable exists for its initialiser, which registers the reset during static initialisation.
const bool resetRegistered = engine::ClassState::Register(
    "JapaneseDictionarySelector", &JapaneseDictionarySelector::ResetClassState);

}  // namespace zorvane
