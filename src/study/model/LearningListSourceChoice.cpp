/*
 * Translates between the learning list's stored source and the controls that choose it.
 * CurrentControls reads the state, the three input methods turn typed text into accepted numbers,
 * and ClickLesson changes the source. Nothing is kept here: the state lives in LearningList.
 */
#include "src/study/model/LearningListSourceChoice.h"

#include "src/grid/model/LearningList.h"
#include "src/language/Format.h"
#include "src/language/KanjiControl.h"

#include <algorithm>

namespace zorvane {

namespace {

// The value is an argument, so its getter runs even when the source isn't chosen; the result is
// then dropped.
std::optional<int> WhenChosen(bool chosen, int value) {
    return chosen ? std::optional(value) : std::nullopt;
}

}  // namespace

LearningListSourceChoice::Controls LearningListSourceChoice::CurrentControls() {
    Controls controls;
    controls.favorites = LearningList::AreFavoritesSelected();
    for (int i = 0; i < 5; ++i) {
        // Slot 0 asks for level 5 and slot 4 for level 1.
        controls.jlpt[static_cast<size_t>(i)] = LearningList::ContainsJLPT(5 - i);
    }
    controls.rtkLesson =
        WhenChosen(LearningList::IsRTKSelected(), LearningList::GetCurrentRTKLesson());
    controls.frequency = WhenChosen(LearningList::IsFreqSelected(), LearningList::GetCurrentFreq());
    controls.grade = WhenChosen(LearningList::IsGradeSelected(), LearningList::GetCurrentGrade());
    return controls;
}

int LearningListSourceChoice::RTKLessonFromInput(std::string_view text) {
    return std::clamp(Format::ParseInt(text).value_or(KanjiControl::minRTKLesson),
                      KanjiControl::minRTKLesson, KanjiControl::maxRTKLesson);
}

int LearningListSourceChoice::FreqIndexFromInput(std::string_view text) {
    // The default serves both as the answer for text that is no number and as the lower limit;
    // there is no upper one. With the default 5, "3" gives 5 and "700" gives 700.
    return std::max(Format::ParseInt(text).value_or(LearningList::defaultFrequency),
                    LearningList::defaultFrequency);
}

int LearningListSourceChoice::GradeIndexFromInput(std::string_view text) {
    return std::max(Format::ParseInt(text).value_or(LearningList::defaultGrade),
                    LearningList::defaultGrade);
}

std::string LearningListSourceChoice::LessonLabel(const LessonInfo& lesson) {
    std::string label = lesson.lessonName + ": ";
    for (const Kanji& kanji : lesson.GetLessonKanji()) {
        label += kanji.Literal() + " ";
    }
    return label;
}

bool LearningListSourceChoice::ClickLesson(int textbookNum, int lessonNum) {
    LearningList::SetFavoritesList(false);
    LearningList::SetRTKLesson(0);
    LearningList::SetFreqIndex(0);
    LearningList::SetGradeIndex(0);
    LearningList::ToggleTextbook(textbookNum, lessonNum);
    // Read after the flip, so clicking a chosen lesson returns false.
    return LearningList::ContainsTextbook(textbookNum, lessonNum);
}

}  // namespace zorvane
