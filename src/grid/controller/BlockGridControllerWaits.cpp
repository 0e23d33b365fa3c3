#include "engine/core/Time.h"
#include "src/grid/controller/BlockGridController.h"

#include <utility>

namespace zorvane {

namespace {

// Takes out the wait if its timer has ended.
template <typename Wait>
std::optional<Wait> TakeEnded(std::optional<Wait>& wait) {
    if (!wait || !wait->timer.HasEnded()) {
        return std::nullopt;
    }
    return std::exchange(wait, std::nullopt);
}

template <typename Wait>
std::optional<Wait> TakeEnded(std::vector<Wait>& waits) {
    for (auto it = waits.begin(); it != waits.end(); ++it) {
        if (it->timer.HasEnded()) {
            Wait ended = std::move(*it);
            waits.erase(it);
            return ended;
        }
    }
    return std::nullopt;
}

}  // namespace

// After the frame's tweens, as the views' animations count it. Every timer counts first, then
// the ended ones commit: a wait a commit starts counts from the next frame, like a tween a
// tween's completion starts.
void BlockGridController::LateUpdate() {
    RoundWaits& waits = round.waits;
    const float step = engine::Time::deltaTime;
    const int frame = engine::Time::frameCount;
    const auto advance = [step, frame](auto& wait) { wait.timer.Advance(step, frame); };
    if (waits.sideways) {
        advance(*waits.sideways);
    }
    if (waits.merge) {
        advance(*waits.merge);
    }
    if (waits.swap) {
        advance(*waits.swap);
    }
    if (waits.pickerClose) {
        advance(*waits.pickerClose);
    }
    for (RoundWaits::Removal& removal : waits.removals) {
        advance(removal);
    }
    for (RoundWaits::Locks& locks : waits.locks) {
        advance(locks);
    }
    if (const auto step = TakeEnded(waits.sideways)) {
        CommitSidewaysStep(*step);
    }
    if (const auto merge = TakeEnded(waits.merge)) {
        CompleteMerge(merge->kanji, merge->mother, merge->wereAnyPoweredUp, merge->hasDiffComp);
    }
    while (const auto removal = TakeEnded(waits.removals)) {
        const GridPosition cell = removal->block->gridPosition;
        if (blockGridModel->GetBlock(cell.x, cell.y) == removal->block) {
            blockGridModel->RemoveBlock(removal->block);
        }
    }
    if (const auto swap = TakeEnded(waits.swap)) {
        CommitSwap(*swap);
    }
    while (const auto locks = TakeEnded(waits.locks)) {
        OnMeterLocked(locks->kind);
    }
    if (const auto close = TakeEnded(waits.pickerClose)) {
        OnPickerClosed(close->endsSwaps);
    }
}

}  // namespace zorvane
