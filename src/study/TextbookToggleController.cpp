/*
 * Makes a lesson toggle and sets it from the stored learning list; the template fills the toggle
 * and label references, and whoever creates the toggle gives it its two numbers.
 */
#include "src/study/TextbookToggleController.h"

#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/model/LearningList.h"
#include "src/shell/ShellLooks.h"

namespace zorvane {

void TextbookToggleController::ShowStoredChoice() {
    // Needs textbookNum and lessonNum set first: with the defaults it would ask for lesson 0 of
    // textbook 0. Setting it silently keeps listeners from taking it for a tap.
    lessonToggle->SetIsOnWithoutNotify(LearningList::ContainsTextbook(textbookNum, lessonNum));
}

const engine::Template<TextbookToggleController> TextbookToggleTemplate =
    [](engine::Node& parent) -> TextbookToggleController& {
    engine::UiBuilder ui;
    engine::ToggleStyle style = ui.theme().toggle;
    style.size = {880, 90};
    style.label.settings.shrinkToFit = 0.6f;
    style.label.settings.wrap = false;
    auto toggle = ui.Toggle(parent, "LessonToggle", engine::UiText::Verbatim(""), style);
    TextbookToggleController& lesson = toggle.Add<TextbookToggleController>();
    lesson.lessonToggle = *toggle;
    lesson.lessonText = *toggle->node().GetComponentInChildren<engine::Text>(true);
    return lesson;
};

namespace {
const bool templateRegistered =
    engine::TemplateRegistry::Register("lesson toggle", TextbookToggleTemplate);
}

}  // namespace zorvane
