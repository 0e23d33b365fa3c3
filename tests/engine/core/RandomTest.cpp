/*
 * Checks that a seed fixes the number sequence, that integer ranges leave out their upper bound
 * and that floats stay within 0 and 1, both included.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draw(uint32_t seed, int count, int lo, int hi) {
    engine::Random::InitState(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(engine::Random::Range(lo, hi));
    }
    return values;
}

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    EXPECT_EQ(Draw(7, 100, 0, 10), Draw(7, 100, 0, 10));
    EXPECT_NE(Draw(7, 100, 0, 10), Draw(8, 100, 0, 10));
    std::vector<int> seen(5);
    for (int v : Draw(1, 5000, -2, 3)) {
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        // Adding 2 maps -2..2 onto indices 0..4; 5000 draws average 1000 for each.
        ++seen[v + 2];
    }
    for (int count : seen) {
        EXPECT_GT(count, 800);  // roughly uniform
    }
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(engine::Random::Range(4, 4), 4);
    EXPECT_EQ(engine::Random::Range(5, 1), 5);
    for (int i = 0; i < 1000; ++i) {
        const float f = engine::Random::Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
}

}  // namespace
