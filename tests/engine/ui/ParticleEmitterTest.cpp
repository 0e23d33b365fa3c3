/*
 * Steps a ParticleEmitter by hand, without a scene, and checks when it emits, what its particles
 * start with and when it counts as finished. The fixture seeds the random generator and turns
 * steady emission off, so a test switches on the bursts or rate it needs. Run then advances the
 * time, and the tests read the live particles and the playing and alive states.
 */
#include "engine/core/Random.h"
#include "engine/ui/ParticleEmitter.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class Particles : public testing::Test {
  protected:
    void SetUp() override {
        // The same seed before each test makes the random draws repeat, so the checks on random
        // values do not vary from run to run.
        Random::InitState(7);
        emitter.settings.rateOverTime = 0;
        emitter.settings.startLifetime = {1, 1};
    }
    // Steps of 1/8 s add up exactly, so cycle ends fall on a step.
    void Run(float seconds, float step = 0.125f) {
        // The tolerance keeps rounding in t from adding a step. A span that is no multiple of the
        // step is rounded up: Run(0.2f) takes two steps and advances 0.25 s.
        for (float t = 0; t < seconds - 1e-4f; t += step) {
            emitter.Update(step, {});
        }
    }
    ParticleEmitter emitter;
};

TEST_F(Particles, BurstsAndRateEmitOnSchedule) {
    emitter.settings.bursts = {{0, 5}, {0.5f, 3}};
    emitter.settings.rateOverTime = 10;
    // Particles outlive the test, so the live count equals the number emitted so far.
    emitter.settings.startLifetime = {10, 10};
    emitter.settings.duration = 1;
    emitter.Play();
    Run(0.5f);
    // The rate gives 0.5 × 10 = 5. The burst set for 0.5 s is not in yet, as it falls on the very
    // end of this run.
    EXPECT_EQ(emitter.Particles().size(), 5u + 5u);
    Run(0.5f);
    EXPECT_EQ(emitter.Particles().size(), 5u + 3u + 10u);
    Run(0.125f);  // looping: the next cycle's burst at 0 comes again
    EXPECT_EQ(emitter.Particles().size(), 5u + 3u + 10u + 5u + 1u);
}

TEST_F(Particles, StartValuesStayInTheirRanges) {
    emitter.settings.startSize = {0.2f, 0.4f};
    emitter.settings.startSpeed = {1, 2};
    emitter.settings.startColor = {{1, 0, 0}, {0, 0, 1}};
    emitter.settings.maxParticles = 50;
    emitter.Emit(80, {3, 4});
    ASSERT_EQ(emitter.Particles().size(), 50u) << "capped at maxParticles";
    for (const Particle& p : emitter.Particles()) {
        EXPECT_GE(p.startSize, 0.2f);
        EXPECT_LE(p.startSize, 0.4f);
        EXPECT_GE(p.velocity.Length(), 1 - 1e-4f);
        EXPECT_LE(p.velocity.Length(), 2 + 1e-4f);
        // Red and blue add up to 1 because both channels are blended by the same factor.
        EXPECT_NEAR(p.startColor.r + p.startColor.b, 1, 1e-5f);
        EXPECT_EQ(p.position, Vector2(3, 4));
    }
}

TEST_F(Particles, AnEitherColourRangeGivesOnlyItsTwoColours) {
    emitter.settings.startColor = {{1, 0, 0}, {0, 0, 1}, true};
    emitter.Emit(40, {});
    int red = 0;
    for (const Particle& p : emitter.Particles()) {
        EXPECT_TRUE(p.startColor == Color(1, 0, 0) || p.startColor == Color(0, 0, 1));
        red += p.startColor.r == 1;
    }
    // An even pick gives about 20 red of 40; the wide bounds only rule out a strongly one-sided
    // choice.
    EXPECT_GT(red, 5);
    EXPECT_LT(red, 35);
}

TEST_F(Particles, StopEmittingLetsParticlesDieThenNotAlive) {
    emitter.settings.bursts = {{0, 4}};
    emitter.Play();
    Run(0.2f);
    emitter.Stop();
    EXPECT_TRUE(emitter.IsAlive()) << "particles still live after emission stops";
    EXPECT_FALSE(emitter.IsPlaying());
    Run(1.0f);
    EXPECT_TRUE(emitter.Particles().empty());
    EXPECT_FALSE(emitter.IsAlive());

    emitter.Play();
    Run(0.125f);
    emitter.Stop(true);
    EXPECT_FALSE(emitter.IsAlive()) << "stop and clear";
}

TEST_F(Particles, OneShotEndsAfterItsDuration) {
    emitter.settings.looping = false;
    emitter.settings.duration = 0.3f;
    emitter.settings.bursts = {{0, 2}};
    emitter.settings.startLifetime = {0.6f, 0.6f};
    emitter.Play();
    // Four steps make 0.5 s: past the 0.3 s duration, but short of the 0.6 s lifetime.
    Run(0.4f);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_TRUE(emitter.IsAlive());
    Run(0.2f);
    EXPECT_FALSE(emitter.IsAlive());
    ASSERT_TRUE(emitter.Particles().empty());
    // Colour fades and size follows the life of a particle.
    emitter.settings.endSizeFactor = 0;
    Particle p;
    // Half the life is over, so size 2 on its way to 0 is 1 and the alpha is down to one half.
    p.age = 0.25f;
    p.lifetime = 0.5f;
    p.startSize = 2;
    EXPECT_FLOAT_EQ(emitter.Size(p), 1);
    EXPECT_FLOAT_EQ(emitter.ColorOf(p).a, 0.5f);
}

}  // namespace
