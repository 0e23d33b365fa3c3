#include "WidgetScene.h"

#include "engine/ui/ListDataSource.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RecyclingListRow.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace engine;

class LabelRow : public RecyclingListRow {
  public:
    int shown = -1;  // what the data source last put in
};

class Rows : public Behaviour, public ListDataSource {
  public:
    int count = 2200;
    std::function<float(int)> size = [](int) { return 100.0f; };
    int made = 0;
    bool twoKinds = false;  // every third row a header
    static std::string KindOf(int index, bool twoKinds) {
        return twoKinds && index % 3 == 0 ? "header" : "label";
    }

    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int dataIndex) override { return size(dataIndex); }
    RecyclingListRow& GetCellView(RecyclingList& list, int dataIndex, int) override {
        auto& row = static_cast<LabelRow&>(list.GetCellView(
            [this](Node& parent) -> Node& {
                ++made;
                Node& node = parent.CreateChild("row");
                node.AddComponent<LabelRow>();
                return node;
            },
            KindOf(dataIndex, twoKinds)));
        row.shown = dataIndex;
        return row;
    }
};

// The list is 300×500 in the middle of the screen: its top edge is at screen y 230.
class RecyclingListTest : public zvtest::WidgetScene {
  protected:
    void SetUp() override {
        WidgetScene::SetUp();
        Node& node = canvas->CreateChild("list");
        RectTransform::Of(node).SetSizeDelta({300, 500});
        node.AddComponent<Image>();
        list = &node.AddComponent<RecyclingList>();
        rows = &node.AddComponent<Rows>();
        list->SetDataSource(rows);
    }

    // Every active view shows its own row, where that row belongs, inside the viewport.
    void ExpectConsistent() {
        double top = 0;
        std::vector<double> tops;
        for (int i = 0; i < rows->count; ++i) {
            tops.push_back(top);
            top += rows->size(i);
        }
        ASSERT_FALSE(list->ActiveCellViews().empty());
        for (const auto& [index, ref] : list->ActiveCellViews()) {
            auto& row = static_cast<LabelRow&>(*ref);
            EXPECT_EQ(row.dataIndex, index);
            EXPECT_EQ(row.shown, index);
            EXPECT_EQ(row.identifier, Rows::KindOf(index, rows->twoKinds)) << index;
            Rect screen = RectTransform::Of(row.node()).ScreenRect();
            EXPECT_NEAR(screen.y, 230 + tops[index] - list->ScrollPosition(), 0.01) << index;
            EXPECT_EQ(screen.height, rows->size(index));
            EXPECT_LT(screen.y, 730);
            EXPECT_GT(screen.Bottom(), 230);
        }
    }
    // Row nodes that are shown (active) under the content.
    int ShownRows() {
        Node& content = list->Content().node();
        int shown = 0;
        for (size_t i = 0; i < content.childCount(); ++i) {
            shown += content.GetChild(i).activeSelf();
        }
        return shown;
    }

    RecyclingList* list = nullptr;
    Rows* rows = nullptr;
};

TEST_F(RecyclingListTest, OnlyVisibleRowsExistAndScrollingRecyclesThem) {
    Frame();  // the data source's reload
    EXPECT_EQ(list->ContentHeight(), 220000);
    EXPECT_EQ(ShownRows(), 5);
    EXPECT_EQ(rows->made, 5);
    ExpectConsistent();

    for (float offset : {50.0f, 1234.0f, 1299.9f, 99999.0f, 219500.0f, 300000.0f, 0.0f}) {
        list->SetScrollPosition(offset);
        ExpectConsistent();
        EXPECT_EQ(ShownRows(), static_cast<int>(list->ActiveCellViews().size()));
    }
    EXPECT_EQ(list->ScrollPosition(), 0);
    EXPECT_LE(rows->made, 6);  // at most the rows one view can show at once

    // Views are recycled only for rows of their own kind.
    rows->twoKinds = true;
    list->ReloadData(0);
    for (float offset = 0; offset < 5000; offset += 130) {
        list->SetScrollPosition(offset);
        ExpectConsistent();
    }
}

