#include "WidgetScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/TabGroup.h"

#include <vector>

namespace {

using namespace engine;

class TabGroupTest : public zvtest::WidgetScene {
  protected:
    // A group with `count` tab buttons in a row at the given height, pages under `parent`.
    TabGroup& Group(Node& parent, float y, int count) {
        Node& holder = parent.CreateChild("tabs");
        auto& group = holder.AddComponent<TabGroup>();
        for (int i = 0; i < count; ++i) {
            Button& button =
                Box(holder, {-150.0f + 100 * i, y}, {80, 40}, "tab").AddComponent<Button>();
            group.AddTab(button, &holder.CreateChild("page"));
        }
        return group;
    }
};

TEST_F(TabGroupTest, ButtonsSwitchPagesAndNestedGroupsKeepTheirOwnTab) {
    TabGroup& outer = Group(*canvas, 400, 3);
    TabGroup& inner = Group(*outer.Page(1), 300, 2);
    std::vector<int> switched;
    outer.onTabChanged.Add([&](int n) { switched.push_back(n); });
    Frame();  // Start shows the start tabs
    EXPECT_EQ(outer.CurrentTab(), 0);
    EXPECT_TRUE(outer.Page(0)->activeSelf());
    EXPECT_FALSE(outer.Page(1)->activeSelf());

    Tap({220, 80});  // the second outer tab button
    EXPECT_EQ(outer.CurrentTab(), 1);
    Frame();
    EXPECT_EQ(inner.CurrentTab(), 0);         // started once its page showed
    inner.TabButtons()[1]->onClick.Invoke();  // the game presses tab buttons from code
    EXPECT_EQ(inner.CurrentTab(), 1);
    EXPECT_EQ(outer.CurrentTab(), 1);
    EXPECT_TRUE(TabGroup::IsTabButtonSelected(inner.TabButtons()[1]->node()));
    EXPECT_FALSE(TabGroup::IsTabButtonSelected(outer.TabButtons()[0]->node()));

    outer.SwitchToTab(2);
    outer.SwitchToTab(2);  // the current tab: nothing happens
    outer.SwitchToTab(7);  // no such tab: ignored
    outer.SwitchToTab(1);
    EXPECT_EQ(inner.CurrentTab(), 1);
    EXPECT_TRUE(inner.Page(1)->ActiveInHierarchy());
    EXPECT_EQ(switched, (std::vector<int>{0, 1, 2, 1}));
}

}  // namespace
