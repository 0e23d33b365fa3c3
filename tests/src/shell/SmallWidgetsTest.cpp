/*
 * Exercises small interface components in a headless scene: each test builds a tree of nodes, runs
 * frames or sends pointer input, and reads the resulting component state. Build creates the root,
 * lets the test fill it and runs one frame, so components have started by the time it returns.
 * Frame counts matter in many checks, because several widgets spread their work over frames or
 * copy a value once per frame. The pointers that tests take out of the build step belong to the
 * scene.
 */
#include "engine/core/Time.h"
#include "engine/media/AudioDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TabGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/language/LocalizationController.h"
#include "src/shell/AudioManager.h"
#include "src/shell/CollapseButton.h"
#include "src/shell/CopyAlpha.h"
#include "src/shell/CopyParentTextMesh.h"
#include "src/shell/DragOrderObject.h"
#include "src/shell/RawImageCycler.h"
#include "src/shell/SpriteTextHandler.h"
#include "src/shell/TabButtonController.h"
#include "src/shell/TabController.h"
#include "src/shell/TutorialImageController.h"
#include "src/shell/Vector2Extension.h"
#include "tests/src/shell/ShellFixture.h"

#include <vector>

namespace zorvane {
namespace {

using engine::Color;
using engine::Node;

class SmallWidgetsTest : public zvtest::ShellFixture {
  protected:
    // Takes any callable that accepts the root node. Whatever a component needs at its start has
    // to be set inside it, because the first frame runs before Build returns.
    template <class Make>
    void Build(Make make) {
        runner.Build([&](engine::Scene& scene) { make(scene.CreateNode("Root")); });
        runner.Run(1);
    }
};

TEST_F(SmallWidgetsTest, RawImageCyclerShowsTwoPassesThenHoldsInRealTime) {
    RawImageCycler* cycler = nullptr;
    Build([&](Node& root) {
        root.AddComponent<engine::Image>();
        cycler = &root.AddComponent<RawImageCycler>();
        for (int i = 0; i < 3; ++i) {
            cycler->textures.push_back(engine::Texture::Create(1, 1, {0xFFFFFFFFu}));
        }
    });
    // Game time stands still from here on, so the images can change only if the cycler goes by
    // real time.
    engine::Time::timeScale = 0;
    std::vector<int> shown;
    for (int frame = 0; frame < 120; ++frame) {  // 12 s in steps of 0.1 s
        // Comparing the index before and after a frame gives the number of the frame in which the
        // image changed.
        const int before = cycler->index;
        runner.RunFrame(0.1);
        if (cycler->index != before) {
            shown.push_back(frame);
            EXPECT_EQ(cycler->rawImage->texture, cycler->textures[cycler->index]);
        }
    }
    // Six changes half a second apart, then a hold until five seconds after the last change.
    ASSERT_GE(shown.size(), 7u);
    // Three textures shown twice make six changes, with five gaps between them. Half a second at
    // 0.1 s per frame is 5 frames.
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(shown[i] - shown[i - 1], 5) << i;
    }
    // Five seconds are 50 frames; the upper bound leaves two more for the step at which the
    // elapsed time is noticed.
    EXPECT_GE(shown[6] - shown[5], 50);
    EXPECT_LE(shown[6] - shown[5], 52);
}

TEST_F(SmallWidgetsTest, CollapseButtonChangesOneObjectPerFrameAndPassesRunSideBySide) {
    CollapseButton* button = nullptr;
    std::vector<Node*> objects;
    Build([&](Node& root) {
        for (int i = 0; i < 3; ++i) {
            objects.push_back(&root.CreateChild("Object"));
        }
        // The test never assigns button->icon; the component finds this text by itself.
        root.CreateChild("Icon").AddComponent<engine::Text>();
        button = &root.AddComponent<CollapseButton>();
        button->initState = false;
        for (Node* object : objects) {
            button->collapsableObjects.emplace_back(object);
        }
    });
    // A snapshot of which objects are switched on, in list order.
    auto active = [&] {
        std::vector<bool> states;
        for (Node* object : objects) {
            states.push_back(object->activeSelf());
        }
        return states;
    };
    // With the frame already run by Build this makes three, one for each object.
    runner.Run(2);  // the first pass, expanding, ends
    EXPECT_EQ(button->icon->text, "\u2013");
    EXPECT_EQ(button->icon->settings.size, 45);
    button->Toggle();
    EXPECT_EQ(button->icon->text, "+");
    // Toggle changes the first object inside the call itself; the others follow one per frame.
    EXPECT_EQ(active(), (std::vector<bool>{false, true, true})) << "the first at once";
    runner.Run(1);
    EXPECT_EQ(active(), (std::vector<bool>{false, false, true}));
    // The first pass has handled objects 0 and 1 and has object 2 left. The new pass switches
    // object 0 on at once. In the next frame the old pass reaches object 2 and the new one object
    // 1, and both now expand, so object 2 never goes off.
    button->Toggle();  // a second pass beside the first
    EXPECT_EQ(active(), (std::vector<bool>{true, false, true}));
    runner.Run(1);
    EXPECT_EQ(active(), (std::vector<bool>{true, true, true}))
        << "both passes moved on, each showing by the current state";
}

TEST_F(SmallWidgetsTest, TabLabelsFollowTheCurrentTabWithAClickOnlyOnAChange) {
    TabController* controller = nullptr;
    engine::TabGroup* tabs = nullptr;
    Build([&](Node& root) {
        root.AddComponent<engine::Canvas>();
        AudioManager& audio = root.CreateChild("Managers").AddComponent<AudioManager>();
        engine::UiBuilder ui(engine::Theme::Light());
        tabs = &*ui.Tabs(root, "Tabs");
        controller = &root.AddComponent<TabController>();
        controller->tabs = *tabs;
        controller->audio = audio;
        for (int i = 0; i < 3; ++i) {
            auto button =
                ui.TabButton(*tabs, engine::UiText::Verbatim("tab")).At({-300.0f + 300 * i, 0});
            ui.Page(*tabs, *button);
            // Labels are added in the order of the tabs, so that a label's index matches the index
            // of its tab.
            controller->tabLabels.emplace_back(
                button.node().GetComponentInChildren<engine::Text>());
            button.Add<TabButtonController>();
        }
    });
    int clicks = 0;
    // Declared after clicks, so it is destroyed before the counter its callback refers to.
    engine::Subscription counting{engine::AudioDevice::OnPlay,
                                  [&](const engine::AudioDevice::Playback&) { ++clicks; }};
    auto colours = [&] {
        std::vector<bool> selected;
        for (auto& label : controller->tabLabels) {
            // Compared with the controller's own colour, so the test holds whatever that colour
            // is.
            selected.push_back(label->color == controller->selectedColor);
        }
        return selected;
    };
    EXPECT_EQ(colours(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(clicks, 0) << "the group's own first switch";
    tabs->SwitchToTab(2);
    runner.Run(1);
    EXPECT_EQ(colours(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(clicks, 1);
    // Tab 2 is already the current one, so the count stays at 1.
    tabs->SwitchToTab(2);
    EXPECT_EQ(clicks, 1);
    const auto buttons = tabs->TabButtons();
    // The button of the current tab has the darker tint; button 0, which was current at first, has
    // the lighter one.
    EXPECT_EQ(buttons[2]->node().GetComponent<engine::Image>()->color,
              Color(0.9f, 0.8435294f, 0.8752941f, 1));
    EXPECT_EQ(buttons[0]->node().GetComponent<engine::Image>()->color,
              Color(1, 0.9372549f, 0.972549f, 1));
}

TEST_F(SmallWidgetsTest, FollowersCopyAlphaSortingAndTheParentsText) {
    engine::Image* image = nullptr;
    engine::Sprite* sprite = nullptr;
    engine::Text* parentText = nullptr;
    engine::Text* childText = nullptr;
    Build([&](Node& root) {
        image = &root.AddComponent<engine::Image>();
        image->color = {1, 1, 1, 0.3f};
        Node& child = root.CreateChild("Child");
        sprite = &child.AddComponent<engine::Sprite>();
        sprite->color = {0.2f, 0.4f, 0.6f, 1};
        // Differs from the label's order of 4 on purpose, so that the copy made by
        // SpriteTextHandler shows.
        sprite->sortingOrder = 9;
        CopyAlpha& alpha = root.AddComponent<CopyAlpha>();
        alpha.parentImage = *image;
        alpha.childSpriteRenderer = *sprite;
        parentText = &root.CreateChild("Label").AddComponent<engine::Text>();
        parentText->text = "親";
        parentText->sortingLayer = 1;
        parentText->sortingOrder = 4;
        // The copy has to be a child of the label, since CopyParentTextMesh is given no reference
        // and takes the text of its parent.
        Node& copy = parentText->node().CreateChild("Copy");
        childText = &copy.AddComponent<engine::Text>();
        copy.AddComponent<CopyParentTextMesh>();
        child.AddComponent<SpriteTextHandler>().affectedRenderer = *parentText;
    });
    runner.Run(1);
    // Only the alpha of 0.3 comes from the image; red, green and blue stay the sprite's own.
    EXPECT_EQ(sprite->color, Color(0.2f, 0.4f, 0.6f, 0.3f));
    EXPECT_EQ(sprite->sortingLayer, 1);
    EXPECT_EQ(sprite->sortingOrder, 4);
    EXPECT_EQ(childText->text, "親");
    // A change after the start has to arrive too, so the text is copied again in later frames and
    // not just once.
    parentText->text = "子";
    runner.Run(1);
    EXPECT_EQ(childText->text, "子");
}

TEST_F(SmallWidgetsTest, TutorialImageHeightComesFromTheLanguagesParameter) {
    // The key is the prefix followed by the current language. It has to be stored before Build,
    // whose frame already places the image.
    engine::Prefs::SetFloat("tutorialArrowY" + LocalizationController::GetLanguage(), 12.5f);
    Node* node = nullptr;
    Build([&](Node& root) {
        node = &root;
        root.localPosition = {3, 4, 5};
        root.AddComponent<TutorialImageController>().parameterPrefix = "tutorialArrowY";
    });
    // Only y is replaced, 4 by 12.5; x and z keep their values.
    EXPECT_EQ(node->localPosition, engine::Vector3(3, 12.5f, 5));
}

TEST_F(SmallWidgetsTest, DraggingAnEntryDownTheListMovesItPastEachEntryItCrosses) {
    std::vector<Node*> entries;
    Build([&](Node& root) {
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasScaler>();
        root.CreateChild("EventSystem").AddComponent<engine::EventSystem>();
        engine::UiBuilder ui(engine::Theme::Light());
        auto list = ui.Column(root, "List", 10).Size({600, 600});
        // The container sits on the list itself and each entry is a direct child, so the order of
        // the children is the order on screen.
        list.Add<DragOrderContainer>();
        for (const char* name : {"A", "B", "C"}) {
            auto entry = ui.Panel(list, name).Size({500, 150});
            entry.Add<DragOrderObject>();
            entries.push_back(&entry.node());
        }
    });
    runner.Run(1);
    // Taken before the drag, because C moves up as soon as A passes it. Screen y grows downwards,
    // so the target lies 20 below the point of C.
    const engine::Vector2 to = runner.ScreenPoint("Root/List/C") + engine::Vector2{0, 20};
    runner.Press("Root/List/A");
    const int steps = 12;
    const engine::Vector2 from = runner.ScreenPoint("Root/List/A");
    // Twelve small moves instead of one jump, so that the entry crosses B first and then C, as it
    // would under a finger.
    for (int i = 1; i <= steps; ++i) {
        runner.MoveTo(from + (to - from) * (float(i) / steps));
    }
    const engine::Rect held = runner.ScreenRect(*entries[0]);
    EXPECT_NEAR(held.x + held.width / 2, to.x, 1);
    EXPECT_NEAR(held.y + held.height / 2, to.y, 1) << "the dragged entry follows the pointer";
    runner.Release(to);
    // The layout needs a frame after the drop before the positions below can be compared.
    runner.Run(1);
    Node& list = runner.NodeAt("Root/List");
    EXPECT_EQ(list.GetChild(0).name, "B");
    EXPECT_EQ(list.GetChild(1).name, "C");
    EXPECT_EQ(list.GetChild(2).name, "A");
    EXPECT_LT(runner.ScreenRect("Root/List/C").y, runner.ScreenRect("Root/List/A").y)
        << "laid out again in the new order";
    // The entry takes pointer hits and the container holds no dragged object, so another drag can
    // begin.
    EXPECT_TRUE(entries[0]->GetComponent<engine::Image>()->raycastTarget);
    EXPECT_FALSE(list.GetComponent<DragOrderContainer>()->objectBeingDragged);
}

TEST(Vector2Extension, RoundsHalvesToEven) {
    EXPECT_EQ(Vector2Extension::roundVec2({0.5f, 1.5f}), engine::Vector2(0, 2));
    EXPECT_EQ(Vector2Extension::roundVec2({-2.5f, 2.4f}), engine::Vector2(-2, 2));
    EXPECT_EQ(Vector2Extension::roundVec2({-0.6f, 3.5f}), engine::Vector2(-1, 4));
}

}  // namespace
}  // namespace zorvane
