#include "bench/src/language_model/LanguageModelSetup.h"

#include "engine/store/Assets.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/language/LanguageFileHandler.h"

#include <unistd.h>
#include <fstream>
#include <iterator>

namespace zorvane {

LanguageModelSetup::LanguageModelSetup()
    : home(std::filesystem::temp_directory_path() /
           ("zorvane-model-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(home);
    engine::Paths::Configure(home);
    engine::Prefs::Open(home / "prefs.sqlite");
}

LanguageModelSetup::~LanguageModelSetup() {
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

std::vector<std::filesystem::path> LanguageModelSetup::Files() {
    std::vector<std::filesystem::path> files;
    for (const char* name :
         {"literals", "primeComponents_enc", "dealComponents_enc", "readings", "kanjiData",
          "componentReferences", "kanjiEmoji", "componentFirstAppearance", "lessons", "index2Id",
          "kanjiMeaning_en", "negKanjiMeaning_en", "edict2WordDic_en", "edict2WordDic_common_en",
          "Stories_en", "allWordsStandard", "allWordsCommon"}) {
        if (const auto path = engine::Assets::Find(std::string("tables/") + name)) {
            files.push_back(*path);
        }
    }
    return files;
}

size_t LanguageModelSetup::ReadAndSplitLines(const std::vector<std::filesystem::path>& files,
                                             std::vector<std::string_view>& lines) {
    size_t count = 0;
    for (const std::filesystem::path& path : files) {
        std::ifstream file(path, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(file), {});
        lines.clear();
        for (size_t start = 0, end; start <= text.size(); start = end + 1) {
            end = text.find('\n', start);
            end = end == std::string::npos ? text.size() : end;
            lines.emplace_back(text.data() + start, end - start);
        }
        count += lines.size();
    }
    return count;
}

}  // namespace zorvane
