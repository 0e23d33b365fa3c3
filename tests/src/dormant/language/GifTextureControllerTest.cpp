/*
 * Checks that the controller shows the group of stroke views that fits the number of literals and
 * gives each view one of them. The fixture hangs the groups under the controller's node, and group
 * n - 1 serves n literals. The tests call the controller, then read which group is active and what
 * its views recorded.
 */
#include "src/dormant/language/GifTextureController.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "src/language/StrokeOrderView.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

// A view that keeps the literal it was given.
class LiteralView : public engine::Behaviour, public StrokeOrderView {
  public:
    void UpdateLiteral(std::string lit, bool isKanjiStandalone) override {
        literal = std::move(lit);
        standalone = isKanjiStandalone;
    }
    void ClearGifTexture() override { literal.clear(); }

    // Starts as "unset" because clearing leaves an empty string: a test can then tell a cleared
    // view from one that was never touched.
    std::string literal = "unset";
    bool standalone = false;
};

// Groups of one, two and three views, the first one showing.
class GifTextureControllerTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Node& root = scene.CreateNode("strokes");
        // The controller is added before its groups exist, so it has to find them later than at
        // the moment it is added.
        controller = &root.AddComponent<GifTextureController>();
        for (int group = 0; group < 3; ++group) {
            engine::Node& views = root.CreateChild("group");
            views.SetActive(group == 0);
            // The bound follows the group's index: group 0 gets one view and group 2 gets three.
            for (int view = 0; view <= group; ++view) {
                views.CreateChild("view").AddComponent<LiteralView>();
            }
        }
    }
    LiteralView& View(size_t group, size_t view) const {
        return *controller->node().GetChild(group).GetChild(view).GetComponent<LiteralView>();
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (size_t group = 0; group < 3; ++group) {
            shown.push_back(controller->node().GetChild(group).activeSelf());
        }
        return shown;
    }

    engine::Scene scene;
    GifTextureController* controller = nullptr;
};

TEST_F(GifTextureControllerTest, ThreeLiteralsShowTheThirdGroupInOrderAndResetEmptiesEveryView) {
    const std::vector<std::string> lits{"日", "本", "語"};
    controller->ActivateGifTextures(lits, false);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    for (size_t view = 0; view < 3; ++view) {
        EXPECT_EQ(View(2, view).literal, lits[view]);
        EXPECT_FALSE(View(2, view).standalone);
    }
    // The views of the other groups are not written to, so this one still holds its starting text.
    EXPECT_EQ(View(0, 0).literal, "unset");

    controller->ResetGifTextures();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    // Reset reaches hidden groups too: all six views are empty, including those that were given no
    // literal.
    for (size_t group = 0; group < 3; ++group) {
        for (size_t view = 0; view <= group; ++view) {
            EXPECT_EQ(View(group, view).literal, "") << group << "/" << view;
        }
    }
}

TEST_F(GifTextureControllerTest, NoLiteralsOrMoreThanTheGroupsChangeNothing) {
    controller->ActivateGifTextures({}, true);
    // Neither count has a group. The groups are 0 to 2, while no literals would ask for -1 and
    // four would ask for 3, so both calls leave the display and the views alone.
    controller->ActivateGifTextures(std::vector<std::string>(4, "日"), true);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(View(0, 0).literal, "unset");
}

}  // namespace
}  // namespace zorvane
