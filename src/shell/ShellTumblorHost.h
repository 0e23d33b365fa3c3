#pragma once

#include "src/dormant/tumblor/TumblorHost.h"

namespace zorvane {

// The older falling-shape engine's services from the shell's managers: the game manager's
// block holder and current shape, the audio, score, colour and spawn managers and the
// game-over state. The managers install it when they wake.
class ShellTumblorHost : public TumblorHost {
  public:
    static ShellTumblorHost& Shared();

    engine::Node* BlockHolder() override;
    TumblorShape* CurrentShape() override;
    void SetCurrentShape(TumblorShape* shape) override;
    GridManager* Grid() override;
    GridKanjiController* KanjiGrid() override;
    PlayerInputManager* Input() override;
    void PlayDropSound() override;
    void PlayLineClearSound() override;
    void OnScore(int points) override;
    std::optional<engine::Color> RandomThemeColor() override;
    engine::Color GramColor(int count) override;
    void GameOver() override;
    void Spawn() override;
};

}  // namespace zorvane
