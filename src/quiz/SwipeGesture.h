#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "src/quiz/model/SwipeClassifier.h"

namespace zorvane {

// The swipe input of the kanji 2048 page: a press-drag-release of the primary pointer, measured
// in world units through the main camera, or an arrow key (at once, then again after each
// keyTimeLimit held), raises one of four direction events while the input is active.
class SwipeGesture : public engine::Behaviour {
  public:
    using Direction = Kanji2048Model::ShiftDirection;
    static constexpr float keyTimeLimit = 0.25f;

    static inline engine::Event<> OnMoveRight;
    static inline engine::Event<> OnMoveDown;
    static inline engine::Event<> OnMoveLeft;
    static inline engine::Event<> OnMoveUp;
    static inline bool isActive = false;
    static void Activate() { isActive = true; }
    static void Deactivate() { isActive = false; }
    static void ResetClassState();

    static engine::Event<>& EventOf(Direction dir);

    void Start() override;
    void Update() override;

  private:
    void PointerInput();
    // Arrow keys only while active: a key during a push would start a second push over moving
    // tiles.
    void KeyboardInput();
    static void Raise(Direction dir) { EventOf(dir).Invoke(); }

    SwipeClassifier classifier;
    float keyTimer = 0;
};

}  // namespace zorvane
