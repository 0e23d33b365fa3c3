/*
 * Keeps the screen in step with the round through a map from each model block to its on-screen
 * object. Spawned and Restored add entries through Show, while Vanish and BlocksRemoved take them
 * out. Events for a single block look it up and do nothing if it has no object; events for the
 * whole grid walk the map and skip references that have gone empty. The meter, preview and picker
 * are optional in the same way, so their calls are guarded.
 */
#include "src/grid/view/RoundPresenter.h"

#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "src/grid/controller/round/GridGeometry.h"
#include "src/grid/view/BlockPointsView.h"
#include "src/grid/view/BombView.h"
#include "src/grid/view/ComboView.h"
#include "src/grid/view/GridInputManager.h"
#include "src/grid/view/KanjiBlockController.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/grid/view/LimitMeterView.h"
#include "src/grid/view/NextDisplayController.h"
#include "src/shell/ColorManager.h"

#include <string>

namespace zorvane {

KanjiBlockController* RoundPresenter::ObjectOf(const KanjiBlockPtr& block) const {
    const auto found = blocks.find(block);
    // Null means either that the block has no entry or that its object no longer exists; callers
    // treat both alike.
    return found == blocks.end() ? nullptr : found->second.Get();
}

KanjiBlockController* RoundPresenter::Show(const KanjiBlockPtr& block) {
    if (!blockParent) {
        return nullptr;
    }
    KanjiBlockController& object = KanjiBlockController::Create(*blockParent, block);
    // FallIntervalChanged reaches just the blocks already in the map, so a new one has to be given
    // the stored interval here.
    object.SetFallInterval(fallInterval);
    blocks[block] = object;
    return &object;
}

void RoundPresenter::Spawned(const KanjiBlockPtr& block, bool isFalling) {
    KanjiBlockController* object = Show(block);
    if (!object) {
        return;
    }
    if (block->isPoweredUp) {
        object->SetPowered(true);
    }
    if (isFalling) {
        object->SetMovingView(true);
    }
}

void RoundPresenter::Restored(const KanjiBlockPtr& block) {
    KanjiBlockController* object = Show(block);
    if (!object) {
        return;
    }
    // A merge colours a block through its animation, which a restored block does not go through,
    // so the colour for its component count is set directly. A block of one component keeps the
    // look it was created with.
    if (block->GetComponentCount() > 1) {
        object->View().SetColor(ColorManager::GetGramColor(block->GetComponentCount()));
    }
    if (block->isPoweredUp) {
        object->SetPowered(true);
    }
}

void RoundPresenter::ControlTaken(const KanjiBlockPtr& block) {
    if (KanjiBlockController* object = ObjectOf(block)) {
        object->SetMovingView(true);
    }
}

void RoundPresenter::Landed(const KanjiBlockPtr& block) {
    if (KanjiBlockController* object = ObjectOf(block)) {
        object->SetMovingView(false);
    }
}

void RoundPresenter::BlocksRemoved() {
    // Emptied first, so that no later event can find an object that is about to be destroyed.
    blocks.clear();
    if (!blockParent) {
        return;
    }
    engine::Node& parent = *blockParent;
    // Goes through the parent's children and not the map, so it also takes blocks still flying out
    // after Vanish and the explosions PowerupPresenter placed here. The rising index relies on
    // Destroy leaving the child list unchanged during the loop; if children left at once, every
    // second one would be skipped.
    for (size_t i = 0; i < parent.childCount(); ++i) {
        engine::Destroy(parent.GetChild(i));
    }
}

void RoundPresenter::SteppingSideways(const KanjiBlockPtr& block, GridPosition to) {
    if (KanjiBlockController* object = ObjectOf(block)) {
        object->View().AnimateLateralMovement(GridGeometry::ToWorld(to));
    }
}

void RoundPresenter::Moved() {
    // Each object is given its block's current cell, whether or not that block moved, so the model
    // must have finished its move before this is called.
    for (const auto& [block, object] : blocks) {
        if (object) {
            object->SetPosition(block->gridPosition);
        }
    }
}

void RoundPresenter::FallIntervalChanged(float interval) {
    // Kept for the blocks that Show creates later.
    fallInterval = interval;
    for (const auto& [block, object] : blocks) {
        if (object) {
            object->SetFallInterval(interval);
        }
    }
}

void RoundPresenter::PoweredChanged(const KanjiBlockPtr& block, bool isPowered) {
    if (KanjiBlockController* object = ObjectOf(block)) {
        object->SetPowered(isPowered);
    }
}

void RoundPresenter::CalloutOpened(const KanjiBlockPtr& block) {
    if (KanjiBlockController* object = ObjectOf(block)) {
        object->View().OpenCallout();
    }
}

void RoundPresenter::CalloutsClosed(bool isImmediate) {
    // Which callout is open is not recorded, so the request goes to every block.
    for (const auto& [block, object] : blocks) {
        if (object) {
            object->View().CloseCallout(isImmediate);
        }
    }
}

// The absorbed blocks fly into the mother, which flashes into the made kanji; a plain made
// block's copy flies on to its meter cell.
void RoundPresenter::Merged(const KanjiBlockPtr& mother, const KanjiBlockList& absorbed,
                            const Kanji& kanji, bool wasPowered, int meterIndex) {
    for (const KanjiBlockPtr& block : absorbed) {
        // The target is the mother's cell and not the block's own. This comes before the mother is
        // looked up, so the absorbed blocks leave the screen even if she has no object.
        Vanish(block, mother->gridPosition, false, true);
    }
    KanjiBlockController* object = ObjectOf(mother);
    if (!object) {
        return;
    }
    KanjiBlockController::Readings lines =
        KanjiBlockController::ReadingLines(kanji, kanji.GetFirstMeaning(false, true));
    // The colour comes from the mother's component count at the moment of the call, so it matches
    // the made kanji only if the model has already merged the blocks.
    object->View().AnimateColorAndText(
        ColorManager::GetGramColor(mother->GetComponentCount()), kanji, std::move(lines.kana),
        std::move(lines.romaji), {}, false, wasPowered, RoundWaits::mergeEmphasisTime, meterIndex);
}

void RoundPresenter::MergeCompleted(const KanjiBlockPtr& mother, const Kanji& kanji) {
    if (KanjiBlockController* object = ObjectOf(mother)) {
        KanjiBlockView& view = object->View();
        // Text and colour are set before the callout is shown, so it does not appear with the old
        // meaning.
        view.SetCalloutTextDisplay(kanji.GetFirstMeaning(false, true));
        view.SetCalloutTextColor(kanji.IsStandalone());
        view.ShowSettledKanjiCallout();
    }
}

// Every block on screen is blown away from the region's blocks.
void RoundPresenter::ClearStarted(const KanjiBlockList& region) {
    // Gathered in full before any block is blown out, because each one needs the whole list.
    // Region blocks without an object are left out.
    std::vector<engine::Ref<engine::Node>> regionNodes;
    for (const KanjiBlockPtr& block : region) {
        if (KanjiBlockController* object = ObjectOf(block)) {
            regionNodes.emplace_back(object->node());
        }
    }
    // Includes the region's own blocks. No entry is removed here, so Cleared can still find each
    // block and animate its removal.
    for (const auto& [block, object] : blocks) {
        if (object) {
            object->View().BlowOut(regionNodes);
        }
    }
}

void RoundPresenter::Cleared(const KanjiBlockPtr& block, bool isWordBlock) {
    // Removal in place: the target is the block's own cell, and the third argument marks it as
    // part of a word. TakenOut differs in passing false there.
    Vanish(block, block->gridPosition, true, isWordBlock);
}

void RoundPresenter::TakenOut(const KanjiBlockPtr& block, bool emphasis) {
    Vanish(block, block->gridPosition, false, emphasis);
}

void RoundPresenter::Vanish(const KanjiBlockPtr& block, GridPosition to, bool isWord,
                            bool emphasis) {
    const auto found = blocks.find(block);
    // The object's address is taken before the erase, which destroys the map's reference and makes
    // the iterator invalid.
    KanjiBlockController* object = found == blocks.end() ? nullptr : found->second.Get();
    if (found != blocks.end()) {
        // Erased before the animation starts, so that events such as Moved or FallIntervalChanged
        // no longer touch a block on its way out. A second call for the same block finds nothing
        // and does nothing.
        blocks.erase(found);
    }
    if (object) {
        object->AnimateMovement(GridGeometry::ToWorld(to), isWord, emphasis);
    }
}

void RoundPresenter::MarkedForRemoval(const KanjiBlockPtr& block) {
    if (KanjiBlockController* object = ObjectOf(block)) {
        object->View().SetRedOverlay();
    }
}

void RoundPresenter::PickedPowered(const KanjiBlockPtr& block) {
    if (KanjiBlockController* object = ObjectOf(block)) {
        engine::Node& node = object->View().node();
        // The strength follows the current scale: at 0.8 it is 1.0. These are the values
        // PowerupPresenter::WindUp uses for the first shake of a source that is not a direction
        // one.
        engine::TweenShakeScale(node, 0.125f, 1.25f * node.localScale.x, 10, 90, false);
    }
}

// Each block slides to the other's cell.
void RoundPresenter::Swapping(const KanjiBlockPtr& atA, const KanjiBlockPtr& atB, GridPosition a,
                              GridPosition b) {
    // Only the nodes move; the blocks' grid positions are neither read nor changed. If one side
    // has no object, the other still slides alone.
    const auto move = [this](const KanjiBlockPtr& block, GridPosition to) {
        if (KanjiBlockController* object = ObjectOf(block)) {
            engine::TweenLocalMove(object->node(), GridGeometry::ToWorld(to), RoundWaits::swapTime)
                .SetEase(engine::Ease::InOutCubic);
        }
    };
    move(atA, b);
    move(atB, a);
}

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
    // The index a counts cells from 0 while the height counts from 1, hence the a + 1. With a
    // minimum of 4 and a height of 6, cells 4 and 5 take the colours of counted[0] and counted[1],
    // and cells from 6 up are emptied.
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
    // A static call, so unlike the other meter events it needs no meter view to be present.
    LimitMeterView::SetRawHeight(height);
}

