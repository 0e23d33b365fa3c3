/*
 * Builds the main scene, hides the parts that would be in the way and adds a node that drives the
 * older engine. Start points the camera at the well and hooks NextStep to the spawner, so from
 * then on each spawn request advances the demo by one step.
 */
#include "src/shell/DormantDemo.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Sprite.h"
#include "src/dormant/tumblor/GridManager.h"
#include "src/dormant/tumblor/ShapeSpawner.h"
#include "src/shell/CameraManager.h"
#include "src/shell/MainScene.h"
#include "src/shell/Managers.h"
#include "src/shell/SpawnManager.h"

namespace zorvane {

void DormantDemo::Start() {
    Managers::Cam()->main->node().localPosition = {CAMERA_X, CAMERA_Y, 0};
    Managers::Spawner()->onSpawn = [this] { NextStep(); };
}

void DormantDemo::NextStep() {
    // Starts false, so the first call checks rows and the second drops a shape. PlaceShape leads
    // to another spawn, which comes back here with the flag set and takes the other branch.
    rowsChecked = !rowsChecked;
    if (rowsChecked) {
        Managers::Grid()->PlaceShape();  // ends in the next spawn
    } else {
        ShapeSpawner::Spawn();
    }
}

void BuildDormantDemoScene(engine::Scene& scene) {
    BuildMainScene(scene);
    // These nodes come from BuildMainScene, so it has to run first; a path that is not found is
    // skipped.
    for (const char* aside : {"Grid", "Tutorial", "Canvas/InGameUI/NextLevelUpView"}) {
        if (engine::Node* node = scene.RootParent().Find(aside)) {
            node->SetActive(false);
        }
    }
    engine::Node& node = scene.CreateNode("DormantDemo");
    node.AddComponent<DormantDemo>();
    // The well behind the shapes: cells 0..9 by 0..19, a cell a unit.
    engine::Sprite& well = node.CreateChild("Well").AddComponent<engine::Sprite>();
    // Cells are centred on whole coordinates, so the middle of 0..9 is 4.5 and of 0..19 is 9.5.
    // The extra 0.1 in the size leaves a rim of 0.05 on each side.
    well.node().localPosition = {(GridManager::COLUMNS - 1) / 2.0f, (GridManager::ROWS - 1) / 2.0f,
                                 0};
    well.size = {GridManager::COLUMNS + 0.1f, GridManager::ROWS + 0.1f};
    well.color = {0.1f, 0.12f, 0.2f, 0.55f};
    well.radius = 0.2f;
    well.sortingOrder = -5;
}

}  // namespace zorvane
