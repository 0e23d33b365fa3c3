#include "src/grid/view/RoundPresenter.h"

#include "src/grid/view/BlockPointsView.h"
#include "src/grid/view/BombView.h"
#include "src/grid/view/ComboView.h"
#include "src/grid/view/LimitMeterView.h"
#include "src/grid/view/NextDisplayController.h"
#include "src/shell/ColorManager.h"

#include <string>

namespace zorvane {

void RoundPresenter::Points(int points, GridPosition cell) {
    BlockPointsView::AnimatePoints(points, cell);
}

void RoundPresenter::Combo(int comboCounter) {
    ComboView::AnimateCombo(comboCounter);
}

void RoundPresenter::BreakAnnounced(std::string_view text) {
    ComboView::AnimateLimitBreak(std::string(text));
}

// The cells above the minimum: filled in the colour of their composite, emptied above the
// height; a cell whose composite is off screen keeps what it shows.
void RoundPresenter::MeterChanged(const LimitMeter& meter, const KanjiBlockList& counted) {
    if (!limitMeterView) {
        return;
    }
    for (int a = meter.limitMinimum; a < LimitMeter::MAX_COMPOSITE_BLOCKS; ++a) {
        const size_t entry = static_cast<size_t>(a - meter.limitMinimum);
        if (a + 1 > meter.limitMeterHeight) {
            limitMeterView->ResetLimitBlock(a);
        } else if (entry < counted.size() && counted[entry]) {
            limitMeterView->SetHeight(a + 1,
                                      ColorManager::GetGramColor(counted[entry]->componentCount));
        }
    }
}

void RoundPresenter::MeterRawHeight(int height) {
    LimitMeterView::SetRawHeight(height);
}

void RoundPresenter::MeterLocked(int from, int limit) {
    if (limitMeterView) {
        limitMeterView->SetLocksManually(from, limit);
    }
}

void RoundPresenter::MeterLocking(int from, int limit, std::function<void()> done) {
    if (limitMeterView) {
        limitMeterView->SetLocks(from, limit, true, std::move(done));
    } else {
        done();
    }
}

void RoundPresenter::MeterEmptied() {
    if (limitMeterView) {
        limitMeterView->ResetHeight();
    }
}

void RoundPresenter::QueueChanged(const std::vector<Kanji>& next, int powerupsAtop) {
    if (nextDisplayController) {
        nextDisplayController->SetNextDisplays(next);
        nextDisplayController->TurnOffPowerups(powerupsAtop);
    }
}

void RoundPresenter::PowerupQueued(const std::vector<Kanji>& next, int powerupsAtop) {
    if (nextDisplayController) {
        nextDisplayController->SetNextDisplays(next);
        for (int i = 0; i < powerupsAtop; ++i) {
            nextDisplayController->SetPowerup(i, true);
        }
    }
}

void RoundPresenter::QueueRestored(const std::vector<Kanji>& next, int powerupsAtop,
                                   bool isTriple) {
    QueueChanged(next, powerupsAtop);
    if (!nextDisplayController) {
        return;
    }
    NextDisplayController& preview = *nextDisplayController;
    const int marked = std::min<int>(powerupsAtop, NextDisplayController::SLOTS);
    for (int slot = 0; slot < marked; ++slot) {
        preview.SetPowerup(slot, true);
    }
    if (isTriple != preview.IsInTripleMode()) {
        if (isTriple) {
            preview.TransformFromSingleToTriple();
        } else {
            preview.TransformFromTripleToSingle();
        }
    }
}

// The preview goes back to one slot (the meter scales with it) and the meter empties.
void RoundPresenter::RoundReset() {
    if (nextDisplayController) {
        if (nextDisplayController->IsInTripleMode()) {
            nextDisplayController->TransformFromTripleToSingle();
            if (limitMeterView) {
                limitMeterView->TransformFromTripleToSingle();
            }
        }
        nextDisplayController->TurnOffPowerups(0);
    }
    if (limitMeterView) {
        limitMeterView->StopAllRoutines();
        limitMeterView->ResetHeight();
    }
}

void RoundPresenter::BombSpent(int roundScore) {
    BombView::scoreForNextBomb = roundScore + BombView::scoreIncreaseForNextBomb;
}

}  // namespace zorvane
