/*
 * Checks an explosion that stays idle until it is activated and removes its own node once no
 * particle is left alive. Each test places one under the fixture's node and looks for it there by
 * name.
 */
#include "src/grid/view/FreeFloatingExplosion.h"
#include "tests/src/grid/view/FeedbackScene.h"

#include <gtest/gtest.h>

namespace {

using zorvane::FreeFloatingExplosion;

class FreeFloatingExplosionTest : public zvtest::FeedbackScene {
  protected:
    FreeFloatingExplosion& Place() {
        return engine::Instantiate(zorvane::FreeFloatingExplosionTemplate, *feedback);
    }
    bool Gone() const { return Children("FreeFloatingExplosion").empty(); }
};

TEST_F(FreeFloatingExplosionTest, ItWaitsForActivationThenRemovesItselfOnceBurntOut) {
    FreeFloatingExplosion& explosion = Place();
    runner.WaitSeconds(2);
    EXPECT_FALSE(Gone()) << "never before it is activated";
    explosion.ActivateExplosion();
    runner.Run(1);
    EXPECT_FALSE(Gone());
    for (const auto& particles : explosion.particleObjects) {
        EXPECT_TRUE(particles->node().activeSelf());
        EXPECT_GT(particles->particleCount(), 0u) << particles->node().name;
    }
    runner.WaitSeconds(1.2);
    EXPECT_TRUE(Gone()) << "every particle has died";
}

TEST_F(FreeFloatingExplosionTest, ParticlesDeadByTheNextFrameEndItThenAndMissingSystemsDoNotCount) {
    FreeFloatingExplosion& explosion = Place();
    engine::Destroy(explosion.particleObjects[0]->node());
    // The frame lets the destruction take effect, so the list holds an empty reference when the
    // explosion is activated. That entry must not keep the explosion waiting.
    runner.Run(1);
    ASSERT_FALSE(explosion.particleObjects[0]);
    explosion.ActivateExplosion();
    explosion.particleObjects[1]->Stop(true);
    runner.Run(1);
    EXPECT_TRUE(Gone());
}

}  // namespace
