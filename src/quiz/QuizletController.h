#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/Kanji.h"
#include "src/quiz/model/ComponentQuiz.h"
#include "src/quiz/model/MeaningQuiz.h"
#include "src/quiz/model/WordMatchQuiz.h"

#include <functional>
#include <optional>
#include <vector>

namespace zorvane {

class ProgressBarController;
class QuizletButtonView;

// One quiz page: a question, a second line and answer buttons, in one of three styles (find a
// kanji's components, pick a meaning, or a word round). It judges its own buttons only, colours
// them, sounds, marks its progress bar, tells its pop-up of each correct answer and then closes
// itself or asks the pop-up for the next round.
class QuizletController : public engine::Behaviour, public engine::Wiring {
  public:
    enum class QUIZLET_STYLE { MATCH_MEANING = 0, KANJI_COMPONENTS = 1, WORD_MATCH = 2 };

    static constexpr float meaningNextDelay = 0.5f;
    static constexpr float wordNextDelay = 0.75f;
    static constexpr float componentCloseDelay = 0.5f;

    QUIZLET_STYLE quizletStyle = QUIZLET_STYLE::KANJI_COMPONENTS;
    engine::Wired<engine::Text> subjectText{this, "subjectText"};
    engine::Wired<engine::Text> infoText{this, "infoText"};
    std::vector<engine::Ref<QuizletButtonView>> togs;
    engine::Ref<ProgressBarController> progressBarController;
    // Word card: the next button, enabled after three correct answers, and its counter.
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Text> correctCountButtonLabel;
    engine::Ref<engine::Node> nextButtonlabel;

    // Set by the pop-up around the card: a correct answer, and the next round's request.
    std::function<void()> onCorrect;
    std::function<void()> nextRound;

    // answers[0] is the correct answer; `cback` runs when the card's close ends.
    void Setup(std::vector<JapaneseLexigram> answers, std::function<void()> cback,
               const std::optional<Kanji>& wordCommonKanji, bool shouldSpeak);
    // From now on the card judges nothing.
    void UnsubscribeAll() { isListening = false; }
    // Stops judging at once; the close and its callback follow after `delay`.
    void CloseAndCallback(float delay);
    // The press of answer `toggle`.
    void SetResult(int toggle);
    bool IsListening() const { return isListening; }
    // The answers a correct press would choose now (tests and the player bot).
    std::vector<int> CorrectToggles() const;

    // The three card templates, `toggleCount` answers each.
    // `progressNodes` 0 builds no progress bar.
    static QuizletController& Build(engine::Node& parent, QUIZLET_STYLE style, int toggleCount,
                                    int progressNodes, bool withNextButton);

  private:
    void SetupComponents(const std::vector<JapaneseLexigram>& answers);
    void SetupMeaning(std::vector<JapaneseLexigram> answers);
    void SetupWord(const std::vector<JapaneseLexigram>& answers,
                   const std::optional<Kanji>& wordCommonKanji, bool shouldSpeak);
    void JudgeComponent(int toggle);
    void JudgeAll(const std::vector<bool>& isCorrect, bool isAnswerCorrect);
    void EnableNextButton();
    void ShowCorrectCount();
    void ForEachButton(const std::function<void(QuizletButtonView&)>& visit) const;

    std::function<void()> callback;
    std::optional<ComponentQuiz> component;
    std::optional<MeaningQuiz> meaning;
    WordMatchQuiz word{true};
    bool isListening = false;
    bool isClosing = false;
};

}  // namespace zorvane
