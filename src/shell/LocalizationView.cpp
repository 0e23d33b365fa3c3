/*
 * Runs the language set-up and keeps the flags, the menu button and the locked buttons in step
 * with it. BeginSetup stores the language and gathers sources, Prepare builds tables and
 * dictionaries from them, and FinishSetup installs the results. SetupLanguage runs these as a
 * routine, with Prepare on a worker, or all at once when the view is inactive. SwitchDictionaries
 * reuses Prepare for the words alone. Choosing a flag only stores the language and asks for a file
 * check; the handler's ready event starts the set-up.
 */
#include "src/shell/LocalizationView.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/sys/WorkerHop.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/LanguageFileHandler.h"
#include "src/language/LocalizationController.h"
#include "src/shell/AudioManager.h"
#include "src/shell/LanguagePopUp.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUps.h"
#include "src/shell/SpeedChooserController.h"
#include "src/shell/UIManager.h"

#include <chrono>

namespace zorvane {

using engine::Node;

namespace {

const bool registered =
    engine::ClassState::Register("LocalizationView", &LocalizationView::ResetClassState);

void PlayUIClick() {
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayUIClick();
    }
}

}  // namespace

// Clears the listeners as well as the flags, since all three are shared by the whole class and
// would otherwise carry over.
void LocalizationView::ResetClassState() {
    OnLocalizationCompleteAction.Clear();
    IS_DEBUG = false;
    completedOnce = false;
}

bool LocalizationView::HasInitialLanguageBeenSelected() {
    return engine::Prefs::GetInt(std::string(initialSelectionKey), 0) != 0;
}

void LocalizationView::SetInitialLanguageSelected() {
    engine::Prefs::SetInt(std::string(initialSelectionKey), 1);
}

void LocalizationView::Awake() {
    // completedOnce belongs to the class, so a view that wakes after an earlier completion leaves
    // the buttons usable, while before the first one they start locked.
    SetUntilCompleteInteractable(completedOnce);
    readySubscription =
        engine::Subscription(LanguageFileHandler::OnLanguageFilesReady, [this] { Init(); });
    englishSubscription =
        engine::Subscription(LanguageFileHandler::OnSetEnglish, [this] { SetEnglish(); });
}

void LocalizationView::Start() {
    if (LanguagePopUp* flags = popUp.Get()) {
        // Collected once, so popUp must be set before Start. Languages beyond the first eleven are
        // not in the list, and DisableAllFlagButtons therefore leaves them in colour.
        for (size_t i = 0; i < LanguagePopUp::greyedFlags; ++i) {
            flagButtons.emplace_back(flags->FlagOf(LanguagePopUp::Languages()[i]));
        }
    }
    CheckLanguage();
    // Until a first choice has been recorded, the pop-up opens by itself at each start.
    if (!HasInitialLanguageBeenSelected()) {
        OpenPopUp();
    }
}

void LocalizationView::Update() {
    const bool shown = PopUpShown();
    if (shown) {
        // Repeated every frame while the pop-up is up, so the current language's flag stays
        // coloured and selected.
        CheckLanguage();
    }
    if (Node* background = buttonTransform.Get()) {
        // Half a turn about the x axis flips the background upside down while the pop-up is open.
        background->localEulerAngles = {shown ? 180.0f : 0.0f, 0, 0};
    }
}

bool LocalizationView::PopUpShown() const {
    const UIManager* ui = Managers::UI();
    return ui && popUp && ui->activePopUp == &popUp->node();
}

void LocalizationView::OpenPopUp() {
    UIManager* ui = Managers::UI();
    if (!ui || !popUp) {
        return;
    }
    PopUps::Open("localizationPopUp");
    ui->ShowPanel();
    // Grey first, then colour: CheckLanguage brings back only the current flag, and in the other
    // order that flag would end up grey too.
    DisableAllFlagButtons();
    CheckLanguage();
}

void LocalizationView::OnClickLocalizationButton() {
    PlayUIClick();
    OpenPopUp();
}

void LocalizationView::CheckLanguage() {
    const LanguagePopUp::Language& language =
        LanguagePopUp::Of(LocalizationController::GetLanguage());
    if (engine::Text* picture = localizationButtonImage.Get()) {
        picture->text = std::string(language.emoji);
    }
    if (LanguagePopUp* flags = popUp.Get()) {
        flags->FlagOf(language).ShowColour();
    }
}

