#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace zorvane {

// Moves a shape: a step down every transitionInterval seconds while it is the current shape
// (stepped by the play state), the same fall after kanji merged (stepped by itself), a turn by
// 90 degrees about its pivot and a shift by one column, each undone when the grid refuses it.
// Turns move the blocks within the shape in whole cells, so a block never stands between two.
class ShapeMovementController : public engine::Behaviour {
  public:
    static inline bool IS_DEBUG = false;
    static constexpr float NORMAL_INTERVAL = 0.8f;

    engine::Ref<engine::Node> rotationPivot;
    float transitionInterval = NORMAL_INTERVAL;
    float normalTransitionInterval = NORMAL_INTERVAL;
    float fastTransitionInterval = 0.05f;
    double lastFall = 0;
    bool isInSimpleFreeFall = false;

    void FreeFall();
    void ShapeUpdate() { FreeFall(); }
    void Update() override;
    void SimpleFreeFall();
    // Clockwise on screen when isCw.
    void RotateClockWise(bool isCw);
    // One column right for exactly (1, 0), left for anything else.
    void MoveHorizontal(engine::Vector2 direction);
    void InstantFall() { transitionInterval = fastTransitionInterval; }
    void NormalFall() { transitionInterval = normalTransitionInterval; }

  private:
    // Steps down; false (moved back up) when the grid refuses, true when the step stands.
    bool StepDown();
    void Stop();
    void Turn(bool isCw);
};

}  // namespace zorvane
