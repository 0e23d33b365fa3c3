/*
 * Checks the lesson computed for a kanji index in two ways: at chosen boundaries, and for every
 * index listed in the built-in lesson table that LanguageModelScene loads.
 */
#include "src/language/RememberingTheKanjiUtility.h"

#include "src/language/KanjiControl.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

TEST(RememberingTheKanjiUtilityTest, LessonBoundaries) {
    // The pairs sit on both sides of lesson edges: 15 is the last index of lesson 1 and 16 the
    // first of lesson 2. Anything outside 1 to 2200, negative numbers included, gives 0.
    const std::pair<int, int> cases[] = {{1, 1},    {15, 1},   {16, 2},    {320, 13},  {321, 14},
                                         {514, 18}, {515, 19}, {2181, 55}, {2182, 56}, {2200, 56},
                                         {0, 0},    {2201, 0}, {-5, 0},    {-180, 0}};
    for (const auto& [index, lesson] : cases) {
        EXPECT_EQ(RememberingTheKanjiUtility::GetRTKLesson(index), lesson) << index;
    }
}

// The built-in lesson table and the lesson of each index agree everywhere.
TEST(RememberingTheKanjiUtilityTest, AgreesWithTheBuiltInLessonTable) {
    LanguageModelScene model;
    ASSERT_EQ(KanjiControl::rtkLessonToKanji.Count(), 56u);
    int covered = 0;
    for (const auto& [lesson, indices] : KanjiControl::rtkLessonToKanji) {
        for (int index : indices) {
            EXPECT_EQ(RememberingTheKanjiUtility::GetRTKLesson(index), lesson) << index;
            ++covered;
        }
    }
    // The loop checks only what the table contains, so the total is compared too; a table that
    // lost indices would otherwise pass.
    EXPECT_EQ(covered, KanjiControl::MAX_KANJI_INDEX);
}

}  // namespace
}  // namespace zorvane
