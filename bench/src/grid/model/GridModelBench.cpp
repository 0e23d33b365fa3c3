#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/grid/model/BlockGridModel.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/LearningList.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace zorvane;

struct Owner : engine::Behaviour {};

// The language model over the built-in tables in a fresh home, as the game sets it up.
class Model {
  public:
    Model() {
        engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
        engine::Paths::Configure(home);
        engine::Prefs::Open(home / "prefs.sqlite");
        scene.Build([this](engine::Scene& s) {
            engine::Node& node = s.CreateNode("language");
            kanji = &node.AddComponent<KanjiControl>();
            auto& words = node.AddComponent<JapaneseWordControl>();
            words.isSetupDoneInternally = false;
            selector = &node.AddComponent<JapaneseDictionarySelector>();
            selector->japaneseWordControl = words;
            owner = &s.CreateNode("round").AddComponent<Owner>();
        });
        kanji->Init(true);
        selector->Init();
        LearningList::LoadLearningList();
    }
    ~Model() {
        engine::Prefs::Close();
        fs::remove_all(home);
    }

    fs::path home = fs::temp_directory_path() / ("zorvane-bench-grid-" + std::to_string(getpid()));
    engine::Scene scene;
    KanjiControl* kanji = nullptr;
    JapaneseDictionarySelector* selector = nullptr;
    Owner* owner = nullptr;
};

Model& TheModel() {
    static Model model;
    return model;
}

// A full 5 by 8 grid of standalone kanji among the first 300, fixed by the seed.
BlockGridModel FullGrid() {
    TheModel();
    engine::Random::InitState(11);
    BlockGridModel grid(5, 8);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 8; ++y) {
            Kanji kanji;
            do {
                kanji = Kanji(engine::Random::Range(1, 301));
            } while (!kanji.IsStandalone());
            grid.AddBlock(std::make_shared<KanjiBlock>(kanji), x, y);
        }
    }
    return grid;
}

void ImmediateWordSearch(benchmark::State& state) {
    const BlockGridModel grid = FullGrid();
    const KanjiBlockPtr active = grid.GetBlock(2, 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.FindWordsInGrid(active, {"学生"}, false));
    }
}
BENCHMARK(ImmediateWordSearch)->Unit(benchmark::kMicrosecond);

void ImmediateCompoundKanjiSearch(benchmark::State& state) {
    const BlockGridModel grid = FullGrid();
    const KanjiBlockPtr active = grid.GetBlock(2, 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.FindCompoundKanjiInGrid(active, false));
    }
}
BENCHMARK(ImmediateCompoundKanjiSearch)->Unit(benchmark::kMicrosecond);

// Filling a new queue with its immediate add operations (the early game, as at a round start).
void QueueRefill(benchmark::State& state) {
    Model& model = TheModel();
    engine::Random::InitState(5);
    for (auto _ : state) {
        KanjiQueue queue(*model.owner);
        queue.FillQueue(5);
        benchmark::DoNotOptimize(queue.Count());
    }
}
BENCHMARK(QueueRefill)->Unit(benchmark::kMicrosecond);

void LearningListSave(benchmark::State& state) {
    TheModel();
    for (auto _ : state) {
        LearningList::Save();
    }
}
BENCHMARK(LearningListSave)->Unit(benchmark::kMicrosecond);

void LearningListLoad(benchmark::State& state) {
    TheModel();
    LearningList::Save();
    for (auto _ : state) {
        LearningList::ClearLearningDictionary();
        LearningList::LoadLearningList();
    }
}
BENCHMARK(LearningListLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
