#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/ParticleSystem.h"

#include <array>

namespace zorvane {

// The slow streaks behind the game: two colours that drift from one pair of the tables to the
// next over each epoch, faint, with the system filled from the start.
class BackgroundAnimController : public engine::Behaviour {
  public:
    static constexpr int COLORS = 3;

    engine::Ref<engine::ParticleSystem> streaks;
    float timer = 0;
    float epochTime = 60;
    int index = 0;
    int nextIndex = 1;
    float alpha = 0.06f;
    std::array<engine::Color, COLORS> firstColor{
        {{0, 0.8745098f, 1}, {1, 0.8745098f, 0}, {0.1490196f, 0.6313726f, 0}}};
    std::array<engine::Color, COLORS> secondColor{
        {{0.8745098f, 0, 1}, {0, 0.5f, 1}, {0.6078432f, 0.5f, 0.1019608f}}};

    void Awake() override;
    void Update() override { SetColor(); }

  private:
    void SetColor();
};

// The streaks in the world behind the grid: long, soft, slow and faint.
extern const engine::Template<BackgroundAnimController> BackgroundStreaksTemplate;

}  // namespace zorvane
