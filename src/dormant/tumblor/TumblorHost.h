#pragma once

#include "engine/core/Color.h"

#include <optional>

namespace engine {
class Node;
}

namespace zorvane {

class GridKanjiController;
class GridManager;
class PlayerInputManager;
class TumblorShape;

// What the older falling-shape engine asks of the game around it: the block holder, the
// current shape, sounds, points, colours, the game-over state and the next spawn. The shell
// installs its answer when its managers wake; without one, none of these has an effect.
class TumblorHost {
  public:
    virtual ~TumblorHost() = default;

    virtual engine::Node* BlockHolder() = 0;
    virtual TumblorShape* CurrentShape() = 0;
    // Null clears it.
    virtual void SetCurrentShape(TumblorShape* shape) = 0;
    virtual GridManager* Grid() = 0;
    virtual GridKanjiController* KanjiGrid() = 0;
    virtual PlayerInputManager* Input() = 0;
    virtual void PlayDropSound() = 0;
    virtual void PlayLineClearSound() = 0;
    virtual void OnScore(int points) = 0;
    // Nothing when no colour manager is there.
    virtual std::optional<engine::Color> RandomThemeColor() = 0;
    virtual engine::Color GramColor(int count) = 0;
    virtual void GameOver() = 0;
    virtual void Spawn() = 0;

    static TumblorHost* Current() { return current; }
    static void Install(TumblorHost* host) { current = host; }
    static void ResetClassState() { current = nullptr; }

  private:
    static inline TumblorHost* current = nullptr;
};

}  // namespace zorvane
