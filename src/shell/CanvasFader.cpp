/*
 * Counts a timer down in fixed steps and shows the remaining share as the group's alpha. Update
 * runs as many steps as the frame holds, possibly none.
 */
#include "src/shell/CanvasFader.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace zorvane {

void CanvasFader::Awake() {
    cg = node().GetComponent<engine::CanvasGroup>();
    if (cg) {
        cg->alpha = 0;
    }
}

void CanvasFader::Update() {
    for (int i = 0; i < engine::Time::fixedSteps; ++i) {
        FixedUpdate();
    }
}

void CanvasFader::FixedUpdate() {
    if (timer <= 0) {
        return;
    }
    timer = std::max(0.0f, timer - engine::Time::fixedDeltaTime);
    if (cg) {
        cg->alpha = timer / timeLimit;
    }
}

}  // namespace zorvane
