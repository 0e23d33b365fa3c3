#pragma once

#include "src/grid/model/KanjiBlock.h"

namespace zorvane {

// The limit meter: it counts the composite blocks made since the last limit break, above the
// minimum that break left, and breaks at 5, 10 and 15. A lower or middle break marks itself at
// once; a full break holds the round until its payout. Every field is saved with the round,
// `isSettingLocks` too, so a round restored before a break's payout finishes that break
// instead of losing or paying it again.
class LimitMeter {
  public:
    enum class LimitMeterType { CURRENT_COUNT = 0, CUMULATIVE = 1, STAGED_COUNT = 2 };
    enum class Break { NONE, LOWER, MIDDLE, FULL };
    static constexpr int firstLimit = 5;
    static constexpr int secondLimit = 10;
    static constexpr int MAX_COMPOSITE_BLOCKS = 15;
    static constexpr int numExplodesLimitBreak = 5;
    static constexpr int firstLimitUnlockRequirement = 0;
    static constexpr int secondLimitUnlockRequirement = 0;

    static bool IsFirstLimitRequirementMet();
    static bool IsSecondLimitRequirementMet();
    static int LimitOf(Break kind);

    // The composites counted now, in the order they were made.
    KanjiBlockList Counted() const;
    // Counts again; the meter cell (1..15) of the block, or -1 when it is not counted.
    int GetLimitMeterIndex(const KanjiBlockPtr& block);
    int Recount();
    // A merge made `mother`: a composite counted at the last break counts again as a new one,
    // a powered one never counts.
    void AddComposite(const KanjiBlockPtr& mother, bool isPowered);
    // A block leaves the grid (no recount: the caller counts when it is done).
    void Forget(const KanjiBlockPtr& block);
    // The break due at the current height, if any (none while a full break locks).
    Break Due() const;
    // A break starts: a lower or middle one is marked at once; a full one counts a diamond.
    void Start(Break kind);
    // The break started and not paid out yet (its cells lock or its minigame is open), if any.
    Break Unpaid() const;
    // A lower or middle break's payout leaves its limit as the minimum; after the minigame the
    // composites standing now start the count again.
    void Mark(Break kind, const KanjiBlockList& standing, bool afterMinigame);
    // After a full break: empty, the composites standing now counted as broken.
    void Empty(const KanjiBlockList& standing);

    KanjiBlockList orderedListOfCompositeBlocks;
    KanjiBlockList compositeBlocksAtLastLimitBreak;
    int limitMinimum = 0;
    int limitMeterHeight = 0;
    bool hasHitLowerLimit = false;
    bool hasHitMiddleLimit = false;
    bool isSettingLocks = false;
    // The unpaid break's minigame paid its pre-bonus: reopened after a restore, it pays none.
    bool hasPaidPreBonus = false;
    int diamondCount = 0;
    LimitMeterType limitMeterType = LimitMeterType::STAGED_COUNT;
    bool useSoftLimitBreak = true;
};

}  // namespace zorvane
