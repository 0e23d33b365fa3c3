/*
 * Builds one scene with the kanji, word and dictionary components, over a temporary home with its
 * own preferences store. The store is opened before a load, and teardown goes scene first, then
 * store, then class-wide state. Unload does the same teardown and reopens the store in the same
 * home, so a following Load starts from cleared class state. ReadAndSplitFiles stands apart and
 * needs no scene.
 */
#include "tests/support/LanguageModelScene.h"

#include "engine/core/ClassState.h"
#include "engine/store/Assets.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/language/TextSplit.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvane {

LanguageModelScene::LanguageModelScene(Words words, const std::string& language)
    : language(language) {
    OpenHome();
    Load(words);
}

LanguageModelScene::~LanguageModelScene() {
    // The scene goes first, so its components are destroyed while the store is open and the
    // class-wide fields still hold their values.
    scene.reset();
    engine::Prefs::Close();
    engine::ClassState::ResetAll();
}

void LanguageModelScene::OpenHome() {
    engine::Paths::Configure(home.Path());
    engine::Prefs::Open(home.Path() / "prefs.sqlite");
    engine::Prefs::SetString("localization", language);
}

// The public component pointers keep their old values here, so they must not be used until a Load
// builds a new scene.
void LanguageModelScene::Unload() {
    scene.reset();
    engine::Prefs::Close();
    engine::ClassState::ResetAll();
    OpenHome();
}

void LanguageModelScene::Load(Words words) {
    // No scene is built and no pointer set, so Scene() must not be called after such a load.
    if (words == Words::Unloaded) {
        return;
    }
    scene = std::make_unique<engine::Scene>();
    scene->Build([this](engine::Scene& s) {
        engine::Node& node = s.CreateNode("language");
        kanji = &node.AddComponent<KanjiControl>();
        wordControl = &node.AddComponent<JapaneseWordControl>();
        wordControl->isSetupDoneInternally = false;
        selector = &node.AddComponent<JapaneseDictionarySelector>();
        selector->japaneseWordControl = *wordControl;
    });
    // Runs once the scene is built and before the selector's own Init, which only Words::Loaded
    // adds.
    kanji->Init(true);
    if (words == Words::Loaded) {
        selector->Init();
    }
}

namespace {

constexpr std::array<const char*, 17> startupFiles{"literals",
                                                   "primeComponents_enc",
                                                   "dealComponents_enc",
                                                   "readings",
                                                   "kanjiData",
                                                   "componentReferences",
                                                   "kanjiEmoji",
                                                   "componentFirstAppearance",
                                                   "lessons",
                                                   "index2Id",
                                                   "kanjiMeaning_en",
                                                   "negKanjiMeaning_en",
                                                   "edict2WordDic_en",
                                                   "edict2WordDic_common_en",
                                                   "Stories_en",
                                                   "allWordsStandard",
                                                   "allWordsCommon"};

}  // namespace

size_t LanguageModelScene::ReadAndSplitFiles() {
    size_t count = 0;
    std::vector<std::string_view> lines;
    for (const char* name : startupFiles) {
        // A file that cannot be loaded adds nothing to the count.
        if (const std::optional<std::string> text =
                engine::Assets::LoadText(std::string("tables/") + name)) {
            TextSplit::Into(*text, '\n', lines);
            count += lines.size();
        }
    }
    return count;
}

}  // namespace zorvane
