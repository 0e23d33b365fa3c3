#pragma once

#include "src/grid/controller/round/LimitMeter.h"
#include "src/grid/controller/round/PowerupSweep.h"
#include "src/grid/controller/round/RoundState.h"
#include "src/grid/model/GridPosition.h"
#include "src/grid/model/KanjiBlock.h"
#include "src/language/Kanji.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// What the round tells whoever shows it: a view animates what happened, a test records it.
// Every event does nothing by default, so a listener overrides only what it shows. The round
// never waits on a listener: what it waits on (a sideways step, a merge, a removal, a swap,
// the meter's locks, the picker's close) ends on its own timer, as long as the view shows it.
class RoundEvents {
  public:
    virtual ~RoundEvents() = default;

    // ---- blocks ----
    // A block entered the grid at its cell; `isFalling` for the player's new block.
    virtual void Spawned(const KanjiBlockPtr& /*block*/, bool /*isFalling*/) {}
    // A restored block, with its composite's count and power-up.
    virtual void Restored(const KanjiBlockPtr& /*block*/) {}
    // The block falls under the player's control again (a restored round).
    virtual void ControlTaken(const KanjiBlockPtr& /*block*/) {}
    // The block stops falling under the player's control (it landed or was let go).
    virtual void Landed(const KanjiBlockPtr& /*block*/) {}
    // Every block left at once (a restart).
    virtual void BlocksRemoved() {}
    // The falling block steps sideways to `to`; the step commits when it has moved there.
    virtual void SteppingSideways(const KanjiBlockPtr& /*block*/, GridPosition /*to*/) {}
    // Blocks changed cells in the model (a fall or settle step, a committed sideways step).
    virtual void Moved() {}
    // The fall interval in force changed (a spawn, the fast drop, the tutorial's pace).
    virtual void FallIntervalChanged(float /*interval*/) {}
    // The block's power-up look turns on or off.
    virtual void PoweredChanged(const KanjiBlockPtr& /*block*/, bool /*isPowered*/) {}
    // The falling block's meaning callout opens; every callout closes.
    virtual void CalloutOpened(const KanjiBlockPtr& /*block*/) {}
    virtual void CalloutsClosed(bool /*isImmediate*/) {}

    // ---- merges, clears, explosions ----
    // `absorbed` left the grid into `mother`, which now holds `kanji`; `meterIndex` is the
    // meter cell its composite fills (-1 none); the merge commits when the flip has ended.
    virtual void Merged(const KanjiBlockPtr& /*mother*/, const KanjiBlockList& /*absorbed*/,
                        const Kanji& /*kanji*/, bool /*wasPowered*/, int /*meterIndex*/) {}
    // The merge committed: the made block settles with its meaning shown.
    virtual void MergeCompleted(const KanjiBlockPtr& /*mother*/, const Kanji& /*kanji*/) {}
    // A word's region is about to clear: the blocks around it are blown away from it.
    virtual void ClearStarted(const KanjiBlockList& /*region*/) {}
    // A block of a cleared region left the grid; `isWordBlock` for the word's own blocks.
    virtual void Cleared(const KanjiBlockPtr& /*block*/, bool /*isWordBlock*/) {}
    // A block left the round by an explosion, a removal or a power-up firing; it vanishes.
    virtual void TakenOut(const KanjiBlockPtr& /*block*/, bool /*emphasis*/) {}
    // A block's power-up waits to fire.
    virtual void MarkedForRemoval(const KanjiBlockPtr& /*block*/) {}
    // A powered block picked for removal shakes: it fires instead.
    virtual void PickedPowered(const KanjiBlockPtr& /*block*/) {}
    // The blocks at `a` and `b` (either may be none) trade cells; the swap commits when they
    // have.
    virtual void Swapping(const KanjiBlockPtr& /*atA*/, const KanjiBlockPtr& /*atB*/,
                          GridPosition /*a*/, GridPosition /*b*/) {}
    // The grid shakes (a clear, a bomb).
    virtual void Shaken() {}

    // ---- score ----
    virtual void Points(int /*points*/, GridPosition /*cell*/) {}
    virtual void Combo(int /*comboCounter*/) {}

    // ---- limit meter ----
    // The meter's count or colours changed; `counted` are its composites in order, none for
    // one no longer on screen.
    virtual void MeterChanged(const LimitMeter& /*meter*/, const KanjiBlockList& /*counted*/) {}
    // The next cell to fill while a made tile flies to it.
    virtual void MeterRawHeight(int /*height*/) {}
    // Cells from `from` up to `limit` lock at once (a restored round).
    virtual void MeterLocked(int /*from*/, int /*limit*/) {}
    // They lock one lock step at a time; the break goes on after the last.
    virtual void MeterLocking(int /*from*/, int /*limit*/) {}
    // The meter empties (after a full break, a restart).
    virtual void MeterEmptied() {}
    // A break's banner ("AWESOME\nPOWER!", "SUPER\nBOMB!").
    virtual void BreakAnnounced(std::string_view /*text*/) {}

    // ---- queue and picker ----
    // The queue's head changed: the next three and how many at its head are power-ups.
    virtual void QueueChanged(const std::vector<Kanji>& /*next*/, int /*powerupsAtop*/) {}
    // A power-up was put at the queue's head: every power-up there is marked again.
    virtual void PowerupQueued(const std::vector<Kanji>& /*next*/, int /*powerupsAtop*/) {}
    // A restored round's preview, in the layout it was saved in.
    virtual void QueueRestored(const std::vector<Kanji>& /*next*/, int /*powerupsAtop*/,
                               bool /*isTriple*/) {}
    // The picker opens for `count` picks of `mode`, naming the power-up `literal`.
    virtual void PickerOpened(RoundState::GRID_CLICK_MODE /*mode*/, std::string_view /*literal*/,
                              int /*count*/) {}
    // The picks left of an open picker.
    virtual void PickCountChanged(RoundState::GRID_CLICK_MODE /*mode*/, int /*count*/) {}
    // Picks let go (the round has dropped them).
    virtual void PicksDropped(const std::vector<GridPosition>& /*cells*/) {}
    // The picker closes; the round goes on when it has closed.
    virtual void PickerClosed() {}

    // ---- the round ----
    // A new round: the views of the last one go back to how a round starts.
    virtual void RoundReset() {}
    virtual void GameOver() {}
    // A bomb was spent at `roundScore`: the next one is due later.
    virtual void BombSpent(int /*roundScore*/) {}

    // ---- Power-up events ----
    // A power-up fired: the explanation panel shows its literal and the text of its kind.
    virtual void PowerupExplained(const std::string& /*literal*/, const std::string& /*text*/) {}
    // The power-up kanji flies in over the grid and fades out over `time`.
    virtual void PowerupFlownIn(const Kanji& /*powerup*/, float /*time*/) {}
    // A sweep's wind-up starts at its source; the first group falls due after it.
    virtual void SweepStarted(const PowerupSweep& /*sweep*/) {}
    // A cell of the sweep was swept (the model already shows it).
    virtual void CellSwept(const PowerupSweep::Swept& /*swept*/, const PowerupSweep& /*sweep*/) {}
    // The preview shows the queue's next three from now on.
    virtual void PreviewTripled() {}
    // Hint markers: a landing cell marked, every marker taken off, the charges left shown.
    virtual void HintMarked(GridPosition /*cell*/) {}
    virtual void HintMarkersCleared() {}
    virtual void HintChargesShown(int /*charges*/) {}
};

}  // namespace zorvane