void RoundPresenter::MeterLocked(int from, int limit) {
    if (limitMeterView) {
        limitMeterView->SetLocksManually(from, limit);
    }
}

void RoundPresenter::MeterLocking(int from, int limit) {
    if (limitMeterView) {
        limitMeterView->SetLocks(from, limit, true);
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
        // Marks slots from the front: a count of 2 marks slots 0 and 1.
        for (int i = 0; i < powerupsAtop; ++i) {
            nextDisplayController->SetPowerup(i, true);
        }
    }
}

void RoundPresenter::QueueRestored(const std::vector<Kanji>& next, int powerupsAtop,
                                   bool isTriple) {
    // This sets the kanji but switches no power-up mark on, so the marks are added below.
    QueueChanged(next, powerupsAtop);
    if (!nextDisplayController) {
        return;
    }
    NextDisplayController& preview = *nextDisplayController;
    // A saved count larger than the preview is cut to its number of slots, so the loop stays
    // within them.
    const int marked = std::min<int>(powerupsAtop, NextDisplayController::SLOTS);
    for (int slot = 0; slot < marked; ++slot) {
        preview.SetPowerup(slot, true);
    }
    // The preview is transformed only if its mode differs from the restored one, so a matching
    // mode does not play the change again.
    if (isTriple != preview.IsInTripleMode()) {
        if (isTriple) {
            preview.TransformFromSingleToTriple();
        } else {
            preview.TransformFromTripleToSingle();
        }
    }
}

