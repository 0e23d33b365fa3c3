/*
 * Builds a scene with one node that carries the kanji, word and dictionary selector components,
 * already wired together, for tests that need the language model running. The constructor stores
 * the language before it builds and initialises anything, and the destructor takes things down in
 * the opposite order. Tests reach the components through three public pointers, which are good for
 * as long as this object lives. The tables are shared by the whole process, so two of these
 * objects must not overlap.
 */
#pragma once

#include "engine/core/Scene.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/MnemonicControl.h"
#include "tests/support/TestHome.h"

#include <memory>
#include <string>

namespace zorvane {

// The language model as the game sets it up, over the generated built-in tables, in a fresh
// home with an empty preferences store. The class-wide tables are emptied before and after.
class LanguageModelScene {
  public:
    enum class Words { None, Loaded };

    explicit LanguageModelScene(Words words = Words::None, const std::string& language = "EN") {
        Reset();
        engine::Paths::Configure(home.Path());
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
        engine::Prefs::SetString("localization", language);
        scene->Build([this](engine::Scene& s) {
            engine::Node& node = s.CreateNode("language");
            kanji = &node.AddComponent<KanjiControl>();
            wordControl = &node.AddComponent<JapaneseWordControl>();
            wordControl->isSetupDoneInternally = false;
            selector = &node.AddComponent<JapaneseDictionarySelector>();
            selector->japaneseWordControl = *wordControl;
        });
        kanji->Init(true);
        // The kanji tables are initialised in either mode; the selector's Init runs only when a
        // test asks for words.
        if (words == Words::Loaded) {
            selector->Init();
        }
    }
    ~LanguageModelScene() {
        // The scene goes first, so components are destroyed while the store is still open and the
        // tables are still filled.
        scene.reset();
        engine::Prefs::Close();
        Reset();
    }
    LanguageModelScene(const LanguageModelScene&) = delete;
    LanguageModelScene& operator=(const LanguageModelScene&) = delete;

    // These do not own anything: the scene holds the components, and the pointers are set while it
    // is being built.
    KanjiControl* kanji = nullptr;
    JapaneseWordControl* wordControl = nullptr;
    JapaneseDictionarySelector* selector = nullptr;

    // Empties the class-wide tables of the language model.
    static void Reset() {
        KanjiControl::ResetForTests();
        JapaneseWordControl::ResetForTests();
        JapaneseDictionarySelector::OnDictionarySwitched.Clear();
        MnemonicControl::ResetForTests();
        KanjiControl::ResetClassState();
        JapaneseWordControl::ResetClassState();
        MnemonicControl::ResetClassState();
    }

  private:
    // Declared before the scene, so the folder is destroyed after it.
    zvtest::TestHome home;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
};

}  // namespace zorvane
