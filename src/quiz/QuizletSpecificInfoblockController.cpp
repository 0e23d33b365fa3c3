/*
 * Runs the page on which the player picks the kanji to quiz. Setup turns correctLexigram into a
 * subject line, one of two intro texts, the kanji buttons and the detail block. A button press and
 * SetupKanji both end in Choose, which hands the chosen kanji to the quiz controller together with
 * the original lexigram. SetLexigram has to come before Setup, which reads what it stored.
 */
#include "src/quiz/QuizletSpecificInfoblockController.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/language/JapaneseWord.h"
#include "src/language/KanjiHand.h"
#include "src/language/StringUtility.h"
#include "src/quiz/QuizController.h"
#include "src/quiz/QuizletButtonView.h"
#include "src/quiz/QuizletView.h"
#include "src/quiz/model/QuizletText.h"
#include "src/shell/ShellLooks.h"

namespace zorvane {

using namespace engine;

namespace {
constexpr Vector2 KANJI_BUTTON{260, 150};
}  // namespace

// Meant for one run per page: the buttons are appended to the row and earlier ones are not cleared
// here.
void QuizletSpecificInfoblockController::Setup() {
    subjectLexigram = correctLexigram;
    // The kanji branch wins when the lexigram carries both a kanji and a word; the word is used
    // only when this is false.
    const bool isKanji = correctLexigram.isKanji && correctLexigram.kanji;
    if (isKanji) {
        const Kanji& kanji = *correctLexigram.kanji;
        subjectText->text = kanji.Literal() + " (" + QuizletText::CutMeaning(kanji) + ")";
        // Both intros occupy the same place, so each branch switches one on and the other off.
        specificIntroText->SetActive(kanji.IsStandalone());
        specificIntroNSText->SetActive(!kanji.IsStandalone());
        AddKanjiButton(kanji);
    } else if (correctLexigram.word) {
        const JapaneseWord& word = *correctLexigram.word;
        subjectText->text = word.Literal() + " (" + QuizletText::CutDefinition(word) + ")";
        specificIntroText->SetActive(true);
        specificIntroNSText->SetActive(false);
        for (const Kanji& kanji : word.GetComponentKanji()) {
            AddKanjiButton(kanji);
        }
    }
    // A null lexigram matched neither branch above, and it must not reach the block either.
    if (!correctLexigram.IsNull()) {
        LoadLexigram(subjectLexigram);
    }
}

// Chooses the subject without a button press. It shares the once-only guard with the buttons, and
// a word subject, which has no kanji, does nothing.
void QuizletSpecificInfoblockController::SetupKanji() {
    if (subjectLexigram.kanji) {
        Choose(*subjectLexigram.kanji);
    }
}

void QuizletSpecificInfoblockController::AddKanjiButton(const Kanji& kanji) {
    UiBuilder ui;
    QuizletButtonView& button = QuizletButtonView::Build(
        ui, *buttonScrollerParent, "Kanji" + std::to_string(kanji.Index()), KANJI_BUTTON);
    button.SetDefault(kanji.Literal() + " (" +
                          StringUtility::UppercaseFirst(kanji.GetFirstMeaning(false, false)) + ")",
                      JapaneseLexigram(kanji), false);
    // The kanji is captured by value because the reference may point into the list Setup loops
    // over, which is gone by the time of a press.
    button.button->onClick.Add([this, kanji] { Choose(kanji); });
}

// Once only: the page goes inert and closes, and the pop-up quizzes the kanji.
void QuizletSpecificInfoblockController::Choose(const Kanji& kanji) {
    if (isChosen) {
        return;
    }
    // Set before the hand-over, so a second press or a SetupKanji call arriving during it is
    // ignored.
    isChosen = true;
    if (auto* group = node().GetComponent<CanvasGroup>()) {
        group->interactable = false;
    }
    if (quizController) {
        quizController->SetSpecificLexigram(JapaneseLexigram(kanji), correctLexigram);
    }
}

QuizletSpecificInfoblockController& QuizletSpecificInfoblockController::Build(Node& parent) {
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    auto box = QuizletView::BuildPage(parent, "LexigramPage");
    auto& page = box.Add<QuizletSpecificInfoblockController>();
    BuildPage(page);
    TextStyle intro = looks.label.Centred();
    intro.settings.wrap = true;
    page.specificIntroText =
        ui.Label(box, {"quizpickkanji", "Pick a kanji to practise its parts and words"}, intro)
            .At({0, 350}, {840, 90})
            .node();
    page.specificIntroNSText =
        ui.Label(box, {"quizpickcomponent", "This part is not a kanji of its own: practise it"},
                 intro)
            .At({0, 350}, {840, 90})
            .node();
    // Three buttons of 260 × 150 take 780 of the row's 840 width and fit its height of 160.
    page.buttonScrollerParent = ui.Row(box, "KanjiButtons", 20).At({0, -520}, {840, 160}).node();
    return page;
}

}  // namespace zorvane
