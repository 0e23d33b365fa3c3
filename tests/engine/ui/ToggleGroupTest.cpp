/*
 * Puts three toggles in one group, with the first on, and checks that turning one on turns the
 * other off. Changes come from taps or from code, with or without notification, and every notified
 * change lands in the shared list `changes`, whose order the tests compare. The group's
 * allowSwitchOff decides whether the last toggle on may be turned off.
 */
#include "WidgetScene.h"

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <vector>

namespace {

using namespace engine;

class ToggleGroupTest : public zvtest::WidgetScene {
  protected:
    void SetUp() override {
        WidgetScene::SetUp();
        group = &canvas->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Node& node = Box(*canvas, {-150.0f + 150 * i, 0}, {100, 100});
            Toggle& toggle = node.AddComponent<Toggle>();
            Node& check = Box(node, {0, 0}, {50, 50}, "check");
            toggle.graphic = check.GetComponent<Image>();
            toggle.SetGroup(group);
            // Off is stored as -1 - i rather than -i, since 0 has no negative: toggle 0 gives 0
            // for on and -1 for off.
            toggle.onValueChanged.Add([this, i](bool on) { changes.push_back(on ? i : -1 - i); });
            toggles.push_back(&toggle);
        }
        // Set silently, so `changes` is still empty when a test begins.
        toggles[0]->SetIsOnWithoutNotify(true);
    }
    // Screen position of toggle i: the boxes sit at -150 + 150 * i from the canvas centre, which
    // is at (270, 480).
    Vector2 Centre(int i) const { return {120.0f + 150 * i, 480}; }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<int> changes;  // i when toggle i turned on, -1 - i when it turned off
};

TEST_F(ToggleGroupTest, ClickingAnotherSwitchesTheGroupWithNotifications) {
    Tap(Centre(2));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    // The toggle that gives way reports first, then the new one.
    EXPECT_EQ(changes, (std::vector<int>{-1, 2}));
    EXPECT_TRUE(toggles[2]->graphic->enabled());
    EXPECT_FALSE(toggles[0]->graphic->enabled());

    // The only toggle on stays on when clicked: the group does not allow none.
    changes.clear();
    Tap(Centre(2));
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(changes.empty());

    group->allowSwitchOff = true;
    Tap(Centre(2));
    EXPECT_EQ(group->GetFirstActiveToggle(), nullptr);
    EXPECT_EQ(changes, (std::vector<int>{-3}));
}

TEST_F(ToggleGroupTest, WithoutNotifyChangesTheGroupSilently) {
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));

    toggles[1]->SetIsOn(true);  // no change, no notification
    toggles[0]->SetIsOn(true);
    // Toggle 1 was turned on silently, yet its turning off is notified as -2, because this change
    // came through SetIsOn.
    EXPECT_EQ(changes, (std::vector<int>{-2, 0}));

    // A toggle outside any group just flips.
    toggles[2]->SetGroup(nullptr);
    toggles[2]->SetIsOn(true);
    toggles[2]->SetIsOn(false);
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(changes, (std::vector<int>{-2, 0, 2, -3}));
}

}  // namespace
