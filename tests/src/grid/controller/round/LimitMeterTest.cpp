/*
 * Takes a limit meter by hand through its cycle: composites are added, the height grows, a break
 * falls due, Start claims it, and Mark or Empty settles it. The height is a minimum left by
 * earlier breaks plus the composites not yet broken, and the expected heights follow from that
 * sum. Blocks are told apart by pointer, so the tests keep the list that Make returns.
 */
#include "src/grid/controller/round/LimitMeter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zorvane::KanjiBlock;
using zorvane::KanjiBlockList;
using zorvane::KanjiBlockPtr;
using zorvane::LimitMeter;
using Break = LimitMeter::Break;

KanjiBlockPtr Composite() {
    return std::make_shared<KanjiBlock>(zorvane::Kanji("明"), 2);
}

// A meter with `count` composites made since the last break, counted.
KanjiBlockList Make(LimitMeter& meter, int count) {
    KanjiBlockList made;
    for (int i = 0; i < count; ++i) {
        made.push_back(Composite());
        meter.AddComposite(made.back(), false);
    }
    meter.Recount();
    return made;
}

TEST(LimitMeterValue, TheBreakDueAtEachHeight) {
    struct Case {
        int height;
        bool hitLower;
        bool hitMiddle;
        bool settingLocks;
        Break due;
    };
    // The lower break is due at exactly 5: a height of 6 with no flag set gives none. The full
    // break is also due above 15, as at 17, and does not need the lower two to have been hit, but
    // it is held back while locks are being set.
    const Case cases[] = {
        {0, false, false, false, Break::NONE},  {4, false, false, false, Break::NONE},
        {5, false, false, false, Break::LOWER}, {5, true, false, false, Break::NONE},
        {6, false, false, false, Break::NONE},  {10, true, false, false, Break::MIDDLE},
        {10, true, true, false, Break::NONE},   {14, true, true, false, Break::NONE},
        {15, false, false, false, Break::FULL}, {15, true, true, true, Break::NONE},
        {17, true, true, false, Break::FULL},
    };
    for (const Case& c : cases) {
        LimitMeter meter;
        // The height is set with no composites behind it, so Due has to judge the stored value; a
        // recount here would give 0.
        meter.limitMeterHeight = c.height;
        meter.hasHitLowerLimit = c.hitLower;
        meter.hasHitMiddleLimit = c.hitMiddle;
        meter.isSettingLocks = c.settingLocks;
        EXPECT_EQ(meter.Due(), c.due) << "height " << c.height;
    }
}

TEST(LimitMeterValue, CountingSkipsPoweredAndBrokenCompositesAndCountsAGrownOneAgain) {
    LimitMeter meter;
    const KanjiBlockList made = Make(meter, 3);
    EXPECT_EQ(meter.GetLimitMeterIndex(made[1]), 2);

    const KanjiBlockPtr powered = Composite();
    meter.AddComposite(powered, true);
    EXPECT_EQ(meter.GetLimitMeterIndex(powered), -1) << "a powered composite is not counted";
    meter.AddComposite(made[0], false);
    EXPECT_EQ(meter.Recount(), 3) << "a composite is listed once";

    // Mark takes the three composites out of the count and raises the minimum to 5, so the height
    // goes from 3 to 5 + 0. One composite counted again then stands at 5 + 1 = 6.
    meter.Mark(Break::LOWER, made, false);
    EXPECT_EQ(meter.Recount(), 5) << "the break's composites leave the count, its limit stays";
    EXPECT_EQ(meter.GetLimitMeterIndex(made[0]), -1);
    meter.AddComposite(made[2], false);
    EXPECT_EQ(meter.GetLimitMeterIndex(made[2]), 6) << "a broken composite that grows is new";

    meter.Forget(made[2]);
    EXPECT_EQ(meter.Recount(), 5);
}

// A merge on a meter at 4 makes the lower break; its payout leaves 5 as the minimum and the
// same height never breaks twice.
TEST(LimitMeterValue, AMergeOnAMeterAtFourBreaksTheLowerLimitOnce) {
    // Both ways of paying out must leave the meter in the same state.
    for (const bool afterMinigame : {false, true}) {
        LimitMeter meter;
        KanjiBlockList standing = Make(meter, 4);
        EXPECT_EQ(meter.Due(), Break::NONE);
        standing.push_back(Composite());
        meter.AddComposite(standing.back(), false);
        EXPECT_EQ(meter.GetLimitMeterIndex(standing.back()), 5);
        ASSERT_EQ(meter.Due(), Break::LOWER);

        meter.Start(Break::LOWER);
        EXPECT_TRUE(meter.hasHitLowerLimit);
        // The height is still 5 here, so it is the flag set by Start that keeps a second Due from
        // giving the break again.
        EXPECT_EQ(meter.Due(), Break::NONE) << "marked at once, before its payout";
        meter.Mark(Break::LOWER, standing, afterMinigame);
        EXPECT_EQ(meter.Recount(), 5);
        EXPECT_EQ(meter.Counted().size(), 0u);
        // The broken composites leave Counted but stay in this list, in the order they were added.
        EXPECT_EQ(meter.orderedListOfCompositeBlocks, standing);
        EXPECT_EQ(meter.Due(), Break::NONE);
    }
}

// A merge on a meter at 14 fills it: the full break counts a diamond, holds while it locks
// and empties the meter, the composites standing then counted as broken.
TEST(LimitMeterValue, AMergeOnAMeterAtFourteenBreaksTheFullMeter) {
    LimitMeter meter;
    // Sets by hand the state that follows a middle break: a minimum of 10 and four new composites
    // give 14.
    meter.hasHitLowerLimit = meter.hasHitMiddleLimit = true;
    meter.limitMinimum = 10;
    KanjiBlockList standing = Make(meter, 4);
    ASSERT_EQ(meter.limitMeterHeight, 14);
    EXPECT_EQ(meter.Due(), Break::NONE);
    standing.push_back(Composite());
    meter.AddComposite(standing.back(), false);
    EXPECT_EQ(meter.GetLimitMeterIndex(standing.back()), 15);
    ASSERT_EQ(meter.Due(), Break::FULL);

    meter.Start(Break::FULL);
    EXPECT_EQ(meter.diamondCount, 1);
    EXPECT_TRUE(meter.isSettingLocks);
    EXPECT_EQ(meter.Due(), Break::NONE) << "a full break holds until its payout";

    // Unlike Mark for the lower break, this drops the minimum to 0 as well, so the next composite
    // starts the meter again at 1.
    meter.Empty(standing);
    EXPECT_FALSE(meter.isSettingLocks);
    EXPECT_FALSE(meter.hasHitLowerLimit || meter.hasHitMiddleLimit);
    EXPECT_EQ(meter.Recount(), 0);
    EXPECT_EQ(meter.diamondCount, 1) << "the diamonds stay for the round";
    meter.AddComposite(Composite(), false);
    EXPECT_EQ(meter.Recount(), 1);
}

}  // namespace
