/*
 * Loads the language tables into a scene of its own for tools. The constructor runs Load, which
 * sets the asset root, paths and preference store before it builds the scene and initialises the
 * kanji, then the words if asked. A step that fails leaves its reason in problem. The destructor
 * takes the same pieces down again.
 */
#include "src/devtools/DataModel.h"

#include "engine/core/Scene.h"
#include "engine/store/Assets.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/MnemonicControl.h"

#include <fmt/format.h>

#include <cstdlib>

namespace zorvane {

DataModel::DataModel(Options options) : scene(std::make_unique<engine::Scene>()) {
    Load(options);
}

DataModel::~DataModel() {
    // The scene goes first, while the store and the asset roots its components may use still
    // exist. The store is closed before its folder is deleted, and only a scratch folder made by
    // Load is removed.
    scene.reset();
    engine::Prefs::Close();
    engine::Assets::ClearRoots();
    if (!temporaryHome.empty()) {
        std::error_code error;
        std::filesystem::remove_all(temporaryHome, error);
    }
}

void DataModel::Load(const Options& options) {
    if (!options.tables.empty()) {
        // The model finds its tables as "tables/<name>" under a data root.
        const std::filesystem::path tables = options.tables.lexically_normal();
        // A trailing slash leaves the file name empty, so "data/tables/" is reduced to
        // "data/tables"; the root added below is then "data".
        const std::filesystem::path folder =
            tables.filename().empty() ? tables.parent_path() : tables;
        if (folder.filename() != "tables" || !std::filesystem::is_directory(folder)) {
            problem = fmt::format("{} is not a folder named tables", options.tables.string());
            return;
        }
        engine::Assets::AddRoot(folder.parent_path());
    }
    std::filesystem::path home = options.home;
    std::error_code error;
    if (home.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zorvane-devtools-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            problem = "cannot make a scratch folder";
            return;
        }
        // mkdtemp has replaced the X characters in pattern itself, so it now names the real
        // folder.
        temporaryHome = home = pattern;
    }
    std::filesystem::create_directories(home, error);
    // A fresh store, so that no earlier choice changes what the model loads.
    std::filesystem::remove(home / "prefs.sqlite", error);
    engine::Paths::Configure(home);
    engine::Prefs::Open(home / "prefs.sqlite");
    KanjiControl* kanji = nullptr;
    JapaneseDictionarySelector* selector = nullptr;
    scene->Build([&](engine::Scene& s) {
        engine::Node& node = s.CreateNode("language");
        kanji = &node.AddComponent<KanjiControl>();
        kanji->readingTextAsset = options.readings;
        kanji->kanjiDataTextAsset = options.kanjiData;
        auto& words = node.AddComponent<JapaneseWordControl>();
        words.isSetupDoneInternally = false;
        selector = &node.AddComponent<JapaneseDictionarySelector>();
        selector->japaneseWordControl = words;
    });
    // Called after the build, once both text assets are assigned.
    kanji->Init(true);
    // A count equal to MAX_KANJI_INDEX is still too small, as indices from 0 up to that maximum
    // need one entry more.
    if (KanjiControl::literalDataDic.Count() <= KanjiControl::MAX_KANJI_INDEX) {
        problem = "the kanji tables did not load";
        return;
    }
    if (options.words) {
        selector->SwitchToStandard(true);
        if (JapaneseWordControl::GetWordDic().Empty()) {
            problem = "the word dictionary did not load";
        }
    }
}

}  // namespace zorvane
