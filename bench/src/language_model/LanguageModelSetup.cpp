/*
 * Runs the language components over a throwaway home so that a benchmark can load the tables, drop
 * them and load them again. The constructor points the class-wide paths and preferences there,
 * LoadAll fills a new scene, and Unload empties the tables between rounds.
 */
#include "bench/src/language_model/LanguageModelSetup.h"

#include "engine/store/Assets.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/language/LanguageFileHandler.h"
#include "src/language/TextSplit.h"

#include <unistd.h>

#include <array>

namespace zorvane {

// The process id keeps benchmarks running side by side apart: process 4242 uses
// zorvane-model-bench-4242. Two objects in one process share the directory, so their lifetimes
// must not overlap.
LanguageModelSetup::LanguageModelSetup()
    : home(std::filesystem::temp_directory_path() /
           ("zorvane-model-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(home);
    engine::Paths::Configure(home);
    engine::Prefs::Open(home / "prefs.sqlite");
}

LanguageModelSetup::~LanguageModelSetup() {
    // Reset by hand, because as a member the scene would otherwise outlive this body, and with it
    // the open preferences and the home.
    scene.reset();
    engine::Prefs::Close();
    std::filesystem::remove_all(home);
}

void LanguageModelSetup::LoadAll() {
    scene = std::make_unique<engine::Scene>();
    LanguageFileHandler::defaultEnglishWordFile.clear();
    LanguageFileHandler::defaultCommonEnglishWordFile.clear();
    LanguageFileHandler::defaultEnglishKanjiFile.clear();
    LanguageFileHandler::defaultEnglishNegKanjiFile.clear();
    LanguageFileHandler::defaultStoriesFile.clear();
    LanguageFileHandler::LoadDefaults();
    scene->Build([this](engine::Scene& s) {
        engine::Node& node = s.CreateNode("language");
        // The scene owns the components: these pointers hold only until it is reset, and the next
        // LoadAll sets them anew.
        kanji = &node.AddComponent<KanjiControl>();
        words = &node.AddComponent<JapaneseWordControl>();
        words->isSetupDoneInternally = false;
        selector = &node.AddComponent<JapaneseDictionarySelector>();
        selector->japaneseWordControl = *words;
    });
    kanji->Init(true);
    selector->Init();
}

void LanguageModelSetup::Unload() {
    scene.reset();
    KanjiControl::ResetForTests();
    JapaneseWordControl::ResetForTests();
}

namespace {

// The size must match the list: an eighteenth name fails to compile, but a missing one leaves a
// null pointer, which the string concatenation below must not get.
constexpr std::array<const char*, 17> fileNames{"literals",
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

size_t LanguageModelSetup::ReadAndSplitFiles() {
    size_t count = 0;
    std::vector<std::string_view> lines;
    for (const char* name : fileNames) {
        if (const std::optional<std::string> text =
                engine::Assets::LoadText(std::string("tables/") + name)) {
            // The views point into text, which ends with each round, so only their number is used.
            // A file that does not load adds nothing.
            TextSplit::Into(*text, '\n', lines);
            count += lines.size();
        }
    }
    return count;
}

}  // namespace zorvane
