#pragma once

#include "engine/core/Ref.h"
#include "src/grid/controller/round/PowerupSweep.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace zorvane {

class FreeFloatingExplosion;
class GridView;
class RoundPresenter;

// Shows what the round's power-ups did, for the round's presenter: the explanation, the
// wind-up of a sweep's block, an explosion at every swept cell that was empty or held the
// power-up, a direction source flying off, the three-block preview, the hint markers on their
// cells and the charges left. The model has already changed when it is told; it only animates.
class PowerupPresenter {
  public:
    explicit PowerupPresenter(RoundPresenter& owner) : owner(owner) {}

    void PowerupExplained(const std::string& literal, const std::string& text);
    void SweepStarted(const PowerupSweep& sweep);
    void CellSwept(const PowerupSweep::Swept& swept, const PowerupSweep& sweep);
    void PreviewTripled();
    void HintMarked(GridPosition cell);
    void HintMarkersCleared();
    void HintChargesShown(int charges);

  private:
    void ExplodeAt(GridPosition cell);
    void ReserveExplosions(const PowerupSweep& sweep);
    void WindUp(engine::Node& block, bool isDirection);
    void FlyOff(engine::Node& block, SweepDirection direction, float time);
    GridView* Grid() const;

    RoundPresenter& owner;
    // Explosions made when a sweep starts, one for each cell it may blow up, so the frames of
    // the sweep make none.
    std::vector<engine::Ref<FreeFloatingExplosion>> spareExplosions;
};

}  // namespace zorvane
