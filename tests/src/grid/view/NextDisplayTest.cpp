/*
 * Checks the display of the next three kanji: the literals in its slots, its change between a
 * single and a triple layout, and the flashing of powerup slots. The display is made from its
 * template in a headless scene. The tests start a change with a call, let game time run, and then
 * read the places, scales and colours that the animations have reached. The layouts leave the
 * literals alone, and a change may be started before the previous one is over.
 */
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Node.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "src/grid/view/NextDisplayController.h"
#include "src/language/Kanji.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zorvane;
using engine::Node;

// Only the index and the literal matter to these tests, so the other fields are left empty or 0.
Kanji Made(int index, const char* literal) {
    return Kanji(index, {std::to_string(index), literal}, {}, {}, 0, "", "", "", 0, 0, 0, 0, "");
}

class NextDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        runner.Build([&](engine::Scene& scene) {
            display = engine::Instantiate(NextDisplayTemplate, scene.CreateNode("Holder"));
        });
        runner.Wait();
    }

    NextDisplayController& Display() { return *display; }
    Node& Slot(size_t i) { return *display->nextDisplayTransform[i]; }
    std::string Literals() {
        std::string all;
        for (const auto& text : display->nextDisplayText) {
            // The bar after each slot keeps slots apart, so an empty one would still show in the
            // result.
            all += text->text + "|";
        }
        return all;
    }
    // In the single layout the second and third slots lie at height 0 and are flattened to a
    // vertical scale of 0, which hides them. The display itself is at full scale.
    void ExpectSingle() {
        EXPECT_FLOAT_EQ(display->node().localScale.x, 1);
        EXPECT_FLOAT_EQ(display->node().localPosition.y, 14.5f);
        for (size_t i = 1; i < 3; ++i) {
            EXPECT_FLOAT_EQ(Slot(i).localPosition.y, 0) << i;
            EXPECT_FLOAT_EQ(Slot(i).localScale.y, 0) << i;
        }
        EXPECT_TRUE(display->IsInSingleMode());
    }

    engine::HeadlessRunner runner{engine::RunnerOptions{.step = 1.0 / 120, .seed = 5}};
    engine::Ref<NextDisplayController> display;
};

TEST_F(NextDisplayTest, HoldsThreeLiteralsAndKeepsASlotWhoseKanjiIsMissing) {
    Display().SetNextDisplays({Made(1, "一"), Made(2, "二"), Made(3, "三")});
    EXPECT_EQ(Literals(), "一|二|三|");
    // The second kanji is a default one and the third is not given at all. Both slots keep their
    // old literals.
    Display().SetNextDisplays({Made(4, "四"), Kanji()});
    EXPECT_EQ(Literals(), "四|二|三|");
}

TEST_F(NextDisplayTest, TheTripleLayoutStandsTheSlotsInAColumnWithoutRefilling) {
    Display().SetNextDisplays({Made(1, "一"), Made(2, "二"), Made(3, "三")});
    const std::string before = Literals();
    ExpectSingle();
    Display().TransformFromSingleToTriple();
    // Triple mode is reported as soon as the change is asked for, but single mode is judged by the
    // scale and so needs a few frames to turn false.
    EXPECT_TRUE(Display().IsInTripleMode());
    runner.Wait(2);
    EXPECT_FALSE(Display().IsInSingleMode());
    EXPECT_TRUE(Display().particleTransitionEffect->isPlaying());
    runner.WaitSeconds(0.8);
    EXPECT_FLOAT_EQ(Display().node().localScale.x, 0.88f);
    EXPECT_FLOAT_EQ(Display().node().localPosition.y, 14.462f);
    // The slots stand 0.98 apart: the second at -0.98, the third at 2 * -0.98 = -1.96.
    EXPECT_FLOAT_EQ(Slot(1).localPosition.y, -0.98f);
    EXPECT_FLOAT_EQ(Slot(2).localPosition.y, -1.96f);
    EXPECT_FLOAT_EQ(Slot(1).localScale.y, 1);
    EXPECT_FLOAT_EQ(Slot(2).localScale.y, 1);
    EXPECT_FALSE(Display().particleTransitionEffect->isPlaying());
    EXPECT_EQ(Literals(), before);
}

// A change back started at any moment of the change to triple, even while the older change's
// second stage is still to come, ends in the single layout.
TEST_F(NextDisplayTest, ABackChangeAtAnyMomentEndsSingleWithNoMixedSlots) {
    // The rounds share one display, so each starts from the layout the last one left. At 0.0 both
    // changes are asked for within the same frame.
    for (const double after : {0.0, 0.05, 0.2, 0.3, 0.9}) {
        Display().TransformFromSingleToTriple();
        runner.WaitSeconds(after);
        Display().TransformFromTripleToSingle();
        EXPECT_FALSE(Display().IsInTripleMode());
        // One second is longer than the change back, which takes between 0.7 and 0.8 s, so
        // anything left over from the older change would show.
        runner.WaitSeconds(1);
        SCOPED_TRACE(after);
        ExpectSingle();
    }
}

TEST_F(NextDisplayTest, SingleModeIsReportedOnlyOnceTheScaleIsBack) {
    Display().TransformFromSingleToTriple();
    runner.WaitSeconds(1);
    Display().TransformFromTripleToSingle();
    runner.WaitSeconds(0.7);
    EXPECT_FALSE(Display().IsInSingleMode());
    runner.WaitSeconds(0.1);
    EXPECT_TRUE(Display().IsInSingleMode());
}

TEST_F(NextDisplayTest, PowerupSlotsFlashUntilTurnedOffAndGetTheirColourBack) {
    // Taken before any flashing, because the animation changes the colour of this same sprite.
    const engine::Color rest = Display().anims[0]->node().GetComponent<engine::Sprite>()->color;
    Display().SetPowerup(0, true);
    Display().SetPowerup(2, true);
    Display().SetPowerup(3, true);  // beyond the slots: nothing
    Display().SetPowerup(-1, true);
    runner.WaitSeconds(0.3);
    for (const size_t i : {0u, 2u}) {
        EXPECT_TRUE(Display().anims[i]->IsPlaying()) << i;
        EXPECT_TRUE(Display().sparkles[i]->node().activeSelf()) << i;
        EXPECT_NE(Display().anims[i]->node().GetComponent<engine::Sprite>()->color, rest) << i;
    }
    EXPECT_FALSE(Display().anims[1]->IsPlaying());

    // Index 0 covers every slot, including the second, which was never flashing and must come
    // through unchanged.
    Display().TurnOffPowerups(0);
    runner.Wait();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(Display().anims[i]->IsPlaying()) << i;
        EXPECT_FALSE(Display().sparkles[i]->node().activeSelf()) << i;
        EXPECT_EQ(Display().anims[i]->node().GetComponent<engine::Sprite>()->color, rest) << i;
    }
}

TEST_F(NextDisplayTest, TurningOffFromAnIndexLeavesTheSlotsBeforeIt) {
    for (int i = 0; i < 3; ++i) {
        Display().SetPowerup(i, true);
    }
    // The index itself is included: 2 stops the third slot only.
    Display().TurnOffPowerups(2);
    EXPECT_TRUE(Display().anims[0]->IsPlaying());
    EXPECT_TRUE(Display().anims[1]->IsPlaying());
    EXPECT_FALSE(Display().anims[2]->IsPlaying());
}

}  // namespace
