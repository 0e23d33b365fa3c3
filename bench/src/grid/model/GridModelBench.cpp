#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "src/grid/model/BlockGridModel.h"
#include "src/grid/model/KanjiQueue.h"
#include "src/grid/model/LearningList.h"
#include "tests/support/LanguageModelScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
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

// Every heap allocation of the process, so a benchmark can tell how many its operation makes.
std::atomic<size_t> allocations{0};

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

// Places the literals from the cell at x, y rightwards.
void Place(BlockGridModel& grid, std::initializer_list<const char*> literals, int x, int y) {
    for (const char* literal : literals) {
        grid.RemoveBlock(x, y);
        grid.AddBlock(std::make_shared<KanjiBlock>(Kanji(literal)), x++, y);
    }
}

// The grids of the searches: "miss" has neither a compound nor the preferred word (other words
// are found); "preferred" has 学生 on its bottom row, "backward" 生学 (学生 read right to left);
// "compound" has 日 and 月 side by side (明); "nothing" is 皿 in every cell, which makes no word
// and no kanji, so both searches search to the end and make no result.
BlockGridModel GridOf(int kind) {
    BlockGridModel grid = FullGrid();
    switch (kind) {
        case 1:
            Place(grid, {"学", "生"}, 0, 0);
            break;
        case 2:
            Place(grid, {"生", "学"}, 0, 0);
            break;
        case 3:
            Place(grid, {"日", "月"}, 0, 0);
            break;
        case 4:
            for (int y = 0; y < grid.VerticalSize(); ++y) {
                Place(grid, {"皿", "皿", "皿", "皿", "皿"}, 0, y);
            }
            break;
        default:
            break;
    }
    return grid;
}
constexpr std::array<const char*, 5> gridNames{"miss", "preferred", "backward", "compound",
                                               "nothing"};

// The yardstick the searches are read against, so a slower machine scales both: copying the
// literals of one grid row into a buffer, in nanoseconds (the fastest of a few batches).
double RowReadNanoseconds(const BlockGridModel& grid) {
    std::array<char, 64> row{};
    double fastest = 1e300;
    for (int batch = 0; batch < 20; ++batch) {
        constexpr int reads = 10'000;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < reads; ++i) {
            char* at = row.data();
            for (int x = 0; x < grid.HorizontalSize(); ++x) {
                const std::string& literal =
                    grid.GetState()[static_cast<size_t>(x)][0]->kanji.Literal();
                at = std::copy(literal.begin(), literal.end(), at);
            }
            benchmark::DoNotOptimize(row);
            benchmark::ClobberMemory();
        }
        const std::chrono::duration<double, std::nano> spent =
            std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, spent.count() / reads);
    }
    return fastest;
}

// Runs search over the grid of state.range(0); counts the heap allocations of one search ("allocs")
// and reads its time against the row read of the same process ("x_row_read").
template <class Search>
void MeasureSearch(benchmark::State& state, Search search) {
    const BlockGridModel grid = GridOf(static_cast<int>(state.range(0)));
    const KanjiBlockPtr active = grid.GetBlock(2, 7);
    const double rowRead = RowReadNanoseconds(grid);
    const size_t allocationsBefore = allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(search(grid, active));
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    const auto n = static_cast<double>(state.iterations());
    state.counters["allocs"] = static_cast<double>(allocations.load() - allocationsBefore) / n;
    state.counters["x_row_read"] = spent.count() / n / rowRead;
    state.SetLabel(gridNames[static_cast<size_t>(state.range(0))]);
}

// Whether a search result is there, for either search.
template <class T>
bool Found(const std::optional<T>& result) {
    return result.has_value();
}

const BlockGridModel::Preferred preferred{"学生"};

void ImmediateWordSearch(benchmark::State& state) {
    MeasureSearch(state, [](const BlockGridModel& grid, const KanjiBlockPtr& active) {
        return grid.FindWordsInGrid(active, preferred, false);
    });
}
BENCHMARK(ImmediateWordSearch)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

void ImmediateCompoundKanjiSearch(benchmark::State& state) {
    MeasureSearch(state, [](const BlockGridModel& grid, const KanjiBlockPtr& active) {
        return grid.FindCompoundKanjiInGrid(active, false);
    });
}
BENCHMARK(ImmediateCompoundKanjiSearch)->Arg(0)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

// Both immediate searches of a landing block, as the round runs them.
void ImmediateSearches(benchmark::State& state) {
    MeasureSearch(state, [](const BlockGridModel& grid, const KanjiBlockPtr& active) {
        return Found(grid.FindCompoundKanjiInGrid(active, false)) ||
               Found(grid.FindWordsInGrid(active, preferred, false));
    });
}
BENCHMARK(ImmediateSearches)->Arg(0)->Arg(1)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

// Both searches from every cell, as when the active block is overridden.
void OverrideSearches(benchmark::State& state) {
    MeasureSearch(state, [](const BlockGridModel& grid, const KanjiBlockPtr& active) {
        return Found(grid.FindCompoundKanjiInGrid(active, true)) ||
               Found(grid.FindWordsInGrid(active, preferred, true));
    });
}
BENCHMARK(OverrideSearches)->Arg(0)->Arg(1)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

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

[[gnu::noinline]] void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
// Not inlined, so the compiler does not pair a new-expression with free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
