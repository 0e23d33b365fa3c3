#include "tests/support/LanguageModelScene.h"

#include "engine/core/ClassState.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"

namespace zorvane {

LanguageModelScene::LanguageModelScene(Words words, const std::string& language)
    : language(language) {
    OpenHome();
    Load(words);
}

LanguageModelScene::~LanguageModelScene() {
    scene.reset();
    engine::Prefs::Close();
    engine::ClassState::ResetAll();
}

void LanguageModelScene::OpenHome() {
    engine::Paths::Configure(home.Path());
    engine::Prefs::Open(home.Path() / "prefs.sqlite");
    engine::Prefs::SetString("localization", language);
}

void LanguageModelScene::Unload() {
    scene.reset();
    engine::Prefs::Close();
    engine::ClassState::ResetAll();
    OpenHome();
}

void LanguageModelScene::Load(Words words) {
    scene = std::make_unique<engine::Scene>();
    scene->Build([this](engine::Scene& s) {
        engine::Node& node = s.CreateNode("language");
        kanji = &node.AddComponent<KanjiControl>();
        wordControl = &node.AddComponent<JapaneseWordControl>();
        wordControl->isSetupDoneInternally = false;
        selector = &node.AddComponent<JapaneseDictionarySelector>();
        selector->japaneseWordControl = *wordControl;
    });
    kanji->Init(true);
    if (words == Words::Loaded) {
        selector->Init();
    }
}

}  // namespace zorvane
