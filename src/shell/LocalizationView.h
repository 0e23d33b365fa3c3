#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace zorvane {

class JapaneseDictionarySelector;
class KanjiControl;
class LanguageFileHandler;
class LocalizationController;

// The start-up language chain: a language choice stores the code and starts a language-file
// check; each time the files are ready the kanji tables, the word dictionaries and the
// interface texts are rebuilt for the stored language, in a fixed order, and
// OnLocalizationCompleteAction is raised. The pop-up and the flags are the view's part, built
// over these operations.
class LocalizationView : public engine::Behaviour {
  public:
    using LocalizationCompleteAction = engine::Event<>;
    static inline LocalizationCompleteAction OnLocalizationCompleteAction;
    static inline bool IS_DEBUG = false;
    static constexpr std::string_view initialSelectionKey = "HasInitialLanguageBeenSelected";

    static bool HasInitialLanguageBeenSelected();
    static void SetInitialLanguageSelected();
    static void ResetClassState();

    void Awake() override;
    void OnDestroy() override;

    // Rebuilds everything for the language; raises the completion event when asked.
    void SetupLanguage(std::string_view langCode, bool runLocalizationCompleteAction);
    // The stored language, with the completion event.
    void Init();
    // Stores the code and starts a language-file check.
    void SetLanguage(std::string_view langCode);
    // A choice: SetLanguage, then the end of the first-run choice.
    void Choose(std::string_view langCode);
    void SetEnglish() { Choose("EN"); }
    void SetJapanese() { Choose("JP"); }
    void SetSpanish() { Choose("SP"); }
    void SetFrench() { Choose("FR"); }
    void SetGerman() { Choose("DE"); }
    void SetPortuguese() { Choose("PT"); }
    void SetKorean() { Choose("KO"); }
    void SetRussian() { Choose("RU"); }
    void SetChineseSimp() { Choose("ZH_HANS"); }
    void SetChineseTrad() { Choose("ZH_HANT"); }
    void SetArabic() { Choose("AR"); }
    void SetIndonesian() { Choose("ID"); }
    void SetMongolian() { Choose("MN"); }
    void SetThai() { Choose("TH"); }
    void SetVietnamese() { Choose("VI"); }
    // Ends the first-run choice (marks it made); later choices leave things as they are.
    void CheckAndClose();

    engine::Ref<LanguageFileHandler> languageFileHandler;
    engine::Ref<LocalizationController> localizationController;
    engine::Ref<KanjiControl> kanjiControl;
    engine::Ref<JapaneseDictionarySelector> dictionarySelector;

  private:
    engine::Subscription readySubscription;
    engine::Subscription englishSubscription;
};

}  // namespace zorvane
