#include "src/shell/LocalizationView.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/LanguageFileHandler.h"
#include "src/language/LocalizationController.h"

#include <chrono>

namespace zorvane {
namespace {

const bool registered =
    engine::ClassState::Register("LocalizationView", &LocalizationView::ResetClassState);

}  // namespace

void LocalizationView::ResetClassState() {
    OnLocalizationCompleteAction.Clear();
    IS_DEBUG = false;
}

bool LocalizationView::HasInitialLanguageBeenSelected() {
    return engine::Prefs::GetInt(std::string(initialSelectionKey), 0) != 0;
}

void LocalizationView::SetInitialLanguageSelected() {
    engine::Prefs::SetInt(std::string(initialSelectionKey), 1);
}

void LocalizationView::Awake() {
    readySubscription =
        engine::Subscription(LanguageFileHandler::OnLanguageFilesReady, [this] { Init(); });
    englishSubscription =
        engine::Subscription(LanguageFileHandler::OnSetEnglish, [this] { SetEnglish(); });
}

void LocalizationView::OnDestroy() {
    readySubscription = {};
    englishSubscription = {};
}

void LocalizationView::Init() {
    SetupLanguage(LocalizationController::GetLanguage(), true);
}

void LocalizationView::SetupLanguage(std::string_view langCode,
                                     bool runLocalizationCompleteAction) {
    const auto start = std::chrono::steady_clock::now();
    if (KanjiControl* kanji = kanjiControl.Get()) {
        kanji->Init(true);
    }
    LocalizationController::SetLanguage(langCode);
    if (KanjiControl* kanji = kanjiControl.Get()) {
        kanji->ChangeLanguage(langCode);
    }
    if (JapaneseDictionarySelector* selector = dictionarySelector.Get()) {
        selector->SwitchDictionaries(true);
    }
    JapaneseWordControl::UpdateFlatWordList(KanjiControl::MAX_KANJI_INDEX);
    if (LocalizationController* controller = localizationController.Get()) {
        controller->UpdateLanguage();
    }
    if (IS_DEBUG) {
        LOG(LocalizationView, "language {} set up in {} ms", langCode,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    if (runLocalizationCompleteAction) {
        OnLocalizationCompleteAction.Invoke();
    }
}

void LocalizationView::SetLanguage(std::string_view langCode) {
    LocalizationController::SetLanguage(langCode);
    if (LanguageFileHandler* handler = languageFileHandler.Get()) {
        handler->LanguageFileCheck();
    }
}

void LocalizationView::Choose(std::string_view langCode) {
    SetLanguage(langCode);
    CheckAndClose();
}

void LocalizationView::CheckAndClose() {
    if (!HasInitialLanguageBeenSelected()) {
        SetInitialLanguageSelected();
    }
}

}  // namespace zorvane
