/*
 * Tracks the composite blocks gained since the last limit break and tells which break is due.
 * AddComposite and Forget maintain the lists, Recount turns them into a height, and Due compares
 * that height with the limits. Start marks a break as begun, Unpaid finds it until it is settled,
 * and Mark or Empty settles it with a new minimum.
 */
#include "src/grid/controller/round/LimitMeter.h"

#include "src/grid/model/KanjiQueue.h"

#include <algorithm>

namespace zorvane {

namespace {

bool Contains(const KanjiBlockList& list, const KanjiBlockPtr& block) {
    return std::find(list.begin(), list.end(), block) != list.end();
}

}  // namespace

bool LimitMeter::IsFirstLimitRequirementMet() {
    return KanjiQueue::maxIndex >= firstLimitUnlockRequirement;
}

bool LimitMeter::IsSecondLimitRequirementMet() {
    return KanjiQueue::maxIndex >= secondLimitUnlockRequirement;
}

int LimitMeter::LimitOf(Break kind) {
    switch (kind) {
        case Break::LOWER:
            return firstLimit;
        case Break::MIDDLE:
            return secondLimit;
        default:
            return MAX_COMPOSITE_BLOCKS;
    }
}

// Blocks that stood at the last break are left out, since the minimum already stands for them.
KanjiBlockList LimitMeter::Counted() const {
    KanjiBlockList counted;
    for (const KanjiBlockPtr& block : orderedListOfCompositeBlocks) {
        if (!Contains(compositeBlocksAtLastLimitBreak, block)) {
            counted.push_back(block);
        }
    }
    return counted;
}

int LimitMeter::Recount() {
    limitMeterHeight = limitMinimum + static_cast<int>(Counted().size());
    return limitMeterHeight;
}

// Gives the block's one-based place on the meter: with a minimum of 0 the second counted block has
// a = 1 and returns 2. Blocks not counted or beyond the maximum give -1. The stored height is
// refreshed as well.
int LimitMeter::GetLimitMeterIndex(const KanjiBlockPtr& block) {
    const KanjiBlockList counted = Counted();
    limitMeterHeight = limitMinimum + static_cast<int>(counted.size());
    for (int a = limitMinimum; a < MAX_COMPOSITE_BLOCKS && a < limitMeterHeight; ++a) {
        if (counted[static_cast<size_t>(a - limitMinimum)] == block) {
            return a + 1;
        }
    }
    return -1;
}

void LimitMeter::AddComposite(const KanjiBlockPtr& mother, bool isPowered) {
    // A block from before the last break that is composed again loses its old place and counts as
    // new, at the end of the order, unless it is powered.
    if (std::erase(compositeBlocksAtLastLimitBreak, mother) > 0) {
        std::erase(orderedListOfCompositeBlocks, mother);
    }
    if (!isPowered && !Contains(orderedListOfCompositeBlocks, mother)) {
        orderedListOfCompositeBlocks.push_back(mother);
    }
}

void LimitMeter::Forget(const KanjiBlockPtr& block) {
    std::erase(orderedListOfCompositeBlocks, block);
    std::erase(compositeBlocksAtLastLimitBreak, block);
}

// Reads the stored height, so Recount has to follow a change of the lists.
LimitMeter::Break LimitMeter::Due() const {
    if (isSettingLocks) {
        return Break::NONE;
    }
    if (limitMeterHeight >= MAX_COMPOSITE_BLOCKS) {
        return Break::FULL;
    }
    if (limitMeterHeight == secondLimit && !hasHitMiddleLimit && IsSecondLimitRequirementMet()) {
        return Break::MIDDLE;
    }
    if (limitMeterHeight == firstLimit && !hasHitLowerLimit && IsFirstLimitRequirementMet()) {
        return Break::LOWER;
    }
    return Break::NONE;
}

// Pass a real break only: NONE would be marked as MIDDLE.
void LimitMeter::Start(Break kind) {
    if (kind == Break::FULL) {
        ++diamondCount;
        isSettingLocks = true;
    } else {
        // A pass that reaches the word check again while the cells lock does not start it twice.
        (kind == Break::LOWER ? hasHitLowerLimit : hasHitMiddleLimit) = true;
    }
}

// A lower or middle break is marked as it starts and leaves its limit as the minimum only
// when paid out.
LimitMeter::Break LimitMeter::Unpaid() const {
    if (isSettingLocks) {
        return Break::FULL;
    }
    if (hasHitMiddleLimit && limitMinimum < secondLimit) {
        return Break::MIDDLE;
    }
    if (hasHitLowerLimit && limitMinimum < firstLimit) {
        return Break::LOWER;
    }
    return Break::NONE;
}

void LimitMeter::Mark(Break kind, const KanjiBlockList& standing, bool afterMinigame) {
    limitMinimum = LimitOf(kind);
    hasPaidPreBonus = false;
    // These blocks stop counting, so the meter resumes exactly at the limit just reached.
    compositeBlocksAtLastLimitBreak = standing;
    if (afterMinigame) {
        orderedListOfCompositeBlocks = standing;
    }
}

void LimitMeter::Empty(const KanjiBlockList& standing) {
    limitMeterHeight = limitMinimum = 0;
    hasHitLowerLimit = hasHitMiddleLimit = false;
    // With the standing blocks in both lists none of them counts, and the meter starts from 0
    // although they remain.
    compositeBlocksAtLastLimitBreak = orderedListOfCompositeBlocks = standing;
    isSettingLocks = hasPaidPreBonus = false;
}

}  // namespace zorvane
