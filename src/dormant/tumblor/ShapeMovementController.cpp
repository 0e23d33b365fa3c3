/*
 * Carries out the moves of a falling shape by trying each one on the node first, asking the grid
 * whether the result is valid, and then either recording it with UpdateGrid or undoing it. Both
 * falls, FreeFall and SimpleFreeFall, go through StepDown and share lastFall as their clock. A
 * refused step down counts as the landing: the mover stops and the kanji grid takes over.
 */
#include "src/dormant/tumblor/ShapeMovementController.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "src/dormant/tumblor/BlockKanji.h"
#include "src/dormant/tumblor/GridKanjiController.h"
#include "src/dormant/tumblor/GridManager.h"
#include "src/dormant/tumblor/TumblorHost.h"
#include "src/dormant/tumblor/TumblorShape.h"

namespace zorvane {

bool ShapeMovementController::StepDown() {
    TumblorHost* host = TumblorHost::Current();
    GridManager* grid = host ? host->Grid() : nullptr;
    // Without a grid the answer is the same as for a refused step, so a caller treats the shape as
    // landed, though it has not moved.
    if (!grid) {
        return false;
    }
    node().localPosition.y -= 1;
    host->PlayDropSound();  // on every step, the landing one too
    if (grid->IsValidGridPosition(node())) {
        grid->UpdateGrid(node());
        return true;
    }
    node().localPosition.y += 1;
    return false;
}

void ShapeMovementController::Stop() {
    SetEnabled(false);
    if (TumblorShape* shape = node().GetComponent<TumblorShape>()) {
        shape->SetEnabled(false);
    }
}

void ShapeMovementController::FreeFall() {
    if (engine::Time::time - lastFall < transitionInterval) {
        return;
    }
    if (!StepDown()) {
        Stop();
        TumblorHost* host = TumblorHost::Current();
        if (host) {
            host->SetCurrentShape(nullptr);
        }
        if (GridKanjiController* kanjiGrid = host ? host->KanjiGrid() : nullptr) {
            BlockKanji* block = node().GetComponentInChildren<BlockKanji>(true);
            kanjiGrid->SetCurrentBlock(block);
            kanjiGrid->UpdateModelGrid(block);
        }
    }
    // The clock restarts from now instead of advancing by one interval, so a long frame causes one
    // step and no burst of catch-up steps.
    lastFall = engine::Time::time;
}

void ShapeMovementController::Update() {
    if (isInSimpleFreeFall) {
        SimpleFreeFall();
    }
}

void ShapeMovementController::SimpleFreeFall() {
    if (engine::Time::time - lastFall < transitionInterval) {
        return;
    }
    TumblorHost* host = TumblorHost::Current();
    GridKanjiController* kanjiGrid = host ? host->KanjiGrid() : nullptr;
    if (StepDown()) {
        if (IS_DEBUG && kanjiGrid) {
            LOG(ShapeMovementController, "{}", kanjiGrid->Display());
        }
    } else {
        Stop();
        isInSimpleFreeFall = false;
        // Several shapes may be falling this way, so the round goes on only when the grid reports
        // the whole fall finished. A changed state rebuilds the model first; an unchanged one
        // leads to the word check and the next spawn.
        if (kanjiGrid && kanjiGrid->IsSimpleFreeFallFinished()) {
            if (kanjiGrid->HasStateChanged()) {
                kanjiGrid->UpdateModelGrid(node().GetComponentInChildren<BlockKanji>(true));
            } else {
                LOG(ShapeMovementController, "{}", kanjiGrid->Display());
                kanjiGrid->CheckWords();
                host->Spawn();
            }
        }
    }
    lastFall = engine::Time::time;
}

void ShapeMovementController::Turn(bool isCw) {
    const engine::Node* pivot = rotationPivot.Get();
    // Without a pivot the blocks turn about the shape's own origin.
    const engine::Vector3 centre = pivot ? pivot->localPosition : engine::Vector3{};
    for (size_t i = 0; i < node().childCount(); ++i) {
        engine::Node& block = node().GetChild(i);
        if (block.tag != "Block") {
            continue;
        }
        // A quarter turn swaps the offsets from the centre and flips one sign. With the centre at
        // (0.5, 0.5), a block at (2, 0) has the offset (1.5, -0.5); clockwise it becomes (-0.5,
        // -1.5), which puts the block at (0, -1), again a whole cell.
        const float x = block.localPosition.x - centre.x;
        const float y = block.localPosition.y - centre.y;
        block.localPosition.x = centre.x + (isCw ? y : -y);
        block.localPosition.y = centre.y + (isCw ? -x : x);
    }
}

void ShapeMovementController::RotateClockWise(bool isCw) {
    TumblorHost* host = TumblorHost::Current();
    GridManager* grid = host ? host->Grid() : nullptr;
    if (!grid) {
        return;
    }
    Turn(isCw);
    if (grid->IsValidGridPosition(node())) {
        grid->UpdateGrid(node());
    } else {
        // The opposite quarter turn brings the blocks back to where they were, and since
        // UpdateGrid was not called, the grid still holds that position.
        Turn(!isCw);
    }
}

void ShapeMovementController::MoveHorizontal(engine::Vector2 direction) {
    TumblorHost* host = TumblorHost::Current();
    GridManager* grid = host ? host->Grid() : nullptr;
    if (!grid) {
        return;
    }
    const float step = direction.x == 1 && direction.y == 0 ? 1.0f : -1.0f;
    node().localPosition.x += step;
    if (grid->IsValidGridPosition(node())) {
        grid->UpdateGrid(node());
    } else {
        node().localPosition.x -= step;
    }
}

}  // namespace zorvane
