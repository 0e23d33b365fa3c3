#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

class KanjiControl;
class LanguageFileHandler;
class LanguageFlag;
class LanguagePopUp;
class LocalizationController;

// The start-up language chain: a language choice stores the code and starts a language-file
// check; each time the files are ready the kanji tables, the word dictionaries and the
// interface texts are rebuilt for the stored language, in a fixed order, and
// OnLocalizationCompleteAction is raised. On a first start the language pop-up opens on the
// first frame so the player chooses before anything else; the menu's language button shows
// the current flag and opens the pop-up again. Every reference is optional: without the
// pop-up the chain runs the same.
class LocalizationView : public engine::Behaviour {
  public:
    using LocalizationCompleteAction = engine::Event<>;
    static inline LocalizationCompleteAction OnLocalizationCompleteAction;
    static inline bool IS_DEBUG = false;
    static constexpr std::string_view initialSelectionKey = "HasInitialLanguageBeenSelected";

    static bool HasInitialLanguageBeenSelected();
    static void SetInitialLanguageSelected();
    // The chain has completed once in this run: until then there are no tables to play on.
    static bool HasCompletedOnce() { return completedOnce; }
    static void ResetClassState();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Rebuilds everything for the language, the word dictionaries off the main thread; raises
    // the completion event when asked, once all is in force.
    void SetupLanguage(std::string_view langCode, bool runLocalizationCompleteAction);
    // The stored language, with the completion event.
    void Init();
    // The dictionaries of the stored choice (the common-words switch) built off the main
    // thread as in a set-up, Continue and Restart locked until they are in force.
    void SwitchDictionaries();
    // Greys the flags, stores the code, clicks and starts a language-file check.
    void SetLanguage(std::string_view langCode);
    // A choice: its analytics event, SetLanguage, then the end of the first-run choice.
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
    // Ends the first-run choice (marks it made, closes the pop-up, asks for the speed); later
    // choices leave the pop-up open.
    void CheckAndClose();
    // The menu's language button: the pop-up with the current flag in colour.
    void OnClickLocalizationButton();
    // The flag of the stored code in colour, selected, and on the language button.
    void CheckLanguage();
    void DisableAllFlagButtons();

    engine::Ref<LanguageFileHandler> languageFileHandler;
    engine::Ref<LocalizationController> localizationController;
    engine::Ref<KanjiControl> kanjiControl;
    engine::Ref<JapaneseDictionarySelector> dictionarySelector;
    engine::Ref<LanguagePopUp> popUp;
    // The language button's picture and the background that turns over while the pop-up shows.
    engine::Ref<engine::Text> localizationButtonImage;
    engine::Ref<engine::Node> buttonTransform;
    // Buttons that wait for the chain's first completion (Continue, Restart).
    std::vector<engine::Ref<engine::Selectable>> untilComplete;
    // Filled on the first frame.
    std::vector<engine::Ref<LanguageFlag>> flagButtons;

  private:
    void OpenPopUp();
    bool PopUpShown() const;
    // The word files of a language set-up and what is built from them.
    struct Words {
        JapaneseDictionarySelector::Choice choice;
        JapaneseWordControl::DictionarySources sources;
        JapaneseWordControl::Dictionaries built;
    };
    // What a set-up builds off the main thread: the kanji tables and the dictionaries.
    struct Prepared {
        std::optional<KanjiControl::TableSources> kanjiSources;
        std::optional<KanjiControl::Tables> kanji;
        std::optional<Words> words;
    };
    engine::Routine Setup(std::string langCode, bool runLocalizationCompleteAction);
    // The code in force, and what the kanji tables and the dictionaries are built from.
    Prepared BeginSetup(std::string_view langCode);
    // Builds the kanji tables, reads the word files and builds the dictionaries; touches
    // nothing shared.
    static void Prepare(Prepared& prepared);
    // Everything built put in force and announced: the kanji tables first.
    void FinishSetup(std::string_view langCode, Prepared prepared,
                     bool runLocalizationCompleteAction);
    void InstallWords(Prepared& prepared);
    Prepared BeginDictionarySwitch() const;
    engine::Routine DictionarySwitch();
    void SetUntilCompleteInteractable(bool interactable);
    engine::RoutineHandle setup;
    engine::RoutineHandle dictionarySwitch;
    std::chrono::steady_clock::time_point setupStart;
    static inline bool completedOnce = false;
    engine::Subscription readySubscription;
    engine::Subscription englishSubscription;
};

}  // namespace zorvane
