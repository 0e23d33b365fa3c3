#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "src/grid/model/BlockGridModel.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/LearningList.h"
#include "tests/support/LanguageModelScene.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace zorvane;

struct Owner : engine::Behaviour {};

// The log stays quiet from before the model loads.
struct QuietLog {
    QuietLog() {
        engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
    }
};

// The language model as the game sets it up, with the learning list loaded and a round node to
// own the queue's routines.
class Model {
  public:
    Model() { LearningList::LoadLearningList(); }

    QuietLog quiet;
    LanguageModelScene language{LanguageModelScene::Words::Loaded};
    Owner* owner = &language.Scene().CreateNode("round").AddComponent<Owner>();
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