void RoundPresenter::PickerOpened(RoundState::GRID_CLICK_MODE mode, std::string_view literal,
                                  int count) {
    if (gridInputManager) {
        gridInputManager->Open(mode, std::string(literal), count);
    }
}

void RoundPresenter::PickCountChanged(RoundState::GRID_CLICK_MODE mode, int count) {
    if (!gridInputManager) {
        return;
    }
    // This mode belongs to the swap counter; any other mode is taken to be the destroy counter's.
    if (mode == RoundState::GRID_CLICK_MODE::OCCUPIED_AND_ONE_ABOVE) {
        gridInputManager->UpdateSwapCounter(count);
    } else {
        gridInputManager->UpdateDestroyCounter(count);
    }
}

void RoundPresenter::PicksDropped(const std::vector<GridPosition>& cells) {
    if (gridInputManager) {
        for (const GridPosition cell : cells) {
            gridInputManager->Deselect(cell);
        }
    }
}

void RoundPresenter::PickerClosed() {
    if (gridInputManager) {
        gridInputManager->Close();
    }
}

// The picker closes continuing nothing, the preview goes back to one slot (the meter scales
// with it) and the meter empties.
void RoundPresenter::RoundReset() {
    if (gridInputManager) {
        gridInputManager->Reset();
    }
    if (nextDisplayController) {
        // The preview's mode stands for the meter's as well, since PreviewTripled changes the two
        // together; the meter is not asked for its own.
        if (nextDisplayController->IsInTripleMode()) {
            nextDisplayController->TransformFromTripleToSingle();
            if (limitMeterView) {
                limitMeterView->TransformFromTripleToSingle();
            }
        }
        nextDisplayController->TurnOffPowerups(0);
    }
    if (limitMeterView) {
        // Routines are stopped before the height is reset, so that one still running cannot alter
        // the cells afterwards.
        limitMeterView->StopAllRoutines();
        limitMeterView->ResetHeight();
    }
}

void RoundPresenter::BombSpent(int roundScore) {
    // The next threshold counts from the score at which the bomb was spent, not from the previous
    // threshold: a score of 5000 with an increase of 2000 would give 7000. The field is static, so
    // the value outlives any one view.
    BombView::scoreForNextBomb = roundScore + BombView::scoreIncreaseForNextBomb;
}

}  // namespace zorvane
