#pragma once

#include "src/grid/controller/round/LimitMeter.h"
#include "src/grid/controller/round/PowerupSweep.h"
#include "src/grid/model/GridPosition.h"
#include "src/grid/model/KanjiBlock.h"
#include "src/language/Kanji.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// What the round tells whoever shows it. The round has already committed each change when it
// tells it, so nothing here answers back: a view animates what happened, a test records it.
// Every event does nothing by default, so a listener overrides only what it shows.
class RoundEvents {
  public:
    virtual ~RoundEvents() = default;

    // ---- blocks ----
    // A block entered the grid at its cell; `isFalling` for the player's new block.
    virtual void Spawned(const KanjiBlockPtr& /*block*/, bool /*isFalling*/) {}
    // The block stops falling under the player's control (it landed or was let go).
    virtual void Landed(const KanjiBlockPtr& /*block*/) {}
    // The falling block starts its sideways step to `to` (committed when the step's time is up).
    virtual void SteppingSideways(const KanjiBlockPtr& /*block*/, GridPosition /*to*/) {}
    // Blocks changed cells in the model (a fall or settle step, a committed sideways step).
    virtual void Moved() {}
    // The block's power-up look turns on or off.
    virtual void PoweredChanged(const KanjiBlockPtr& /*block*/, bool /*isPowered*/) {}
    // The falling block's meaning callout opens; every callout closes.
    virtual void CalloutOpened(const KanjiBlockPtr& /*block*/) {}
    virtual void CalloutsClosed(bool /*isImmediate*/) {}

    // ---- merges, clears, explosions ----
    // `absorbed` left the grid into `mother`, which now holds `kanji`; `meterIndex` is the
    // meter cell its composite fills (-1 none); the merge commits after `mergeTime`.
    virtual void Merged(const KanjiBlockPtr& /*mother*/, const KanjiBlockList& /*absorbed*/,
                        const Kanji& /*kanji*/, bool /*wasPowered*/, int /*meterIndex*/) {}
    // The merge committed: the made block settles with its meaning shown.
    virtual void MergeCompleted(const KanjiBlockPtr& /*mother*/, const Kanji& /*kanji*/) {}
    // A word's region is about to clear: the blocks around it are blown away from it.
    virtual void ClearStarted(const KanjiBlockList& /*region*/) {}
    // A block of a cleared region left the grid; `isWordBlock` for the word's own blocks.
    virtual void Cleared(const KanjiBlockPtr& /*block*/, bool /*isWordBlock*/) {}
    // A block left the grid by an explosion, a removal or a power-up firing.
    virtual void TakenOut(const KanjiBlockPtr& /*block*/, bool /*emphasis*/) {}
    // A block is marked as the next to be taken out by a power-up.
    virtual void MarkedForRemoval(const KanjiBlockPtr& /*block*/) {}
    // The grid shakes (a clear, a bomb).
    virtual void Shaken() {}

    // ---- score ----
    virtual void Points(int /*points*/, GridPosition /*cell*/) {}
    virtual void Combo(int /*comboCounter*/) {}

    // ---- limit meter ----
    // The meter's count or colours changed; `counted` are its composites in order.
    virtual void MeterChanged(const LimitMeter& /*meter*/, const KanjiBlockList& /*counted*/) {}
    // The next cell to fill while a made tile flies to it.
    virtual void MeterRawHeight(int /*height*/) {}
    // Cells up to `limit` lock: at once (a restored round) or one lock step at a time.
    virtual void MeterLocked(int /*from*/, int /*limit*/, bool /*isAnimated*/) {}
    // The meter empties (after a full break, a restart).
    virtual void MeterEmptied() {}
    // A break's banner ("AWESOME\nPOWER!", "SUPER\nBOMB!").
    virtual void BreakAnnounced(std::string_view /*text*/) {}

    // ---- queue and picker ----
    // The queue's head changed: the next three and how many at its head are power-ups.
    virtual void QueueChanged(const std::vector<Kanji>& /*next*/, int /*powerupsAtop*/) {}
    virtual void PickerOpened() {}
    virtual void PickerClosed() {}

    // ---- the round ----
    // A new round: the views of the last one go back to how a round starts.
    virtual void RoundReset() {}
    virtual void GameOver() {}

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
