/*
 * Builds a textbook's header and fills it with one toggle per lesson. The template makes the
 * header with its collapse button and title; the caller then sets lessonToggleParent and
 * onLessonClicked, and Setup, which needs the parent, creates the toggles there and hands them to
 * the collapse button. A tap stores the lesson choice, then tells the owner.
 */
#include "src/study/TextbookContainerView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/shell/ShellLooks.h"
#include "src/study/TextbookToggleController.h"
#include "src/study/model/LearningListSourceChoice.h"

namespace zorvane {

using namespace engine;

void TextbookContainerView::Setup(const TextbookInfo* tbi, int textbookNum) {
    if (!tbi) {
        return;
    }
    textbookName->text = tbi->textbookName;
    for (const LessonInfo& lessonInfo : tbi->lessons) {
        TextbookToggleController& lesson = Instantiate(TextbookToggleTemplate, *lessonToggleParent);
        lesson.lessonText->text = LearningListSourceChoice::LessonLabel(lessonInfo);
        lesson.textbookNum = textbookNum;
        lesson.lessonNum = lessonInfo.index;
        // The player's taps only: the source view sets the toggles from code.
        lesson.lessonToggle->onValueChanged.Add(
            [this, textbookNum, lessonNum = lessonInfo.index](bool) {
                // Both numbers are the lambda's own copies, since lessonInfo is out of scope when
                // a tap comes.
                LearningListSourceChoice::ClickLesson(textbookNum, lessonNum);
                if (onLessonClicked) {
                    onLessonClicked();
                }
            });
        // The listener is already attached, so the toggle is set without notifying; otherwise
        // filling the block would itself count as a click.
        lesson.ShowStoredChoice();
        lesson.node().SetActive(false);
        headerCollapse->collapsableObjects.emplace_back(&lesson.node());
    }
    // Collapse only once every lesson is in collapsableObjects, so the state covers them all.
    headerCollapse->SetCollapseState(true);
}

const Template<TextbookContainerView> TextbookContainerViewTemplate =
    [](Node& parent) -> TextbookContainerView& {
    UiBuilder ui;
    const ShellLooks& looks = ShellLooks::Get();
    auto header = ui.Panel(parent, "TextbookHeader", looks.band).Size({880, 90});
    TextbookContainerView& view = header.Add<TextbookContainerView>();
    // The sign first: the collapse button takes the first text below it as its sign.
    ButtonStyle sign = looks.secondary;
    sign.size = {90, 80};
    auto button = ui.Button(header, "CollapseButton", UiText::Verbatim("+"), sign).At({-390, 0});
    view.headerCollapse = button.Add<CollapseButton>();
    button->onClick.Add([&view] { view.headerCollapse->Toggle(); });
    TextStyle title = looks.label;
    title.settings.shrinkToFit = 0.6f;
    title.settings.wrap = false;
    ui.Label(header, "TextbookName", UiText::Verbatim(""), title)
        .At({50, 0}, {760, 80})
        .Into(view.textbookName);
    return view;
};

namespace {
// Runs at static initialisation; the template stands above it in the same source, so it is
// constructed first.
const bool templateRegistered =
    TemplateRegistry::Register("textbook block", TextbookContainerViewTemplate);
}

}  // namespace zorvane
