/*
 * Keeps a list of pending power-ups and fires them one at a time. ActivatePowerup takes the front
 * entry; if it grants swaps or removals, the round stays in POWERUP_BLOCK_CHOOSE, where
 * PowerupBlockChoose spends the player's picks until the allowance is used up and the picker
 * closes. SettleAfterPowerup then hands back to SET_STATE_ORDER, from which further entries can
 * follow. The removal and scoring helpers here also serve the super bomb, and the last functions
 * deal with lucky kanji and bonus words.
 */
#include "engine/core/Ease.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/SpecialAttackController.h"
#include "src/grid/controller/WordBonusController.h"
#include "src/grid/controller/round/RoundMessages.h"
#include "src/grid/controller/round/RoundScore.h"
#include "src/grid/controller/round/RoundSounds.h"
#include "src/grid/model/SpecialAttackModel.h"

#include <algorithm>

namespace zorvane {

using State = BlockGridController::GAMEPLAY_STATE;
using Mode = RoundState::GRID_CLICK_MODE;

namespace {

using Cue = RoundSounds::Cue;

void Sound(const RoundServices& services, Cue cue) {
    if (services.sounds) {
        services.sounds->Play(cue, 0);
    }
}

}  // namespace

// ---- pending power-ups ----

void BlockGridController::AddToActivatedPoweredUpList(PowerupContainer powerupContainer) {
    // Entries without a live block are refused, so code that reads the list can use locationBlock
    // without a null test.
    const KanjiBlockPtr& block = powerupContainer.locationBlock;
    if (!block || !HasLiveObject(block)) {
        return;
    }
    auto& pending = round.powerupActions.poweredUpBlocksToActivate;
    // Compared by cell, not by block: the first power-up listed for a cell wins and later ones are
    // dropped.
    const bool listed = std::any_of(pending.begin(), pending.end(), [&](const auto& entry) {
        return entry.locationBlock->gridPosition == block->gridPosition;
    });
    if (listed) {
        return;
    }
    events->MarkedForRemoval(block);
    SpecialAttackController::For(*this);  // the catalogue, with the counters
    SpecialAttackModel::SetSpecialAttackCounterToSeen(powerupContainer.powerupKanji);
    pending.push_back(std::move(powerupContainer));
}

bool BlockGridController::ActivatedPoweredUpListContains(const KanjiBlockPtr& block) const {
    const auto& pending = round.powerupActions.poweredUpBlocksToActivate;
    return std::any_of(pending.begin(), pending.end(),
                       [&](const auto& entry) { return entry.locationBlock == block; });
}

// True for an empty grid as well, since all_of holds when there is nothing to test.
bool BlockGridController::AreAllBlocksPoweredUp() const {
    const KanjiBlockList all = blockGridModel->GetAllKanjiBlocks();
    return std::all_of(all.begin(), all.end(), [this](const KanjiBlockPtr& block) {
        return ActivatedPoweredUpListContains(block);
    });
}

// Fires the first pending power-up; a swap or removal it grants opens the picker.
void BlockGridController::ActivatePowerup() {
    auto& pending = round.powerupActions.poweredUpBlocksToActivate;
    if (pending.empty()) {
        round.gameplayState = State::SET_STATE_ORDER;
        return;
    }
    // Copied out first, because the erase destroys the front element.
    const PowerupContainer container = pending.front();
    pending.erase(pending.begin());
    // Fired or dropped, it is spent: a word through its block clears it like any other.
    if (HasLiveObject(container.locationBlock)) {
        SetPowered(container.locationBlock, false);
    }
    // A power-up that does not go off ends this turn only; the other entries stay on the list.
    if (!SpecialAttackController::For(*this).ActivateSpecialAttack(container)) {
        round.gameplayState = State::SET_STATE_ORDER;
        return;
    }
    if (services.messages) {
        services.messages->Display(JapaneseLexigram(container.powerupKanji), true);
    }
    // Must be set before OpenPicks, which sends it along with the picker events.
    round.powerupActions.pickLiteral = container.powerupKanji.Literal();
    round.gameplayState = OpenPicks() ? State::POWERUP_BLOCK_CHOOSE : State::SETTLE_AFTER_POWERUP;
}

// Returns whether the player has something to choose, which decides between the choosing state and
// settling.
bool BlockGridController::OpenPicks() {
    const PowerupActions& powerupActions = round.powerupActions;
    if (!powerupActions.setSwap && !powerupActions.setManualDestroy) {
        return false;
    }
    if (powerupActions.setSwap) {
        events->PickerOpened(Mode::OCCUPIED_AND_ONE_ABOVE, powerupActions.pickLiteral,
                             powerupActions.numSwaps);
    }
    if (powerupActions.setManualDestroy) {
        events->PickerOpened(Mode::ONLY_OCCUPIED, powerupActions.pickLiteral,
                             powerupActions.numKanjiToDestroy);
    }
    return true;
}

void BlockGridController::SettleAfterPowerup() {
    ReleaseBlock();
    // The state is left alone until SettleStep reports true, so settling can take several calls.
    if (SettleStep(true)) {
        round.gameplayState = State::SET_STATE_ORDER;
    }
}

// ---- the picker's choices ----

void BlockGridController::PowerupBlockChoose() {
    PowerupActions& powerupActions = round.powerupActions;
    std::vector<GridPosition>& selected = round.selectedGridPositions;
    // While the picker is closing nothing more is spent, and ClosePicker is not started a second
    // time.
    if (round.waits.pickerClose) {
        return;
    }
    if (powerupActions.setManualDestroy) {
        // Blocks already on the pending list cannot be picked, so if they are all that is left the
        // choice could never finish. It ends here with the unused removals set to 0.
        if (powerupActions.numKanjiToDestroy < 1 || blockGridModel->IsEmpty() ||
            AreAllBlocksPoweredUp()) {
            powerupActions.numKanjiToDestroy = 0;
            OnManualDestroyComplete();
        } else {
            ManuallyRemove(selected);
        }
        return;
    }
    if (!powerupActions.setSwap) {
        return;
    }
    // Picks made while a swap is still under way are thrown away, so they cannot start the next
    // one.
    if (round.waits.swap) {
        selected.clear();
        return;
    }
    if (powerupActions.numSwaps < 1 || blockGridModel->IsEmpty()) {
        powerupActions.numSwaps = 0;
        OnAllSwapsComplete();
        return;
    }
    if (selected.size() < 2) {
        return;
    }
    // The first two picks make the swap and the rest are let go: with four picks, the last two are
    // reported as dropped and resize keeps the first two.
    events->PicksDropped({selected.begin() + 2, selected.end()});
    selected.resize(2);
    // Two empty cells have nothing to exchange, so the picks are dropped and numSwaps stays as it
    // was.
    const bool bothEmpty = !blockGridModel->GetBlock(selected[0].x, selected[0].y) &&
                           !blockGridModel->GetBlock(selected[1].x, selected[1].y);
    if (bothEmpty) {
        DeselectAll();
    } else {
        Swap(selected[0], selected[1]);
    }
}

void BlockGridController::OnManualDestroyComplete() {
    ClosePicker(false);
}

void BlockGridController::OnAllSwapsComplete() {
    ClosePicker(true);
}

// Closed once; the round goes on when the picker has closed.
void BlockGridController::ClosePicker(bool endsSwaps) {
    round.waits.pickerClose =
        RoundWaits::PickerClose{RoundTimer::Now({RoundWaits::pickerCloseTime}), endsSwaps};
    events->PickerClosed();
}

// The conditional yields the flag itself, not a copy, so the assignment clears setSwap or
// setManualDestroy and leaves the other one alone.
void BlockGridController::OnPickerClosed(bool endsSwaps) {
    (endsSwaps ? round.powerupActions.setSwap : round.powerupActions.setManualDestroy) = false;
    round.gameplayState = State::SETTLE_AFTER_POWERUP;
}

void BlockGridController::ManuallyRemove(const std::vector<GridPosition>& gridPositions) {
    PowerupActions& powerupActions = round.powerupActions;
    for (const GridPosition cell : gridPositions) {
        if (powerupActions.numKanjiToDestroy < 1) {
            break;
        }
        const KanjiBlockPtr block = blockGridModel->GetBlock(cell.x, cell.y);
        // Empty cells and blocks already pending cost the player nothing.
        if (!block || !HasLiveObject(block) || ActivatedPoweredUpListContains(block)) {
            continue;
        }
        Sound(services, Cue::BLOCK_REMOVAL);
        // A powered block is not taken out here. It joins the pending list to fire later, yet
        // still uses up one removal and scores like the others.
        if (block->isPoweredUp) {
            AddToActivatedPoweredUpList({block, block->kanji});
            events->PickedPowered(block);
        } else {
            TakeOutBlock(block, false);
            // Its fade starts in the next frame.
            round.waits.removals.push_back(
                {RoundTimer::AfterFrame(engine::Time::frameCount, {RoundWaits::vanishTime}),
                 block});
        }
        // At a combo of 1, a block of two components pays 25 + 100 - 25 = 100; at a combo of 3 it
        // pays 75 + 100 - 25 = 150.
        ScorePoints(25 * round.comboCounter + 50 * block->GetComponentCount() - 25, cell);
        --powerupActions.numKanjiToDestroy;
        events->PickCountChanged(Mode::ONLY_OCCUPIED, powerupActions.numKanjiToDestroy);
    }
    // PowerupBlockChoose passes round.selectedGridPositions itself, so clearing it has to wait
    // until the loop is over.
    DeselectAll();
}

void BlockGridController::Swap(GridPosition a, GridPosition b) {
    Sound(services, Cue::POWERUP);
    // A block in the model without a live object is treated as an empty cell.
    const auto present = [this](GridPosition cell) {
        const KanjiBlockPtr block = blockGridModel->GetBlock(cell.x, cell.y);
        return block && HasLiveObject(block) ? block : nullptr;
    };
    const KanjiBlockPtr atA = present(a);
    const KanjiBlockPtr atB = present(b);
    DeselectAll();
    if (!atA && !atB) {
        return;
    }
    // The last field is the destination when one block moves alone: a block at a goes to b, and a
    // block at b goes to a. The model is not touched until CommitSwap.
    round.waits.swap =
        RoundWaits::Swap{RoundTimer::Now({RoundWaits::swapTime}), a, b, atA && atB, atA ? b : a};
    events->Swapping(atA, atB, a, b);
}

void BlockGridController::CommitSwap(const RoundWaits::Swap& swap) {
    blockGridModel->SwapBlocks(swap.a, swap.b);
    // An exchange of two blocks pays 100 at both cells; a single move pays 100 where the block
    // landed.
    if (swap.bothMoved) {
        ScorePoints(100, swap.a);
        ScorePoints(100, swap.b);
    } else {
        ScorePoints(100, swap.movedTo);
    }
    OnSwapComplete();
}

void BlockGridController::OnSwapComplete() {
    // At 0 the next PowerupBlockChoose closes the picker.
    --round.powerupActions.numSwaps;
    events->PickCountChanged(Mode::OCCUPIED_AND_ONE_ABOVE, round.powerupActions.numSwaps);
}

void BlockGridController::DeselectAll() {
    // Sent before the clear, since the event carries the list.
    events->PicksDropped(round.selectedGridPositions);
    round.selectedGridPositions.clear();
}

// ---- removing and scoring ----

void BlockGridController::ScorePoints(int points, GridPosition cell) {
    if (services.score) {
        services.score->AddPoints(points);
    }
    events->Points(points, cell);
}

void BlockGridController::TakeOutBlock(const KanjiBlockPtr& block, bool emphasis) {
    // The erase doubles as a guard: a second call for the same block finds nothing and sends no
    // second event. The model is left to the caller, as ExplodeAround shows by calling RemoveBlock
    // itself.
    if (!blocks.erase(block)) {
        return;
    }
    if (controlledBlock == block) {
        controlledBlock = nullptr;
    }
    RemoveFromMergedBlockTracker(block);
    block->isPoweredUp = false;
    events->TakenOut(block, emphasis);
}

// ---- the super bomb ----

void BlockGridController::ConsumeBombEffect() {
    Sound(services, Cue::LINE_CLEAR);
    if (services.sounds) {
        services.sounds->Speak("SUPER BOMB", "ja");
    }
    events->BreakAnnounced("SUPER\nBOMB!");
    ShakeGrid();
    // The list is fetched once, so removals during the loop do not shift it. Every second entry is
    // a centre: seven blocks give indices 0, 2, 4 and 6, including blocks an earlier blast has
    // already taken out.
    const KanjiBlockList all = blockGridModel->GetAllKanjiBlocks();
    Sound(services, Cue::LINE_CLEAR);
    for (size_t i = 0; i < all.size(); i += 2) {
        ExplodeAround(all[i]);
    }
    round.shouldLaunchBomb = false;
}

void BlockGridController::ExplodeAround(const KanjiBlockPtr& centre) {
    // Power-ups are listed before anything is removed. The search repeats for each centre, and
    // AddToActivatedPoweredUpList turns away cells it already holds.
    for (const PowerupContainer& found :
         SpecialAttackController::For(*this).FindPowerupInGrid(true)) {
        AddToActivatedPoweredUpList(found);
    }
    for (const KanjiBlockPtr& block : blockGridModel->GetRegion({centre}, 2)) {
        // Powered blocks survive the blast, as do those whose object is already gone, so
        // overlapping blasts do not pay twice for one block.
        if (!HasLiveObject(block) || block->isPoweredUp) {
            continue;
        }
        blockGridModel->RemoveBlock(block);
        ScorePoints(block->GetComponentCount() * 100, block->gridPosition);
        TakeOutBlock(block, block == centre);
    }
}

// ---- lucky kanji ----

void BlockGridController::AddWordmakingKanjiToQueue() {
    // Without a lucky kanji the queue stays as it is, but the display is refreshed all the same.
    if (const std::optional<Kanji> lucky = blockGridModel->FindKanjiThatWillMakeWordInTops()) {
        kanjiQueue->InsertIntoBeginningOfQueue(lucky->Index(), false);
    }
    UpdateNextDisplay();
}

// ---- bonus words ----

BlockGridModel::Preferred BlockGridController::BonusWords() const {
    const WordBonusController* bonus = WordBonusController::current.Get();
    if (!bonus) {
        return {};
    }
    // Clamped at both ends: five words with a limit of 2 give the first two, three words with a
    // limit of 5 give all three, and a negative limit gives none.
    const size_t used = std::min(bonus->bonusWords.size(),
                                 static_cast<size_t>(std::max(0, bonus->numConcurrentBonusWords)));
    return {bonus->bonusWords.begin(), bonus->bonusWords.begin() + static_cast<long>(used)};
}

bool BlockGridController::AreBonusWordsThroughControlledBlock() const {
    return controlledBlock && blockGridModel->AreWordsInGrid(BonusWords(), controlledBlock);
}

}  // namespace zorvane
