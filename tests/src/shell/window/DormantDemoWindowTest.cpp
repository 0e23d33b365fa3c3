/*
 * Plays the falling-shape demo in a real window and judges it by the recorded texts and the
 * screenshot's pixels. The fixture swaps its main scene for the demo, and each case adds a node
 * whose timed steps press Continue and, for the row clearing, rearrange the well through the
 * managers. The steps run inside the scene's own frames, while the expectations run after Shoot
 * has returned.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Sprite.h"
#include "src/dormant/tumblor/GridManager.h"
#include "src/dormant/tumblor/ShapeMovementController.h"
#include "src/dormant/tumblor/ShapeSpawner.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/DormantDemo.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "tests/src/shell/window/WindowFixture.h"

#include <utility>
#include <vector>

namespace zvtest {
namespace {

using namespace zorvane;

// Steps of a window session, each once its game time since the start's end has come.
class Script : public Behaviour {
  public:
    // Must be in ascending order of time: only the front entry is looked at, so an early step
    // listed behind a late one waits for it.
    std::vector<std::pair<double, std::function<void()>>> steps;

    void Update() override {
        // The negative value means the start is not over yet. A step at 1.7 runs in the first
        // frame at least 1.7 s of game time after this moment.
        if (startedAt < 0 && StartedUp()) {
            startedAt = Time::time;
        }
        // A loop and not a single test, so that after one long frame all the steps that came due
        // run in that frame, in their order.
        while (startedAt >= 0 && !steps.empty() && Time::time - startedAt >= steps.front().first) {
            std::exchange(steps.front().second, nullptr)();
            steps.erase(steps.begin());
        }
    }

  private:
    double startedAt = -1;
};

void PressContinue() {
    Scene::Current()->FindObjectOfType<ContinueButton>()->OnClickContinueButton();
}

// Once the shape spawned after the row clearing stands at the top, it stays there.
class HoldNextShape : public Behaviour {
  public:
    void Update() override {
        // Set again on each frame once armed, for whichever shape is current then, so it does not
        // matter when the next one spawns.
        if (TumblorShape* shape = Managers::Game()->currentShape.Get(); shape && armed) {
            shape->movementController->transitionInterval = 1000;
        }
    }
    // Stays false until the script's last step, 1.3 s after the drop, so the bar itself is not
    // held.
    bool armed = false;
};

// Row 0 but for column 9, as one shape that no longer moves.
Node& Wall(Node& holder) {
    Node& wall = holder.CreateChild("Wall");
    // With ten columns x runs from 0 to 8, which leaves the gap at 9.
    for (int x = 0; x < GridManager::COLUMNS - 1; ++x) {
        Node& block = wall.CreateChild("Block");
        block.tag = "Block";
        block.localPosition = {static_cast<float>(x), 0, 0};
        Sprite& tile = block.AddComponent<Sprite>();
        tile.size = {0.92f, 0.92f};
        tile.color = {0.55f, 0.6f, 0.7f};
    }
    wall.CreateChild("Pivot");
    return wall;
}

class WindowDormantDemo : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Shoot copies this member when it is called, so it has to be set before then.
        mainScene = BuildDormantDemoScene;
    }
};

TEST_F(WindowDormantDemo, AShapeFallsInTheWell) {
    Picture shot(Shoot("dormant-fall", 260, [](Scene& main) {
        main.CreateNode("Script").AddComponent<Script>().steps = {{0, PressContinue}};
    }));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("Score"), 1u);
    // The box is 420 by 860, or 361,200 pixels, so less than a third has to be dark.
    EXPECT_GT(shot.Count(60, 80, 480, 940, Dim), 100000) << "the dark well";
}

// Row 0 filled but for column 9; a vertical bar dropped fast into the gap clears it.
TEST_F(WindowDormantDemo, ABarDroppedIntoTheGapClearsTheRow) {
    Picture shot(Shoot("dormant-row", 700, [](Scene& main) {
        HoldNextShape& hold = main.CreateNode("Hold").AddComponent<HoldNextShape>();
        main.CreateNode("Script").AddComponent<Script>().steps = {
            {0, PressContinue},
            {1.7,
             [&hold] {
                 GameManager& game = *Managers::Game();
                 // The shape spawned by Continue goes first, so that the bar is the one in play.
                 engine::Destroy(game.currentShape->node());
                 // The wall is entered in the grid before the bar falls, so the row is complete
                 // when the bar lands.
                 Managers::Grid()->UpdateGrid(Wall(*game.blockHolder));
                 TumblorShape& bar =
                     ShapeSpawner::Build(*game.blockHolder, TumblorShape::ShapeType::I, {9, 12, 0});
                 game.currentShape = bar;
                 bar.movementController->RotateClockWise(true);
                 bar.movementController->InstantFall();
             }},
            {3.0, [&hold] { hold.armed = true; }}};
    }));
    ASSERT_TRUE(shot.Loaded());
    EXPECT_EQ(Shown("100"), 2u) << "the row's points, also the best score";
}

}  // namespace
}  // namespace zvtest
