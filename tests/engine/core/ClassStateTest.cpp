#include "engine/core/ClassState.h"

#include <gtest/gtest.h>

namespace {

int counter = 0;
void ResetCounter() {
    counter = 0;
}
const bool registered = engine::ClassState::Register("ClassStateTest", &ResetCounter);

// Two cases that each rely on a fresh counter: in either order, in one process.
TEST(ClassStateTest, EveryCaseStartsFromTheRegisteredFreshValue) {
    EXPECT_TRUE(registered);
    EXPECT_EQ(counter, 0);
    counter = 5;
}

TEST(ClassStateTest, ResetAllRunsEveryRegisteredReset) {
    EXPECT_EQ(counter, 0);
    counter = 7;
    engine::ClassState::ResetAll();
    EXPECT_EQ(counter, 0);
    EXPECT_GE(engine::ClassState::Count(), 1);
}

}  // namespace
