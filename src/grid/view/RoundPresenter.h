#pragma once

#include "engine/core/Ref.h"
#include "src/grid/controller/round/RoundEvents.h"

namespace zorvane {

class LimitMeterView;
class NextDisplayController;

// Shows the round: turns what the round tells into the grid's views. The scene gives it the
// views it has; a view it lacks shows nothing, and the round goes on as without one.
class RoundPresenter : public RoundEvents {
  public:
    void Points(int points, GridPosition cell) override;
    void Combo(int comboCounter) override;
    void BreakAnnounced(std::string_view text) override;

    void MeterChanged(const LimitMeter& meter, const KanjiBlockList& counted) override;
    void MeterRawHeight(int height) override;
    void MeterLocked(int from, int limit) override;
    void MeterLocking(int from, int limit, std::function<void()> done) override;
    void MeterEmptied() override;

    void QueueChanged(const std::vector<Kanji>& next, int powerupsAtop) override;
    void PowerupQueued(const std::vector<Kanji>& next, int powerupsAtop) override;
    void QueueRestored(const std::vector<Kanji>& next, int powerupsAtop, bool isTriple) override;

    void RoundReset() override;
    void BombSpent(int roundScore) override;

    engine::Ref<LimitMeterView> limitMeterView;
    engine::Ref<NextDisplayController> nextDisplayController;
};

}  // namespace zorvane
