/*
 * Gives a new shape its colour on waking and tests on start whether it fits the grid, ending the
 * game if it does not.
 */
#include "src/dormant/tumblor/TumblorShape.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Sprite.h"
#include "src/dormant/tumblor/GridManager.h"
#include "src/dormant/tumblor/ShapeMovementController.h"
#include "src/dormant/tumblor/TumblorHost.h"

namespace zorvane {

void TumblorShape::Awake() {
    movementController = node().GetComponent<ShapeMovementController>();
    AssignRandomColor();
}

void TumblorShape::Start() {
    TumblorHost* host = TumblorHost::Current();
    GridManager* grid = host ? host->Grid() : nullptr;
    // Without a host or grid the test is skipped and the shape stays.
    if (grid && !grid->IsValidGridPosition(node())) {
        host->GameOver();
        engine::Destroy(node());
    }
}

void TumblorShape::AssignRandomColor() {
    TumblorHost* host = TumblorHost::Current();
    // The colour is drawn once, before the loop, so all sprites of the shape share it.
    const engine::Color color =
        host ? host->RandomThemeColor().value_or(engine::Color{0.5f, 0.5f, 0.5f})
             : engine::Color{0.5f, 0.5f, 0.5f};
    for (engine::Sprite* sprite : node().GetComponentsInChildren<engine::Sprite>(true)) {
        sprite->color = color;
    }
}

}  // namespace zorvane