TEST_F(RecyclingListTest, ReloadAtANormalizedPositionWithRowsOfTheirOwnSizes) {
    rows->size = [](int i) { return 50.0f + 25 * (i % 4); };  // 50, 75, 100, 125
    list->ReloadData(0.5f);
    EXPECT_EQ(list->ContentHeight(), 550 * 350);  // 2200 rows, 350 per four
    EXPECT_FLOAT_EQ(list->ScrollPosition(), (list->ContentHeight() - 500) / 2);
    EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), 0.5f);
    ExpectConsistent();
    Frame();  // the reload asked by SetDataSource was done by ReloadData: nothing moves
    EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), 0.5f);

    rows->count = 3;  // fewer rows than fill the view: nothing to scroll
    list->ReloadData(1);
    EXPECT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(ShownRows(), 3);
    ExpectConsistent();
}

TEST_F(RecyclingListTest, ClearAllAndANewDataSource) {
    Frame();
    list->ClearAll();
    Frame();
    EXPECT_EQ(list->Content().node().childCount(), 0u);
    EXPECT_TRUE(list->ActiveCellViews().empty());

    list->SetDataSource(rows);  // reloads from the top on the next frame
    list->SetScrollPosition(700);
    Frame();
    EXPECT_EQ(list->ScrollPosition(), 0);
    ExpectConsistent();

    Destroy(rows->node().GetComponent<Rows>());  // a data source that is gone shows nothing
    Frame();
    Frame();
    EXPECT_TRUE(list->ActiveCellViews().empty());
}

TEST_F(RecyclingListTest, DraggingScrollsTheContentWithInertiaAfterwards) {
    Frame();
    ScrollRect& scroll = list->Scroll();
    scroll.inertia = false;
    Drag({270, 600}, {270, 350});
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 250);
    ExpectConsistent();
    Drag({270, 300}, {270, 700});  // past the top: clamped
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);

    scroll.inertia = true;
    Drag({270, 600}, {270, 350});
    float released = list->ScrollPosition();
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_GT(list->ScrollPosition(), released + 20);  // still gliding
    for (int i = 0; i < 600; ++i) {
        Frame();
    }
    EXPECT_EQ(scroll.velocity(), (Vector2{}));
    ExpectConsistent();
    float glided = list->ScrollPosition();
    Drag({270, 250}, {270, 250 + glided + 100});  // past the top with inertia: still clamped
    for (int i = 0; i < 5; ++i) {
        Frame();
        EXPECT_EQ(list->ScrollPosition(), 0);
    }
}

// The all-words list: 131,707 rows of 750 units, 98.8 million units, where a float offset moves
// in steps of 8. Offsets are exact there, and the content's own coordinates stay small.
TEST_F(RecyclingListTest, OffsetsStayExactAtTheEndOfAVeryLongList) {
    rows->count = 131707;
    rows->size = [](int) { return 750.0f; };
    list->ReloadData(1);
    const double end = 131707.0 * 750 - 500;
    EXPECT_EQ(list->ScrollPosition(), end);
    ExpectConsistent();
    for (double offset : {end - 1, end - 2.5, end - 3, end - 1234.75, 1.0, end}) {
        list->SetScrollPosition(offset);
        EXPECT_EQ(list->ScrollPosition(), offset);
        ExpectConsistent();
        EXPECT_LT(std::abs(list->Content().anchoredPosition().y), 5000);
    }

    ScrollRect& scroll = list->Scroll();
    scroll.inertia = false;
    list->SetScrollPosition(end - 10000);
    Drag({270, 600}, {270, 587});  // 13 units: a float offset would move by 8 or 16
    EXPECT_EQ(list->ScrollPosition(), end - 10000 + 13);
    ExpectConsistent();
    list->ReloadData(list->NormalizedScrollPosition());  // the build's reload keeps the place
    EXPECT_EQ(list->ScrollPosition(), end - 10000 + 13);
}

}  // namespace
