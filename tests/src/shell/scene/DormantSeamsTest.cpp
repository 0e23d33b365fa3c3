/*
 * Puts falling shapes on the older board by hand and watches them through the live game's states.
 * Fall makes a shape both the game manager's current one and part of the grid, so a test can see
 * its row move, its cells fill and, after a restart or an exit from game over, both emptied. Steps
 * follow scene time, so the expected rows depend on the waits before them.
 */
#include "engine/core/Scene.h"
#include "src/dormant/tumblor/GridManager.h"
#include "src/dormant/tumblor/ShapeMovementController.h"
#include "src/dormant/tumblor/ShapeSpawner.h"
#include "src/shell/GameOverPopUp.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/MenuState.h"
#include "src/shell/RestartButton.h"
#include "src/shell/SpawnManager.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <cmath>
#include <functional>

namespace zvtest {
namespace {

using namespace zorvane;

// The live game's two ways into the older falling-shape engine: the play state steps the game
// manager's shape, and restart and both ways out of game over clear its board first.
class DormantSeams : public MainSceneFixture {
  protected:
    DormantSeams() { tutorialDone = true; }
    TumblorShape& Fall(engine::Vector3 at) {
        // Built under blockHolder, whose child count later tells whether the shapes were removed.
        TumblorShape& shape =
            ShapeSpawner::Build(*Game().blockHolder, TumblorShape::ShapeType::O, at);
        Game().currentShape = shape;
        // Enters the shape's cells in the grid; being the current shape alone would not occupy
        // them.
        Managers::Grid()->UpdateGrid(shape.node());
        return shape;
    }
    static float LowestRow(const TumblorShape& shape) { return shape.node().localPosition.y; }
};

TEST_F(DormantSeams, ThePlayStateStepsTheCurrentShapeAndNothingElseDoes) {
    TumblorShape& shape = Fall({4, 10, 0});
    runner.WaitSeconds(1);
    EXPECT_FLOAT_EQ(LowestRow(shape), 10) << "the menu state steps nothing";
    Game().SetState<GamePlayState>();
    runner.Wait(1);
    EXPECT_FLOAT_EQ(LowestRow(shape), 9) << "more than an interval since the last step";
    // Two steps fit into 1.7 s but not a third, which takes the shape from 9 to 7.
    runner.WaitSeconds(1.7);
    EXPECT_FLOAT_EQ(LowestRow(shape), 7);
    // The grid has to move along with the shape, not just the node.
    EXPECT_TRUE(Managers::Grid()->At(4, 7));
}

TEST_F(DormantSeams, RestartAndLeavingGameOverClearTheBoardAndGoOn) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"restart",
         [] {
             engine::Scene::Current()->FindObjectOfType<RestartButton>(true)->OnClickRestartButton(
                 true);
         }},
        {"back to the menu",
         [] { engine::Scene::Current()->FindObjectOfType<GameOverPopUp>(true)->BackToMainMenu(); }},
        {"open the store",
         [] { engine::Scene::Current()->FindObjectOfType<GameOverPopUp>(true)->OpenStore(); }}};
    for (const auto& [name, press] : ways) {
        SCOPED_TRACE(name);
        Game().SetState<GamePlayState>();
        runner.WaitSeconds(1.2);
        // The second call replaces the first shape as the current one, so the first is left on the
        // board alone and clearing only the current shape would not be enough.
        Fall({4, 5, 0});
        Fall({0, 0, 0});
        press();
        runner.Wait(1);
        // The columns and rows where the two shapes were put, at 4, 5 and at 0, 0.
        for (int x : {0, 1, 4, 5}) {
            EXPECT_FALSE(Managers::Grid()->At(x, 0) || Managers::Grid()->At(x, 5));
        }
        EXPECT_EQ(Game().blockHolder->childCount(), 0u);
        EXPECT_FALSE(Game().currentShape);
        // Comparing with a std::string compares the characters, not the pointers. Only the restart
        // goes on in play.
        EXPECT_EQ(Game().IsIn<GamePlayState>(), name == std::string("restart"));
        EXPECT_EQ(Game().IsIn<MenuState>(), name != std::string("restart"));
        // Each way starts again from the menu, wherever the last one ended.
        Game().SetState<MenuState>();
        runner.WaitSeconds(1.2);
    }
}

}  // namespace
}  // namespace zvtest
