#pragma once

#include "engine/core/Scene.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"

#include <filesystem>
#include <memory>
#include <string>

namespace zorvane {

// The language components in a scene over a temporary home, as the game starts them.
class LanguageModelSetup {
  public:
    LanguageModelSetup();
    ~LanguageModelSetup();

    // Everything start-up loads, from the files: the built-in texts, all kanji tables and the
    // standard dictionary.
    void LoadAll();
    // Frees the scene and every class-wide table.
    void Unload();
    // The floor of LoadAll: reads every file it reads as the loader does (one sized read each)
    // and splits it into lines; returns the line count.
    static size_t ReadAndSplitFiles();

    KanjiControl* kanji = nullptr;
    JapaneseWordControl* words = nullptr;
    JapaneseDictionarySelector* selector = nullptr;

  private:
    std::filesystem::path home;
    std::unique_ptr<engine::Scene> scene;
};

}  // namespace zorvane
