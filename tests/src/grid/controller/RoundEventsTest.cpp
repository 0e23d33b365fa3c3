#include "tests/src/grid/controller/RecordingRoundEvents.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include "engine/core/Time.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using namespace zvtest;
using testing::ElementsAre;
using testing::SizeIs;
using zorvane::KanjiBlockPtr;

// The same round with the scene's views and with no view, only a recording of what the round
// told: the rules commit without waiting on a view, so both end alike.
class RoundWithoutViewTest : public RoundFixture, public testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        RoundFixture::SetUp();
        if (!GetParam()) {
            auto events = std::make_unique<RecordingRoundEvents>();
            recorded = events.get();
            Round().SetEvents(std::move(events));
        }
    }
    KanjiBlockPtr Place(std::string_view literal, zorvane::GridPosition cell, int count = 1) {
        KanjiBlockPtr block = Round().SpawnKanjiBlock(Index(literal), cell);
        block->ManuallySetComponentCount(count);
        return block;
    }
    RecordingRoundEvents* recorded = nullptr;
};

TEST_P(RoundWithoutViewTest, AMergeThenAWordClearScoreAndSettleAlike) {
    SetQueue({"亻", "木", "日", "月", "林", "森"});
    Play();
    DropInto(0);
    WaitForSpawn(2);
    DropInto(1);
    const int landed = engine::Time::frameCount;
    WaitForSpawn(2);
    // The merge holds the round while its block flashes, shown or not.
    EXPECT_EQ(engine::Time::frameCount - landed, 189);
    EXPECT_EQ(Score(), 316);
    EXPECT_EQ(Round().Model().GetBlock(0, 0)->kanji.Literal(), "休");
    EXPECT_EQ(Round().Meter().limitMeterHeight, 1);
    DropInto(1);
    WaitForSpawn(1);
    EXPECT_EQ(Score(), 1524);
    EXPECT_EQ(Round().Model().GetBlock(0, 0), nullptr) << Round().Model().ToString();
    if (recorded) {
        EXPECT_THAT(recorded->Starting("merged"), ElementsAre("merged 休 at (0,0) +木 meter 1"));
        EXPECT_THAT(recorded->Starting("cleared"),
                    ElementsAre("cleared 休 word", "cleared 日 word"));
        EXPECT_THAT(recorded->Starting("combo"), ElementsAre("combo 2", "combo 4"));
        EXPECT_THAT(recorded->Starting("points"), SizeIs(3));
    }
}

// A merge on a meter at fourteen breaks it whole: the locks, the banner, five blocks blown
// away, then the meter starts again.
TEST_P(RoundWithoutViewTest, AMergeOnAMeterAtFourteenBreaksItWhole) {
    SetQueue({"木", "日", "月", "山", "川", "田"});
    Play();
    for (int i = 0; i < 14; ++i) {
        Round().Meter().orderedListOfCompositeBlocks.push_back(Place("鳥", {i / 8 * 4, i % 8}, 2));
    }
    Round().SetLimitMeterHeight(nullptr);
    ASSERT_EQ(Round().Meter().limitMeterHeight, 14);
    Place("亻", {2, 0});
    DropInto(2);
    ASSERT_TRUE(WaitFor([] { return Round().Meter().limitMeterHeight == 0; }, 10))
        << Round().Meter().limitMeterHeight;
    ASSERT_TRUE(WaitFor([] {
        return Round().State() == State::CONTROLLED_FALL &&
               Round().ControlledBlock()->kanji.Literal() == "日";
    }));
    EXPECT_EQ(Round().Meter().diamondCount, 1);
    // Five of the meter's composites and the made 休 went; the break's power-up 炎 landed.
    EXPECT_EQ(Round().Model().ToString(),
              "・・日・・\n・・・・・\n鳥・・・・\n鳥・・・・\n鳥・・・鳥\n鳥・・・鳥\n鳥・・・鳥\n"
              "鳥・炎・鳥\n");
    if (recorded) {
        EXPECT_THAT(recorded->Starting("locking"), ElementsAre("locking 0-15"));
        EXPECT_THAT(recorded->Starting("break"), ElementsAre("break AWESOME\nPOWER!"));
        EXPECT_THAT(recorded->Starting("taken out"),
                    ElementsAre("taken out 鳥", "taken out 鳥", "taken out 休", "taken out 鳥",
                                "taken out 鳥"));
        EXPECT_THAT(recorded->Starting("meter emptied"), SizeIs(1));
    }
}

INSTANTIATE_TEST_SUITE_P(Views, RoundWithoutViewTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithViews" : "WithNoView";
                         });

}  // namespace