void LocalizationView::SetUntilCompleteInteractable(bool interactable) {
    for (const auto& button : untilComplete) {
        if (button) {
            button->SetInteractable(interactable);
        }
    }
}

void LocalizationView::DisableAllFlagButtons() {
    for (const auto& flag : flagButtons) {
        if (flag) {
            flag->Grey();
        }
    }
}

// The handlers capture `this`, so the subscriptions are dropped before the view goes away.
void LocalizationView::OnDestroy() {
    readySubscription = {};
    englishSubscription = {};
}

void LocalizationView::Init() {
    SetupLanguage(LocalizationController::GetLanguage(), true);
}

void LocalizationView::SetupLanguage(std::string_view langCode,
                                     bool runLocalizationCompleteAction) {
    // A new request takes the place of one still running.
    StopRoutine(setup);
    if (!IsActiveAndEnabled()) {
        // No frames to hop over: the same steps at once.
        Prepared prepared = BeginSetup(langCode);
        Prepare(prepared);
        FinishSetup(langCode, std::move(prepared), runLocalizationCompleteAction);
        return;
    }
    // The routine gets its own string because langCode is only a view, and the caller's text may
    // be gone when the routine resumes.
    setup = StartRoutine(Setup(std::string(langCode), runLocalizationCompleteAction));
}

// Building the kanji tables, reading the word files and building their dictionaries take a
// tenth of a second and more: that is done on a worker, the window going on meanwhile
// (Continue and Restart stay locked until the end).
engine::Routine LocalizationView::Setup(std::string langCode, bool runLocalizationCompleteAction) {
    Prepared prepared = BeginSetup(langCode);
    co_await engine::ToWorker();
    Prepare(prepared);
    co_await engine::ToMain();
    FinishSetup(langCode, std::move(prepared), runLocalizationCompleteAction);
}

// Collects on the main thread what Prepare needs. Without a kanji control or a dictionary selector
// the matching part stays empty, and the later stages skip it.
LocalizationView::Prepared LocalizationView::BeginSetup(std::string_view langCode) {
    setupStart = std::chrono::steady_clock::now();
    DisableAllFlagButtons();
    SetUntilCompleteInteractable(false);
    // Stored first, so that whatever reads the current language from here on gets the new one.
    LocalizationController::SetLanguage(langCode);
    Prepared prepared;
    if (KanjiControl* kanji = kanjiControl.Get()) {
        kanji->ChangeLanguage(langCode);
        // The meanings of the language set up, also when it was not stored before.
        prepared.kanjiSources = kanji->Sources();
    }
    if (JapaneseDictionarySelector* selector = dictionarySelector.Get()) {
        prepared.words = Words{selector->StoredChoice(), {}, {}};
    }
    return prepared;
}

// Touches only its argument and static functions, no member of the view, which is what lets it run
// on a worker. Keep it so when adding steps.
void LocalizationView::Prepare(Prepared& prepared) {
    if (prepared.kanjiSources) {
        prepared.kanji = KanjiControl::BuildTables(*prepared.kanjiSources);
    }
    // Points into `prepared`, so the sources and dictionaries land in the struct that is installed
    // later.
    if (Words* words = prepared.words ? &*prepared.words : nullptr) {
        words->sources = JapaneseDictionarySelector::Read(words->choice);
        words->built = JapaneseWordControl::BuildDictionaries(words->sources, true);
    }
}

