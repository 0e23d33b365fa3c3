/*
 * Times a RecyclingList in a headless scene as it jumps by whole screens, scrolls over many frames
 * and reloads a very long list. ListScene wires the parts together: the list asks Cards for a
 * count, heights and rows, and Cards asks the list in turn for a row, handing it a function that
 * can build one. Each benchmark makes its own ListScene, already loaded, so only the scrolling or
 * reloading falls inside the timed loop.
 */
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListDataSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RecyclingListRow.h"
#include "engine/ui/Screen.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int ROWS = 2200;
constexpr float ROW_HEIGHT = 100;

class CardRow : public RecyclingListRow {
  public:
    // The data index the row was last filled with, or -1 before its first fill.
    int shown = -1;
};

// Rows like the glossary's cards: a background, an icon and a badge, filled per index.
class Cards : public Behaviour, public ListDataSource {
  public:
    int rows = ROWS;
    float height = ROW_HEIGHT;

    int GetNumberOfCells(RecyclingList&) override { return rows; }
    float GetCellViewSize(RecyclingList&, int) override { return height; }
    RecyclingListRow& GetCellView(RecyclingList& list, int dataIndex, int) override {
        // The cast holds because the function passed here puts a CardRow on each node it builds.
        auto& row = static_cast<CardRow&>(list.GetCellView(
            [](Node& parent) -> Node& {
                Node& node = parent.CreateChild("card");
                node.AddComponent<CardRow>();
                node.AddComponent<Image>();
                for (const char* part : {"icon", "badge"}) {
                    Node& child = node.CreateChild(part);
                    RectTransform::Of(child).SetSizeDelta({60, 60});
                    child.AddComponent<Image>();
                }
                return node;
            },
            "card"));
        // A reused row still carries its last index and colour, so both are set on each call.
        row.shown = dataIndex;
        row.node().GetComponent<Image>()->color = dataIndex % 2 ? Color::White() : Color::Black();
        return row;
    }
};

struct ListScene {
    HeadlessRunner runner;  // a 540 × 960 screen
    Scene& scene = runner.scene();
    RecyclingList* list = nullptr;
    Cards* cards = nullptr;

    ListScene() {
        Node& canvas = scene.CreateNode("Canvas");
        canvas.AddComponent<Canvas>();
        Node& node = canvas.CreateChild("list");
        RectTransform::Of(node).Stretch();
        node.AddComponent<Image>();
        list = &node.AddComponent<RecyclingList>();
        cards = &node.AddComponent<Cards>();
        list->SetDataSource(cards);
        list->ReloadData(0);
    }
    float Screenful() const { return static_cast<float>(Screen::height); }
    float Next(float from) const {
        float to = from + Screenful();
        // On a screen 960 high, 0 leads to 960 and then 1920; a step that would pass ScrollSize
        // starts again at 0.
        return to > list->ScrollSize() ? 0 : to;
    }
};

// One jump of a whole screen: every visible row is recycled and filled again.
void BM_RecyclingListScrollOneScreen(benchmark::State& state) {
    ListScene s;
    float at = 0;
    for (auto _ : state) {
        at = s.Next(at);
        s.list->SetScrollPosition(at);
    }
    state.counters["rows"] = static_cast<double>(s.list->ActiveCellViews().size());
}
BENCHMARK(BM_RecyclingListScrollOneScreen)->Unit(benchmark::kMicrosecond);

// A screen scrolled over 30 frames of the frame loop, as a finger drag would.
void BM_RecyclingListScrollOneScreenIn30Frames(benchmark::State& state) {
    ListScene s;
    float at = 0;
    for (auto _ : state) {
        // The wrap is decided before the 30 steps, so none of them runs past the end. On a screen
        // 960 high each step moves 32, about a third of a row.
        if (at + s.Screenful() > s.list->ScrollSize()) {
            at = 0;
        }
        for (int i = 1; i <= 30; ++i) {
            s.list->SetScrollPosition(at + s.Screenful() * static_cast<float>(i) / 30);
            s.runner.Run(1);
        }
        at += s.Screenful();
    }
}
BENCHMARK(BM_RecyclingListScrollOneScreenIn30Frames)->Unit(benchmark::kMicrosecond);

// A reload of the all-words list (131,707 rows of 750), as a glossary build asks for after every
// slice: every row's size asked and placed again.
void BM_RecyclingListReloadAllWords(benchmark::State& state) {
    ListScene s;
    // The constructor has already loaded 2,200 rows, so the first timed reload is also the one
    // that grows the list.
    s.cards->rows = 131707;
    s.cards->height = 750;
    for (auto _ : state) {
        s.list->ReloadData(0.5);
    }
    state.counters["rows"] = s.list->NumberOfCells();
}
BENCHMARK(BM_RecyclingListReloadAllWords)->Unit(benchmark::kMicrosecond);

}  // namespace
