/*
 * Sets learning list sources and checks what the source controls show, which numbers typed text
 * gives, and what a click on a lesson leaves selected. The fixture loads the learning list first,
 * because both the controls and the clicks work on its state.
 */
#include "src/study/model/LearningListSourceChoice.h"

#include "engine/store/Prefs.h"
#include "src/grid/model/LearningList.h"
#include "tests/src/grid/model/GridModelScene.h"

#include <gtest/gtest.h>

#include <array>

namespace zorvane {
namespace {

using Choice = LearningListSourceChoice;

class LearningListSourceChoiceTest : public GridModelTest {
  protected:
    LearningListSourceChoiceTest() { LearningList::LoadLearningList(); }
};

TEST_F(LearningListSourceChoiceTest, ControlsShowTheStoredSource) {
    LearningList::ToggleJLPT(5, true);
    LearningList::ToggleJLPT(3, true);
    const Choice::Controls jlpt = Choice::CurrentControls();
    // The slots run from level 5 down to level 1, so levels 5 and 3 fill slots 0 and 2.
    EXPECT_EQ(jlpt.jlpt, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_FALSE(jlpt.favorites);
    EXPECT_FALSE(jlpt.rtkLesson || jlpt.frequency || jlpt.grade);

    LearningList::SetGradeIndex(Choice::GradeIndexFromInput("2"));
    EXPECT_EQ(Choice::CurrentControls().grade, 2);
    EXPECT_FALSE(Choice::CurrentControls().rtkLesson);
}

TEST_F(LearningListSourceChoiceTest, InputsTakeTheirNumbersWithinTheirLimits) {
    struct Case {
        std::string_view text;
        int rtk, frequency, grade;
    };
    // Text that is no number, or one below the range, gives the lower limit: 1, 5 and 1. Only the
    // lesson meets its upper limit here, where 99 and 800 both become 56.
    const Case cases[] = {
        {"12", 12, 12, 12},    {" 7 ", 7, 7, 7}, {"0", 1, 5, 1}, {"99", 56, 99, 99},
        {"800", 56, 800, 800}, {"abc", 1, 5, 1}, {"", 1, 5, 1},  {"-3", 1, 5, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Choice::RTKLessonFromInput(c.text), c.rtk) << c.text;
        EXPECT_EQ(Choice::FreqIndexFromInput(c.text), c.frequency) << c.text;
        EXPECT_EQ(Choice::GradeIndexFromInput(c.text), c.grade) << c.text;
    }
}

TEST_F(LearningListSourceChoiceTest, ALessonClickLeavesOnlyTheTextbooks) {
    EXPECT_EQ(Choice::LessonLabel(LessonInfo{2, "Lesson 2", {"日", "月"}}), "Lesson 2: 日 月 ");

    // JLPT 5 and the favorites are both on before the click, so the checks after it show that it
    // turns off each of them.
    LearningList::ToggleJLPT(5, true);
    engine::Prefs::SetInt("AreFavoritesBeingLearned", 1);  // as an older store could leave it
    // The result tells whether the lesson is selected after the click, so a second click on it
    // returns false.
    EXPECT_TRUE(Choice::ClickLesson(0, 2));
    EXPECT_TRUE(LearningList::ContainsTextbook(0, 2));
    EXPECT_FALSE(LearningList::ContainsJLPT(5));
    const Choice::Controls chosen = Choice::CurrentControls();
    EXPECT_FALSE(chosen.favorites);
    EXPECT_EQ(chosen.jlpt, (std::array<bool, 5>{}));
    EXPECT_FALSE(chosen.rtkLesson || chosen.frequency || chosen.grade);
    EXPECT_FALSE(Choice::ClickLesson(0, 2));  // again: the line goes
    EXPECT_FALSE(LearningList::ContainsTextbook(0, 2));
}

}  // namespace
}  // namespace zorvane
