/*
 * Keeps the source controls of the learning list in step with the stored source. A tap goes to
 * LearningList, which changes the source, and Init then reads every control back from
 * LearningListSourceChoice, so the view holds no copy of its own. The switches for favorites and
 * numbered sources pass through Apply, a JLPT level goes to a static call, and a typed number
 * takes SetNumber, which stores it before applying it.
 */
#include "src/study/JLPTTextbookView.h"

#include "engine/core/Scene.h"
#include "src/grid/model/LearningList.h"
#include "src/study/TextbookToggleController.h"
#include "src/study/model/LearningListSourceChoice.h"

#include <string>

namespace zorvane {

using namespace engine;

namespace {

// The toggle and its number: on with the number shown, or off with the input empty and locked.
void Show(Toggle& toggle, InputField& input, const std::optional<int>& number) {
    // Whether there is a number decides the state, not its value: a stored 0 still shows the
    // toggle on with "0". The writes go without notice, so a refresh does not count as a tap and
    // switch the source again.
    toggle.SetIsOnWithoutNotify(number.has_value());
    input.SetTextWithoutNotify(number ? std::to_string(*number) : "");
    input.SetInteractable(number.has_value());
}

}  // namespace

void JLPTTextbookView::Init() {
    const LearningListSourceChoice::Controls controls = LearningListSourceChoice::CurrentControls();
    FavoritesToggle->SetIsOnWithoutNotify(controls.favorites);
    // The index pairs each toggle with its flag, so controls.jlpt has to run from N5 to N1 as the
    // toggles do.
    for (size_t i = 0; i < JLPTToggles.size(); ++i) {
        JLPTToggles[i]->SetIsOnWithoutNotify(controls.jlpt[i]);
    }
    Show(*RTKToggle, *RTKLessonInputField, controls.rtkLesson);
    Show(*FreqToggle, *FreqInputField, controls.frequency);
    Show(*GradeToggle, *GradeInputField, controls.grade);
    for (TextbookToggleController* lesson :
         node().GetComponentsInChildren<TextbookToggleController>(true)) {
        lesson->ShowStoredChoice();
    }
}

void JLPTTextbookView::OnEnable() {
    Init();
}

LearningList* JLPTTextbookView::List() const {
    return node().scene().FindObjectOfType<LearningList>();
}

// Without a list in the scene nothing changes, but Init still runs and puts the tapped control
// back to the stored state.
void JLPTTextbookView::Apply(void (LearningList::*change)()) {
    if (LearningList* list = List()) {
        (list->*change)();
    }
    Init();
}

void JLPTTextbookView::ToggleFavorites() {
    Apply(&LearningList::ToggleFavorites);
}

void JLPTTextbookView::ToggleJLPT(int position, bool isOn) {
    // Position 0 is N5 and position 4 is N1: 5 - 0 = 5 and 5 - 4 = 1. The call is static, so it
    // needs no list in the scene.
    LearningList::ToggleJLPT(5 - position, isOn);
    Init();
}

void JLPTTextbookView::ToggleRTK() {
    Apply(&LearningList::ToggleRTK);
}

void JLPTTextbookView::ToggleFrequency() {
    Apply(&LearningList::ToggleFrequency);
}

void JLPTTextbookView::ToggleGrade() {
    Apply(&LearningList::ToggleGrade);
}

void JLPTTextbookView::SetNumber(const Toggle& toggle, const InputField& input,
                                 int (*parse)(std::string_view), void (*store)(int),
                                 void (LearningList::*reapply)()) {
    // Text entered while the source is off is dropped, and Init puts back what the source holds.
    if (!toggle.isOn()) {
        Init();
        return;
    }
    // Stored first, because reapply takes no number and has to find it in the preferences.
    store(parse(input.text()));
    Apply(reapply);
}

void JLPTTextbookView::SetCurrentRTKLessonIndexFromInput() {
    SetNumber(*RTKToggle, *RTKLessonInputField, &LearningListSourceChoice::RTKLessonFromInput,
              &LearningList::SetRTKLesson, &LearningList::SetRTKLessonFromPreferences);
}

void JLPTTextbookView::SetCurrentFreqIndexFromInput() {
    SetNumber(*FreqToggle, *FreqInputField, &LearningListSourceChoice::FreqIndexFromInput,
              &LearningList::SetFreqIndex, &LearningList::SetFreqIndexFromPreferences);
}

void JLPTTextbookView::SetCurrentGradeIndexFromInput() {
    SetNumber(*GradeToggle, *GradeInputField, &LearningListSourceChoice::GradeIndexFromInput,
              &LearningList::SetGradeIndex, &LearningList::SetGradeIndexFromPreferences);
}

}  // namespace zorvane
