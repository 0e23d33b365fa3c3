/*
 * Builds a headless scene around the language components, wires them to one another and offers
 * helpers that run frames until a condition holds. The constructor sets up paths, preferences and
 * static tables before it builds the scene, so that components find them ready. A test then drives
 * the chain through the public component pointers and reads the event counters. Paths, preferences
 * and tables are shared by the whole process, so two of these scenes must not live at once.
 */
#pragma once

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Event.h"
#include "engine/net/HttpClient.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/LanguageFileHandler.h"
#include "src/language/LocalizationController.h"
#include "src/language/MnemonicControl.h"
#include "src/shell/DataLoadMessageView.h"
#include "src/shell/LocalizationView.h"
#include "tests/src/shell/RunUntil.h"
#include "tests/support/LanguageModelScene.h"

#include <filesystem>
#include <functional>
#include <string>

namespace zorvane {

// The game's language start-up as the main scene builds it: the language model, the loading
// box, the text controller, the language chain and the language-file handler,
// which starts its check when the scene is built. Two labels show interface texts: a plain
// one ("continue") and a rich one ("levelup"). Counts the chain's events.
class LanguageChainScene {
  public:
    struct Start {
        std::string language;  // stored before the start; empty: none ever chosen
        int numstarts = 0;     // 0: a first start
    };

    // The runner's options: by default worker hops run inline, so a run repeats frame for frame.
    LanguageChainScene(const std::filesystem::path& home, Start start,
                       const engine::RunnerOptions& options = {})
        : runner(options) {
        // Tables left by an earlier scene in the same process would otherwise carry over into this
        // start.
        ResetTables();
        engine::Paths::Configure(home);
        engine::Prefs::Open(home / "prefs.sqlite");
        // An empty language writes nothing, so a choice already stored in this home's prefs.sqlite
        // stays in force.
        if (!start.language.empty()) {
            engine::Prefs::SetString("localization", start.language);
        }
        engine::Prefs::SetInt("numstarts", start.numstarts);
        runner.Build([this](engine::Scene& s) {
            engine::Node& language = s.CreateNode("language");
            kanji = &language.AddComponent<KanjiControl>();
            words = &language.AddComponent<JapaneseWordControl>();
            words->isSetupDoneInternally = false;
            selector = &language.AddComponent<JapaneseDictionarySelector>();
            selector->japaneseWordControl = *words;
            box = &Instantiate(DataLoadMessageViewTemplate, s.CreateNode("Canvas"));
            controller = &language.AddComponent<LocalizationController>();
            plainLabel = &s.CreateNode("text_uitext_continue").AddComponent<engine::Text>();
            plainLabel->text = "authored";
            plainLabel->settings.richText = false;
            richLabel = &s.CreateNode("Text_UIText_levelup").AddComponent<engine::Text>();
            richLabel->text = "authored";
            view = &language.AddComponent<LocalizationView>();
            view->kanjiControl = *kanji;
            view->dictionarySelector = *selector;
            view->localizationController = *controller;
            handler = &language.AddComponent<LanguageFileHandler>();
            handler->client = &http;
            handler->dataLoadMessageView = *box;
            view->languageFileHandler = *handler;
        });
    }
    // This body runs while the scene is still alive, as members are destroyed after it: the client
    // stops first, then the preferences close and the tables are cleared.
    ~LanguageChainScene() {
        http.Shutdown();
        engine::Prefs::Close();
        ResetTables();
    }
    LanguageChainScene(const LanguageChainScene&) = delete;
    LanguageChainScene& operator=(const LanguageChainScene&) = delete;

    // A condition that is never true lets the given time pass, as in RunUntil([] { return false;
    // }, 0.2).
    bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
        return zvtest::RunUntil(runner, done, seconds);
    }
    // The count runs from the scene's construction, not from this call: after one completion, wait
    // for the next with RunUntilComplete(2).
    bool RunUntilComplete(int count = 1) {
        return RunUntil([&] { return completes >= count; });
    }

    // Declared before the runner so that it is destroyed after it: the handler in the runner's
    // scene holds a pointer to this client.
    engine::HttpClient http;
    engine::HeadlessRunner runner;
    KanjiControl* kanji = nullptr;
    JapaneseWordControl* words = nullptr;
    JapaneseDictionarySelector* selector = nullptr;
    DataLoadMessageView* box = nullptr;
    LocalizationController* controller = nullptr;
    LocalizationView* view = nullptr;
    LanguageFileHandler* handler = nullptr;
    engine::Text* plainLabel = nullptr;
    engine::Text* richLabel = nullptr;

    int readies = 0;
    int setEnglishes = 0;
    int completes = 0;

  private:
    // LanguageFileHandler's static state is not reset here; a test that wants it fresh for a
    // second scene resets it itself.
    static void ResetTables() {
        JapaneseDictionarySelector::OnDictionarySwitched.Clear();
        KanjiControl::ResetClassState();
        JapaneseWordControl::ResetClassState();
        MnemonicControl::ResetClassState();
    }

    // Members are initialised before the constructor's body, so these already listen while the
    // scene is being built. Declared last, they are destroyed first, before the counters they
    // write to.
    engine::Subscription onReady{LanguageFileHandler::OnLanguageFilesReady, [this] { ++readies; }};
    engine::Subscription onEnglish{LanguageFileHandler::OnSetEnglish, [this] { ++setEnglishes; }};
    engine::Subscription onComplete{LocalizationView::OnLocalizationCompleteAction,
                                    [this] { ++completes; }};
};

}  // namespace zorvane
