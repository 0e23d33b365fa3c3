#pragma once

#include "engine/core/Ref.h"
#include "src/grid/controller/round/RoundEvents.h"

namespace zorvane {

class BlockGridController;

// Shows what the round's power-ups did: the explanation, the wind-up of a sweep's block, an
// explosion at every swept cell that was empty or held the power-up, a direction source flying
// off, the three-block preview, the hint markers on their cells and the charges left. The
// model has already changed when it is told; it only animates.
class PowerupPresenter : public RoundEvents {
  public:
    explicit PowerupPresenter(BlockGridController& round);

    void Points(int points, GridPosition cell) override;
    void PowerupExplained(const std::string& literal, const std::string& text) override;
    void SweepStarted(const PowerupSweep& sweep) override;
    void CellSwept(const PowerupSweep::Swept& swept, const PowerupSweep& sweep) override;
    void PreviewTripled() override;
    void HintMarked(GridPosition cell) override;
    void HintMarkersCleared() override;
    void HintChargesShown(int charges) override;

  private:
    void ExplodeAt(GridPosition cell);
    void WindUp(engine::Node& block, bool isDirection);
    void FlyOff(engine::Node& block, SweepDirection direction, float time);

    engine::Ref<BlockGridController> round;
};

}  // namespace zorvane
