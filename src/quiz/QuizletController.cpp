/*
 * Runs a quiz card from its question to its close. Setup resets the card and fills the text and
 * buttons from the model of its style; a press reaches SetResult, which has that model judge it
 * and then shows the outcome. A component round takes several presses and ends by closing the
 * card, while a meaning or word answer locks all buttons and asks for the next round after a
 * pause. isListening gates the judging, and isClosing keeps a close from starting twice and a late
 * round from being asked for.
 */
#include "src/quiz/QuizletController.h"

#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/core/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "src/language/WordBreakHandler.h"
#include "src/quiz/ProgressBarController.h"
#include "src/quiz/QuizletButtonView.h"
#include "src/quiz/QuizletView.h"
#include "src/quiz/model/QuizletText.h"
#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/SpeechUtility.h"

namespace zorvane {

using namespace engine;

namespace {

AudioManager* Audio() {
    return Managers::Audio();
}

// Looked up by tag at each call; null when there is no scene, no tagged node or no such component
// on it.
const WordBreakHandler* Breaks() {
    Scene* scene = Scene::Current();
    Node* tagged = scene ? scene->FindWithTag("WordBreakHandler") : nullptr;
    return tagged ? tagged->GetComponent<WordBreakHandler>() : nullptr;
}

struct Grid {
    Vector2 cell;
    int columns;
};

Grid GridOf(QuizletController::QUIZLET_STYLE style, int toggleCount) {
    using Style = QuizletController::QUIZLET_STYLE;
    if (style == Style::KANJI_COMPONENTS) {
        return {{190, 170}, 4};
    }
    // With more than four answers the cells get lower to make room for the extra rows: six answers
    // take 3 x (150 + 12) = 486 units, four take 2 x (190 + 12) = 404.
    return {{400, toggleCount > 4 ? 150.0f : 190.0f}, 2};
}

}  // namespace

void QuizletController::ForEachButton(const std::function<void(QuizletButtonView&)>& visit) const {
    for (const Ref<QuizletButtonView>& button : togs) {
        if (button) {
            visit(*button);
        }
    }
}

void QuizletController::Setup(std::vector<JapaneseLexigram> answers, std::function<void()> cback,
                              const std::optional<Kanji>& wordCommonKanji, bool shouldSpeak) {
    // Everything an earlier round or close may have left is reset first, scale and alpha included,
    // so the same card can be shown again.
    callback = std::move(cback);
    isListening = true;
    isClosing = false;
    node().localScale = {1, 1, 1};
    if (auto* group = node().GetComponent<CanvasGroup>()) {
        group->alpha = 1;
    }
    switch (quizletStyle) {
        case QUIZLET_STYLE::KANJI_COMPONENTS:
            SetupComponents(answers);
            break;
        case QUIZLET_STYLE::MATCH_MEANING:
            SetupMeaning(std::move(answers));
            break;
        case QUIZLET_STYLE::WORD_MATCH:
            SetupWord(answers, wordCommonKanji, shouldSpeak);
            break;
    }
}

void QuizletController::SetupComponents(const std::vector<JapaneseLexigram>& answers) {
    // A fresh model for each round; it is told how many buttons there are to fill.
    component.emplace(answers, static_cast<int>(togs.size()));
    subjectText->text = component->SubjectText();
    infoText->text = component->InfoText();
    for (size_t i = 0; i < togs.size(); ++i) {
        const auto& options = component->Options();
        const JapaneseLexigram option = i < options.size() ? options[i] : JapaneseLexigram();
        togs[i]->SetDefault(option.ToLiteralString(), option, true);
        // Must follow SetDefault, which unlocks the button whatever the model says.
        togs[i]->SetInteractable(component->IsInteractable(static_cast<int>(i)));
    }
}

void QuizletController::SetupMeaning(std::vector<JapaneseLexigram> answers) {
    meaning.emplace(std::move(answers), static_cast<int>(togs.size()), Breaks());
    subjectText->text = meaning->SubjectText();
    infoText->text = "";
    for (size_t i = 0; i < togs.size(); ++i) {
        const bool has = i < meaning->Answers().size();
        togs[i]->SetDefault(has ? meaning->Labels()[i] : "",
                            has ? meaning->Answers()[i] : JapaneseLexigram(), false);
        togs[i]->SetInteractable(has);
    }
    // The labels have just changed, so the grid is laid out now instead of later. The answers
    // share one parent, so the first button is enough to find it.
    if (Node* grid = togs.empty() ? nullptr : togs[0]->node().parent()) {
        LayoutGroup::ForceRebuildLayoutImmediate(*grid);
    }
}

void QuizletController::SetupWord(const std::vector<JapaneseLexigram>& answers,
                                  const std::optional<Kanji>& wordCommonKanji, bool shouldSpeak) {
    // Unlike the other two models this one is set up again in place, because it carries the
    // next-button choice Build gave it.
    word.Setup(answers, wordCommonKanji, static_cast<int>(togs.size()));
    subjectText->text = word.SubjectText();
    infoText->text = word.InfoText();
    const auto& options = word.Options();
    for (size_t i = 0; i < togs.size(); ++i) {
        const bool has = i < options.size();
        // Just the multi-kanji style shows its options in the large kanji face; other styles use
        // the smaller interface font.
        const bool literal = word.matchStyle == WordMatchQuiz::MatchStyle::MULTI_KANJI;
        togs[i]->SetDefault(has ? options[i].label : "",
                            has ? options[i].lexigram : JapaneseLexigram(), literal);
        togs[i]->SetInteractable(has);
    }
    ShowCorrectCount();
    if (shouldSpeak) {
        const WordMatchQuiz::Speech speech = word.Spoken();
        SpeechUtility::TextToSpeech(speech.text, speech.language, false);
    }
}

// Presses that come while the card is not listening, or with an index outside the buttons, are
// dropped. A model may also return no result, and then nothing on the card changes.
void QuizletController::SetResult(int toggle) {
    if (!isListening || toggle < 0 || toggle >= static_cast<int>(togs.size())) {
        return;
    }
    if (quizletStyle == QUIZLET_STYLE::KANJI_COMPONENTS) {
        JudgeComponent(toggle);
        return;
    }
    if (quizletStyle == QUIZLET_STYLE::MATCH_MEANING) {
        if (const auto result = meaning->Judge(toggle)) {
            JudgeAll(result->isCorrect, result->isAnswerCorrect);
        }
    } else if (const auto result = word.Judge(toggle)) {
        if (result->enablesNextButton) {
            EnableNextButton();
        }
        JudgeAll(result->isCorrect, result->isAnswerCorrect);
    }
}

// Marks and locks just the pressed button, so the remaining components can still be looked for.
// The info text is read again after the judging because it comes from the model, and the pick that
// finishes the round locks the rest and starts the close.
void QuizletController::JudgeComponent(int toggle) {
    const std::optional<ComponentQuiz::Pick> pick = component->Judge(toggle);
    if (!pick) {
        return;
    }
    QuizletButtonView& pressed = *togs[static_cast<size_t>(toggle)];
    pressed.SetResult(pick->isCorrect);
    pressed.SetInteractable(false);
    if (AudioManager* audio = Audio()) {
        pick->isCorrect ? audio->PlayUIClick() : audio->PlayCancelSound();
    }
    infoText->text = component->InfoText();
    if (pick->isDone) {
        ForEachButton([](QuizletButtonView& button) { button.SetInteractable(false); });
        CloseAndCallback(componentCloseDelay);
    }
}

// A meaning or word answer: every button shows whether it was right, the bar marks the
// answer, and the pop-up is asked for the next round a moment later.
void QuizletController::JudgeAll(const std::vector<bool>& isCorrect, bool isAnswerCorrect) {
    for (size_t i = 0; i < togs.size(); ++i) {
        if (togs[i]) {
            // A button beyond the end of the results counts as wrong.
            togs[i]->SetResult(i < isCorrect.size() && isCorrect[i]);
            togs[i]->SetInteractable(false);
        }
    }
    if (AudioManager* audio = Audio()) {
        isAnswerCorrect ? audio->PlayLineClearChime() : audio->PlayCancelSound();
    }
    if (isAnswerCorrect && onCorrect) {
        onCorrect();
    }
    if (progressBarController) {
        progressBarController->SetCurrent(
            isAnswerCorrect ? ProgressBarController::PROGRESS_NODE_STATE::CORRECT
                            : ProgressBarController::PROGRESS_NODE_STATE::INCORRECT);
    }
    ShowCorrectCount();
    const bool isMeaning = quizletStyle == QUIZLET_STYLE::MATCH_MEANING;
    // A meaning card stops listening here until the next Setup. A word card keeps listening, and
    // its locked buttons hold off presses until the next round unlocks them.
    if (isMeaning) {
        isListening = false;
    }
    StartRoutine([this, isMeaning]() -> Routine {
        co_await Wait(isMeaning ? meaningNextDelay : wordNextDelay);
        // Checked after the wait, not before: the card may have begun to close in the meantime,
        // and a new Setup would then clear isClosing in the middle of the close.
        if (nextRound && !isClosing) {
            nextRound();
        }
    });
}

// Does nothing on a card without a next button. Otherwise the button's label takes the place of
// the correct count, and a half-second pulse to 1.15 and back draws the eye to it.
void QuizletController::EnableNextButton() {
    if (!nextButton) {
        return;
    }
    if (AudioManager* audio = Audio()) {
        audio->PlayFanfare(0);
    }
    nextButton->SetInteractable(true);
    if (nextButtonlabel) {
        nextButtonlabel->SetActive(true);
    }
    if (correctCountButtonLabel) {
        correctCountButtonLabel->node().SetActive(false);
    }
    Node& pulsed = nextButton->node();
    Sequence::Create()
        .Append(TweenScale(pulsed, 1.15f, 0.25f).SetEase(Ease::InOutCubic))
        .Append(TweenScale(pulsed, 1.0f, 0.25f).SetEase(Ease::InOutCubic))
        .SetTarget(pulsed.LifeToken());
}

void QuizletController::ShowCorrectCount() {
    // Once the next button is enabled its label has replaced the count, so the text is no longer
    // updated.
    if (correctCountButtonLabel && !word.isNextButtonEnabled) {
        correctCountButtonLabel->text =
            std::to_string(word.numCorrect) + "/" + std::to_string(WordMatchQuiz::CORRECT_LIMIT);
    }
}

// The first call wins: a later one, even with a shorter delay, changes nothing, so the callback is
// not handed over twice. Judging stops before the wait, so no press counts while the card is about
// to close.
void QuizletController::CloseAndCallback(float delay) {
    isListening = false;
    if (isClosing) {
        return;
    }
    isClosing = true;
    StartRoutine([this, delay]() -> Routine {
        co_await Wait(delay);
        // Needs a QuizletView on this same node; the callback is passed on to it to run with the
        // close.
        node().GetComponent<QuizletView>()->CloseQuizlet(callback);
    });
}

// Locked buttons are skipped, so components already picked are not offered again. The component
// and meaning models are read without a check, which holds because isListening is first set by
// Setup, and Setup fills the model of the card's style; the style must therefore not change
// between rounds.
std::vector<int> QuizletController::CorrectToggles() const {
    std::vector<int> correct;
    for (size_t i = 0; i < togs.size(); ++i) {
        const QuizletButtonView& button = *togs[i];
        const int toggle = static_cast<int>(i);
        bool isCorrect = false;
        if (!isListening || !button.IsInteractable()) {
            continue;
        }
        if (quizletStyle == QUIZLET_STYLE::WORD_MATCH) {
            isCorrect = word.IsCorrectOption(toggle);
        } else if (button.lexigram.kanji) {
            // A component is right when it is among those dealt, a meaning when its lexigram reads
            // the same as the subject.
            isCorrect = quizletStyle == QUIZLET_STYLE::KANJI_COMPONENTS
                            ? component->dealComps.Contains(*button.lexigram.kanji)
                            : meaning->SubjectText() == button.lexigram.ToLiteralString();
        }
        if (isCorrect) {
            correct.push_back(toggle);
        }
    }
    return correct;
}

QuizletController& QuizletController::Build(Node& parent, QUIZLET_STYLE style, int toggleCount,
                                            int progressNodes, bool withNextButton) {
    const ShellLooks& looks = ShellLooks::Get();
    UiBuilder ui;
    // Indexed by the style's value, so the order must follow QUIZLET_STYLE.
    static constexpr const char* NAMES[] = {"MeaningCard", "ComponentCard", "WordCard"};
    auto page = QuizletView::BuildPage(parent, NAMES[static_cast<int>(style)]);
    QuizletController& card = page.Add<QuizletController>();
    card.quizletStyle = style;
    card.word = WordMatchQuiz(withNextButton);
    TextStyle subject = looks.heading.Sized(80);
    subject.role = FontRole::AllLiteral;
    ui.Label(page, "SubjectText", UiText::Verbatim(""), subject)
        .At({0, 500}, {840, 130})
        .Into(card.subjectText);
    TextStyle info = looks.prompt;
    info.settings.wrap = true;
    ui.Label(page, "InfoText", UiText::Verbatim(""), info)
        .At({0, 340}, {840, 180})
        .Into(card.infoText);
    const Grid grid = GridOf(style, toggleCount);
    // Rounds up so a part-filled last row still gets its space: five answers in two columns give
    // (5 + 1) / 2 = 3 rows.
    const int rows = (toggleCount + grid.columns - 1) / grid.columns;
    auto answers =
        ui.Grid(page, "Answers", grid.cell, {12, 12})
            .At({0, -20}, {grid.columns * (grid.cell.x + 12), rows * (grid.cell.y + 12)});
    for (int i = 0; i < toggleCount; ++i) {
        QuizletButtonView& button =
            QuizletButtonView::Build(ui, answers, "Answer" + std::to_string(i), grid.cell);
        // The index is captured by value and matches the button's place in togs, which is what
        // SetResult and the models count by.
        button.button->onClick.Add([&card, i] { card.SetResult(i); });
        card.togs.emplace_back(button);
    }
    if (progressNodes > 0) {
        card.progressBarController = ProgressBarController::Build(ui, page, progressNodes);
        RectTransform::Of(card.progressBarController->node()).SetAnchoredPosition({0, -420});
    }
    if (withNextButton) {
        auto next =
            ui.Button(page, "NextButton", {"quiznext", "Next"}, looks.secondary).At({0, -540});
        card.nextButton = *next;
        // The button's first child is taken as its label and stays hidden while the counter,
        // stretched over the same button, is shown. EnableNextButton later swaps the two and
        // unlocks the button.
        card.nextButtonlabel = next.node().GetChild(0);
        card.nextButtonlabel->SetActive(false);
        next->SetInteractable(false);
        card.correctCountButtonLabel =
            *ui.Label(next, "CorrectCount", UiText::Verbatim(""), looks.secondary.label).Stretch();
    }
    return card;
}

}  // namespace zorvane
