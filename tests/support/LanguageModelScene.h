#pragma once

#include "engine/core/Scene.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "tests/support/TestHome.h"

#include <memory>
#include <string>

namespace zorvane {

// The language model as the game sets it up, over the generated built-in tables, in a fresh
// home with an empty preferences store. Tests and benchmarks share it. Going away, it brings
// every class-wide field back to its fresh-install value.
class LanguageModelScene {
  public:
    // What a load brings: nothing at all, the kanji tables only, or also the dictionaries.
    enum class Words { Unloaded, None, Loaded };

    explicit LanguageModelScene(Words words = Words::None, const std::string& language = "EN");
    ~LanguageModelScene();
    LanguageModelScene(const LanguageModelScene&) = delete;
    LanguageModelScene& operator=(const LanguageModelScene&) = delete;

    // Frees the scene and every class-wide table, then loads again (benchmarks).
    void Unload();
    void Load(Words words);
    // The floor of a whole load: reads every file it reads as the loader does (one sized read
    // each) and splits it into lines; returns the line count.
    static size_t ReadAndSplitFiles();

    engine::Scene& Scene() { return *scene; }

    KanjiControl* kanji = nullptr;
    JapaneseWordControl* wordControl = nullptr;
    JapaneseDictionarySelector* selector = nullptr;

  private:
    void OpenHome();

    zvtest::TestHome home;
    std::string language;
    std::unique_ptr<engine::Scene> scene;
};

}  // namespace zorvane
