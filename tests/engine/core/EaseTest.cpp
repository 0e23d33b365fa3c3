/*
 * Pins the easing curves to known values at a quarter and at half, requires exact results at both
 * ends, and checks that the bounce curve stays between 0 and 1.
 */
#include "engine/core/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EaseTest, EndpointsAreExactAndMidpointsFollowTheCurve) {
    struct Case {
        Ease ease;
        float quarter;
        float half;
    };
    // The values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
    // OutBounce there is 7.5625 * 0.0625 = 0.47265625.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f},
        {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},
        {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::InCubic, 0.015625f, 0.125f},
        {Ease::OutCubic, 0.578125f, 0.875f},
        {Ease::InOutCubic, 0.0625f, 0.5f},
        {Ease::InQuart, 0.00390625f, 0.0625f},
        {Ease::OutQuart, 0.68359375f, 0.9375f},
        {Ease::InOutQuart, 0.03125f, 0.5f},
        {Ease::InBounce, 0.02734375f, 0.234375f},
        {Ease::OutBounce, 0.47265625f, 0.765625f},
        {Ease::InOutBounce, 0.1171875f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(EaseValue(c.ease, 0), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1), 1.0f);
        // Input outside 0 to 1 is clamped, so a tween that overshoots its duration still lands
        // exactly on the end value.
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5f);
    }
}

TEST(EaseTest, BounceStaysWithinRangeAndTouchesGroundBetweenBounces) {
    for (int i = 0; i <= 100; ++i) {
        const float v = EaseValue(Ease::OutBounce, i / 100.0f);
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    // The ground is the value 1. The first arc reaches it at 1 / 2.75, as 7.5625 / (2.75 * 2.75)
    // is 1, and the second at 2 / 2.75.
    EXPECT_NEAR(EaseValue(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5f);
    EXPECT_NEAR(EaseValue(Ease::OutBounce, 2 / 2.75f), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
