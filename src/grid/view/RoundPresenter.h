/*
 * Receives the round's events and turns them into changes of block objects, meter, preview and
 * picker. The events about blocks share one map from block to object, which ObjectOf and Blocks
 * open to others for reading and from which Vanish takes entries. Events about explanations,
 * sweeps, hints and the tripled preview are not handled here but passed on unchanged to a nested
 * presenter, which is given this object when it is built. The public references start out unset
 * and are filled from outside.
 */
#pragma once

#include "engine/core/Ref.h"
#include "src/grid/controller/round/RoundEvents.h"
#include "src/grid/view/PowerupPresenter.h"

#include <unordered_map>

namespace engine {
class Node;
}

namespace zorvane {

// Declared by name only: the header uses them just as pointers or inside Ref, so whoever includes
// it does not depend on the views' own headers. Code that calls into them has to include those.
class GridInputManager;
class KanjiBlockController;
class LimitMeterView;
class NextDisplayController;

// Shows the round: turns what the round tells into the grid's views and owns each block's
// object. The scene gives it the views it has; a view it lacks shows nothing, and the round
// goes on as without one.
class RoundPresenter : public RoundEvents {
  public:
    using BlockObjects = std::unordered_map<KanjiBlockPtr, engine::Ref<KanjiBlockController>>;

    void Spawned(const KanjiBlockPtr& block, bool isFalling) override;
    void Restored(const KanjiBlockPtr& block) override;
    void ControlTaken(const KanjiBlockPtr& block) override;
    void Landed(const KanjiBlockPtr& block) override;
    void BlocksRemoved() override;
    void SteppingSideways(const KanjiBlockPtr& block, GridPosition to) override;
    void Moved() override;
    void FallIntervalChanged(float interval) override;
    void PoweredChanged(const KanjiBlockPtr& block, bool isPowered) override;
    void CalloutOpened(const KanjiBlockPtr& block) override;
    void CalloutsClosed(bool isImmediate) override;

    void Merged(const KanjiBlockPtr& mother, const KanjiBlockList& absorbed, const Kanji& kanji,
                bool wasPowered, int meterIndex) override;
    void MergeCompleted(const KanjiBlockPtr& mother, const Kanji& kanji) override;
    void ClearStarted(const KanjiBlockList& region) override;
    void Cleared(const KanjiBlockPtr& block, bool isWordBlock) override;
    void TakenOut(const KanjiBlockPtr& block, bool emphasis) override;
    void MarkedForRemoval(const KanjiBlockPtr& block) override;
    void PickedPowered(const KanjiBlockPtr& block) override;
    void Swapping(const KanjiBlockPtr& atA, const KanjiBlockPtr& atB, GridPosition a,
                  GridPosition b) override;

    void Points(int points, GridPosition cell) override;
    void Combo(int comboCounter) override;
    // The text is a view into the caller's string, so whatever must outlast the call has to be
    // copied.
    void BreakAnnounced(std::string_view text) override;

    void MeterChanged(const LimitMeter& meter, const KanjiBlockList& counted) override;
    void MeterRawHeight(int height) override;
    void MeterLocked(int from, int limit) override;
    void MeterLocking(int from, int limit) override;
    void MeterEmptied() override;

    void QueueChanged(const std::vector<Kanji>& next, int powerupsAtop) override;
    void PowerupQueued(const std::vector<Kanji>& next, int powerupsAtop) override;
    void QueueRestored(const std::vector<Kanji>& next, int powerupsAtop, bool isTriple) override;

    void PickerOpened(RoundState::GRID_CLICK_MODE mode, std::string_view literal,
                      int count) override;
    void PickCountChanged(RoundState::GRID_CLICK_MODE mode, int count) override;
    void PicksDropped(const std::vector<GridPosition>& cells) override;
    void PickerClosed() override;

    void RoundReset() override;
    void BombSpent(int roundScore) override;

    // Power-ups: their own presenter shows them.
    void PowerupExplained(const std::string& literal, const std::string& text) override {
        // A plain hand-over, like the other power-up events below: no state of this class changes,
        // so a new power-up event needs its work done in the nested presenter and only a
        // forwarding line here.
        powerups.PowerupExplained(literal, text);
    }
    void SweepStarted(const PowerupSweep& sweep) override { powerups.SweepStarted(sweep); }
    void CellSwept(const PowerupSweep::Swept& swept, const PowerupSweep& sweep) override {
        powerups.CellSwept(swept, sweep);
    }
    void PreviewTripled() override { powerups.PreviewTripled(); }
    void HintMarked(GridPosition cell) override { powerups.HintMarked(cell); }
    void HintMarkersCleared() override { powerups.HintMarkersCleared(); }
    void HintChargesShown(int charges) override { powerups.HintChargesShown(charges); }

    // The block's object while it is shown, else none.
    KanjiBlockController* ObjectOf(const KanjiBlockPtr& block) const;
    // Gives the live map, not a copy. A loop over it must not cause a block to be shown or to
    // vanish, as that adds or erases entries under the loop.
    const BlockObjects& Blocks() const { return blocks; }

    // Where block objects are made.
    engine::Ref<engine::Node> blockParent;
    engine::Ref<LimitMeterView> limitMeterView;
    // The cell picker of the swap and remove power-ups.
    engine::Ref<GridInputManager> gridInputManager;
    engine::Ref<NextDisplayController> nextDisplayController;

  private:
    // The pointer returned does not own the object; the map entry does, so it should not be kept
    // beyond the block's Vanish.
    KanjiBlockController* Show(const KanjiBlockPtr& block);
    // The block's object leaves the map and vanishes towards `to`.
    void Vanish(const KanjiBlockPtr& block, GridPosition to, bool isWord, bool emphasis);

    BlockObjects blocks;
    // Starts from the round's initial interval, so it has a usable value even before the first
    // FallIntervalChanged.
    float fallInterval = RoundState::initNormalTransitionInterval;
    // Declared last on purpose of order: members are built from top to bottom, so the map, the
    // interval and the scene references already exist when this one receives the presenter, and it
    // is destroyed before them.
    PowerupPresenter powerups{*this};
};

}  // namespace zorvane
