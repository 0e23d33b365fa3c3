#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListDataSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RecyclingListRow.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "tests/support/LanguageModelScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float ROW_HEIGHT = 750;  // a glossary row: one whole detail panel
constexpr double STEP = 1.0 / 120;

class WordRow : public RecyclingListRow {
  public:
    Text* literal = nullptr;
};

// A plain stand-in of the glossary's row: a card and the word's literal.
class AllWords : public Behaviour, public ListDataSource {
  public:
    const std::vector<std::string>* literals = nullptr;

    int GetNumberOfCells(RecyclingList&) override { return static_cast<int>(literals->size()); }
    float GetCellViewSize(RecyclingList&, int) override { return ROW_HEIGHT; }
    RecyclingListRow& GetCellView(RecyclingList& list, int dataIndex, int) override {
        auto& row = static_cast<WordRow&>(list.GetCellView(
            [](Node& parent) -> Node& {
                Node& node = parent.CreateChild("word");
                auto& row = node.AddComponent<WordRow>();
                node.AddComponent<Image>().color = Color::White();
                Node& label = node.CreateChild("literal");
                RectTransform::Of(label).SetSizeDelta({400, 120});
                row.literal = &label.AddComponent<Text>();
                row.literal->settings.size = 96;
                return node;
            },
            "word"));
        row.literal->text = (*literals)[static_cast<size_t>(dataIndex)];
        return row;
    }
};

struct FrameTimes {
    std::vector<double> ms;

    double Percentile(double p) {
        std::sort(ms.begin(), ms.end());
        return ms[std::min(ms.size() - 1, static_cast<size_t>(std::ceil(p * ms.size())) - 1)];
    }
};

// The all-words list (131,707 rows of 750 units) flung from its top to its end and back at 120
// frames a second: the glide of a fling that reaches the end in about a second, each frame with
// the scene drawn and recorded. Reports the 99th-percentile and the longest frame.
void BM_AllWordsListFlungToTheEndAndBack(benchmark::State& state) {
    zorvane::LanguageModelScene model(zorvane::LanguageModelScene::Words::Loaded);
    zorvane::JapaneseWordControl::UpdateFlatWordList(zorvane::KanjiControl::MAX_KANJI_INDEX);
    RunnerOptions options;
    options.step = STEP;
    HeadlessRunner runner(options);
    Node& canvas = runner.scene().CreateNode("Canvas");
    canvas.AddComponent<Canvas>();
    Node& node = canvas.CreateChild("AllWords");
    RectTransform::Of(node).Stretch();
    node.AddComponent<Image>();
    auto& list = node.AddComponent<RecyclingList>();
    auto& words = node.AddComponent<AllWords>();
    words.literals = &zorvane::JapaneseWordControl::GetFlatWordList();
    list.SetDataSource(&words);
    list.ReloadData(0);
    RecordingRenderer renderer;
    DrawList drawn;
    FrameTimes times;
    const auto frame = [&] {
        const auto start = Clock::now();
        runner.Run(1);
        drawn.Clear();
        renderer.Draw(drawn, SceneDrawer::Collect(runner.scene(), {540, 960}, drawn));
        times.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    // A glide of v/ln(1/d) after a fling of v: this one passes the end within a second.
    const double reach = list.ScrollSize() * std::log(1 / list.Scroll().decelerationRate) /
                         (1 - list.Scroll().decelerationRate);
    for (auto _ : state) {
        for (const double towards : {1.0, -1.0}) {
            list.Scroll().SetVelocity({0, static_cast<float>(towards * reach)});
            frame();
            while (list.Scroll().velocity() != Vector2{}) {
                frame();
            }
        }
        if (list.ScrollPosition() != 0) {
            state.SkipWithError("the fling back did not reach the top");
        }
    }
    state.counters["rows"] = list.NumberOfCells();
    state.counters["frames"] = static_cast<double>(times.ms.size());
    state.counters["p99_ms"] = times.Percentile(0.99);
    state.counters["max_ms"] = times.Percentile(1.0);
}
BENCHMARK(BM_AllWordsListFlungToTheEndAndBack)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
