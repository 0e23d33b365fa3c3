/*
 * Builds an answer button and switches it between its unjudged and judged looks. SetDefault starts
 * a round by storing the lexigram, choosing the font and hiding the mark; SetResult later colours
 * the mark and shows it.
 */
#include "src/quiz/QuizletButtonView.h"

#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "src/shell/ShellLooks.h"

namespace zorvane {

using namespace engine;

namespace {
const Color CORRECT{0.18f, 0.70f, 0.32f, 0.75f};
const Color WRONG{0.85f, 0.22f, 0.22f, 0.75f};
}  // namespace

QuizletButtonView& QuizletButtonView::Build(UiBuilder& ui, Node& parent, std::string name,
                                            Vector2 size) {
    ButtonStyle style = ShellLooks::Get().secondary;
    style.size = size;
    style.label = style.label.Sized(44);
    style.label.settings.wrap = true;
    auto button = ui.Button(parent, std::move(name), UiText::Verbatim(""), style);
    QuizletButtonView& view = button.Add<QuizletButtonView>();
    view.button = *button;
    view.label = *button.node().GetComponentInChildren<Text>();
    auto mark = ui.Panel(button, "Mark", BoxStyle{WRONG, style.face.radius}).Stretch();
    // First among the siblings, the mark is drawn beneath the label, so the text stays readable.
    mark.node().SetAsFirstSibling();
    // The mark covers the whole button, so it must let presses through.
    mark->raycastTarget = false;
    mark.node().SetActive(false);
    view.mark = *mark;
    return view;
}

void QuizletButtonView::SetLabel(const std::string& text) {
    label->text = text;
}

void QuizletButtonView::SetDefault(const std::string& text, JapaneseLexigram lex, bool isLiteral) {
    lexigram = std::move(lex);
    label->settings.font =
        FontLibrary::Shared().Role(isLiteral ? FontRole::AllLiteral : FontRole::Ui);
    label->settings.size = isLiteral ? 72 : 44;
    SetLabel(text);
    mark->node().SetActive(false);
    // This unlocks the button, so a caller with no answer for it must lock it afterwards.
    SetInteractable(true);
}

// Interactivity is left as it was; the card locks the button itself.
void QuizletButtonView::SetResult(bool isCorrect) {
    mark->color = isCorrect ? CORRECT : WRONG;
    mark->node().SetActive(true);
}

}  // namespace zorvane