void LocalizationView::FinishSetup(std::string_view langCode, Prepared prepared,
                                   bool runLocalizationCompleteAction) {
    // The references are read again here, because frames may have passed while the worker was
    // building.
    KanjiControl* kanji = kanjiControl.Get();
    if (kanji && prepared.kanji) {
        kanji->Install(std::move(*prepared.kanji));
    }
    InstallWords(prepared);
    // Comes after the kanji tables and the words are installed, so the flat list is made from the
    // new data.
    JapaneseWordControl::UpdateFlatWordList(KanjiControl::MAX_KANJI_INDEX);
    if (LanguagePopUp* flags = popUp.Get()) {
        flags->FlagOf(LanguagePopUp::Of(langCode)).ShowColour();
    }
    if (LocalizationController* controller = localizationController.Get()) {
        controller->UpdateLanguage();
    }
    CheckLanguage();
    if (IS_DEBUG) {
        LOG(LocalizationView, "language {} set up in {} ms", langCode,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - setupStart)
                .count());
    }
    if (runLocalizationCompleteAction) {
        completedOnce = true;
        // A dictionary switch waiting for this set-up keeps the buttons locked. It unlocks them
        // itself at its end, because completedOnce is already true by then.
        SetUntilCompleteInteractable(!dictionarySwitch.IsRunning());
        // Raised last, so listeners find the tables, words and texts of the new language in place.
        OnLocalizationCompleteAction.Invoke();
    }
}

void LocalizationView::InstallWords(Prepared& prepared) {
    JapaneseDictionarySelector* selector = dictionarySelector.Get();
    if (Words* words = prepared.words ? &*prepared.words : nullptr; selector && words) {
        // Moves the built dictionaries out, so a Prepared can be installed only once.
        selector->Install(words->choice, words->sources, std::move(words->built));
    }
}

void LocalizationView::SwitchDictionaries() {
    // After several quick switches only the newest routine is left to run.
    StopRoutine(dictionarySwitch);
    // With no routine to wait for, the words are built and installed before returning, so the
    // buttons need no lock.
    if (!IsActiveAndEnabled()) {
        Prepared prepared = BeginDictionarySwitch();
        Prepare(prepared);
        InstallWords(prepared);
        return;
    }
    SetUntilCompleteInteractable(false);
    dictionarySwitch = StartRoutine(DictionarySwitch());
}

// Fills in the words only; kanjiSources stays empty, so Prepare leaves the kanji tables alone.
LocalizationView::Prepared LocalizationView::BeginDictionarySwitch() const {
    Prepared prepared;
    if (const JapaneseDictionarySelector* selector = dictionarySelector.Get()) {
        prepared.words = Words{selector->StoredChoice(), {}, {}};
    }
    return prepared;
}

// The dictionaries built again as a language set-up builds them; one under way builds them from
// what it read first, so this one follows it.
engine::Routine LocalizationView::DictionarySwitch() {
    co_await engine::Until([this] { return !setup.IsRunning(); });
    // The stored choice is read after the wait, so a choice changed meanwhile is the one that gets
    // built.
    Prepared prepared = BeginDictionarySwitch();
    co_await engine::ToWorker();
    Prepare(prepared);
    co_await engine::ToMain();
    InstallWords(prepared);
    // If no set-up has completed yet, completedOnce is false and the buttons stay locked for the
    // set-up to release.
    SetUntilCompleteInteractable(completedOnce);
}

// Starts no set-up itself. That follows when OnLanguageFilesReady calls Init, which reads the code
// stored here, so the code must be stored before the file check.
void LocalizationView::SetLanguage(std::string_view langCode) {
    DisableAllFlagButtons();
    LocalizationController::SetLanguage(langCode);
    PlayUIClick();
    if (LanguageFileHandler* handler = languageFileHandler.Get()) {
        handler->LanguageFileCheck();
    }
}

void LocalizationView::Choose(std::string_view langCode) {
    // The event takes its name from the table: "SP" is reported as "Localization_SetSpanish", and
    // an unknown code as English.
    engine::Analytics::CustomEvent("Localization_Set" +
                                   std::string(LanguagePopUp::Of(langCode).name));
    SetLanguage(langCode);
    CheckAndClose();
}

// Acts on the first choice only: it records it, closes the pop-up and brings up the speed chooser
// if the UI node has one. Later choices return at once and leave the pop-up open.
void LocalizationView::CheckAndClose() {
    if (HasInitialLanguageBeenSelected()) {
        return;
    }
    SetInitialLanguageSelected();
    if (UIManager* ui = Managers::UI()) {
        if (popUp) {
            ui->ClosePanel(popUp->node());
        }
        if (auto* speed = ui->node().GetComponent<SpeedChooserController>()) {
            speed->Activate();
        }
    }
}

}  // namespace zorvane
