#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/KanjiBlockController.h"
#include "src/grid/controller/WordBonusController.h"
#include "src/grid/model/LearningList.h"
#include "src/grid/view/NextDisplayController.h"
#include "src/language/JapaneseString.h"
#include "src/language/JapaneseWord.h"
#include "src/language/KanjiControl.h"
#include "src/quiz/BonusMinigameController.h"
#include "src/quiz/QuizController.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/AudioManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "src/shell/TutorialController.h"

#include <algorithm>

namespace zorvane {

using engine::Prefs;

namespace {

void ResetQuizzes() {
    BlockGridController::activeQuizObjects.clear();
    BlockGridController::queuedMinigames.clear();
    BlockGridController::randomButtonBlock.Reset();
}
const bool registered = engine::ClassState::Register("BlockGridControllerQuizzes", &ResetQuizzes);

// A pop-up under the quiz parent, drawn beneath later ones; the round waits for it and runs
// again when it completes in play.
template <class Overlay>
Overlay* OpenOverlay(const engine::Template<Overlay>& overlayTemplate,
                     engine::Behaviour* justToStart) {
    engine::Node* parent = BlockGridController::quizParent.Get();
    if (!parent) {
        return nullptr;
    }
    BlockGridController::isRunning = false;
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayPopUpOpenSound(0);
    }
    Overlay& overlay = engine::Instantiate(overlayTemplate, *parent, true);
    if (justToStart) {
        // A pop-up closed within the half second must not leave the round stopped.
        justToStart->StartRoutine(
            [open = engine::Ref<engine::Node>(overlay.node())]() -> engine::Routine {
                co_await engine::Wait(0.5);
                if (open) {
                    BlockGridController::isRunning = false;
                }
            });
    }
    return &overlay;
}

void RunInPlay() {
    GameManager* game = Managers::Game();
    if (!game || game->IsIn<GamePlayState>()) {
        BlockGridController::isRunning = true;
    }
}

QuizController* OpenQuiz(const engine::Template<QuizController>& quizTemplate,
                         engine::Behaviour* justToStart) {
    if (BlockGridController::IsQuizOpen()) {
        return nullptr;
    }
    QuizController* quiz = OpenOverlay(quizTemplate, justToStart);
    if (quiz) {
        quiz->SetCompletionCallback(RunInPlay);
    }
    return quiz;
}

}  // namespace

bool BlockGridController::IsQuizOpen() {
    std::erase_if(activeQuizObjects, [](const engine::Ref<engine::Node>& quiz) { return !quiz; });
    return !activeQuizObjects.empty() || (quizParent && quizParent->childCount() > 0);
}

void BlockGridController::StartRandomQuiz(engine::Behaviour* justToStart,
                                          std::optional<Kanji> forcedStartKanji,
                                          std::optional<std::vector<Kanji>> kanjiQueue) {
    QuizController* quiz = OpenQuiz(RandomQuizTemplate, justToStart);
    if (!quiz) {
        return;
    }
    SetRandomBlockButtonView(true);
    if (kanjiQueue) {
        quiz->ForceSetRandomKanji(std::move(*kanjiQueue));
    } else if (forcedStartKanji) {
        quiz->ForceSetRandomKanji({*forcedStartKanji});
    }
}

void BlockGridController::StartSpecificQuiz(const JapaneseLexigram& lexigram,
                                            engine::Behaviour* justToStart,
                                            engine::Node* toDestroy) {
    QuizController* quiz = OpenQuiz(SpecificQuizTemplate, justToStart);
    if (!quiz) {
        return;
    }
    quiz->SetLexigram(lexigram);
    activeQuizObjects.emplace_back(quiz->node());
    if (toDestroy) {
        engine::Destroy(*toDestroy);
    }
}

void BlockGridController::StartJustMadeSpecificQuiz(const JapaneseLexigram& lexigram,
                                                    const KanjiHand& constituents,
                                                    std::vector<int> numComponentsPerConstituent,
                                                    engine::Behaviour* justToStart,
                                                    engine::Node* toDestroy) {
    if (IsQuizOpen()) {
        return;
    }
    const int type = ChooseJustMadeType(lexigram, constituents);
    QuizController* quiz = OpenQuiz(JustMadeQuizTemplate, justToStart);
    if (!quiz) {
        return;
    }
    quiz->Setup(lexigram, constituents, std::move(numComponentsPerConstituent), type);
    activeQuizObjects.emplace_back(quiz->node());
    if (toDestroy) {
        engine::Destroy(*toDestroy);
    }
}

// A minigame due while a quiz is open waits for it: the break's follow-ups ride on its end.
void BlockGridController::StartBonusMinigame(int pbtype, std::function<void()> bombCallback,
                                             std::function<void()> noBombCallback,
                                             engine::Behaviour* justToStart) {
    if (IsQuizOpen()) {
        isRunning = false;
        queuedMinigames.push_back([=, justToStart = engine::Ref<engine::Behaviour>(justToStart)] {
            StartBonusMinigame(pbtype, bombCallback, noBombCallback, justToStart.Get());
        });
        return;
    }
    using Minigame = BonusMinigameController;
    if (Minigame* minigame = OpenOverlay(BonusMinigameTemplate, justToStart)) {
        // Only the full break pays a store power-up; the save made as it pays keeps this.
        if (pbtype == static_cast<int>(Minigame::PREBONUS_TYPE::POWERUP) && current) {
            current->round.limitMeter.hasPaidPreBonus = true;
        }
        minigame->Init(static_cast<Minigame::PREBONUS_TYPE>(pbtype), RunInPlay,
                       std::move(bombCallback), std::move(noBombCallback));
    } else {
        noBombCallback();
    }
}

void BlockGridController::OnQuizClosed() {
    if (queuedMinigames.empty() || IsQuizOpen()) {
        return;
    }
    const std::function<void()> next = std::move(queuedMinigames.front());
    queuedMinigames.erase(queuedMinigames.begin());
    next();
}

void BlockGridController::SetRandomBlockButtonView(bool isPushed) {
    if (randomButtonBlock) {
        randomButtonBlock->localEulerAngles = {0, 0, isPushed ? 180.0f : 0.0f};
    }
}

void BlockGridController::ActivateRandomQuiz() {
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayUIClick();
    }
    StartRandomQuiz(this, std::nullopt, CreateSalientQueue());
}

// One draw decides: a kanji of the queue, of the bonus words, of the newest five, or any.
Kanji BlockGridController::GetSalientRandomKanji() {
    const float v = engine::Random::Value();
    if (v < 0.25f) {
        const std::vector<int> queued = kanjiQueue->ToIndexList();
        if (!queued.empty()) {
            return Kanji(queued[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(queued.size())))]);
        }
    } else if (v < 0.5f && WordBonusController::current) {
        std::vector<Kanji> bonus;
        for (const std::string& word : WordBonusController::current->bonusWords) {
            for (Kanji& k : JapaneseString::GetKanji(word)) {
                bonus.push_back(std::move(k));
            }
        }
        if (!bonus.empty()) {
            return bonus[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(bonus.size())))];
        }
    } else if (v < 0.75f) {
        const int newest = LearningList::GetMaxIndex();
        return Kanji(std::max(1, newest - engine::Random::Range(0, 5)));
    }
    return KanjiControl::GetRandomKanji(true);
}

// The first component (not a kanji of its own) that lands once the tutorial is over is quizzed.
void BlockGridController::QuizFirstComponent() {
    const KanjiBlockController* landed = controlledBlock.Get();
    TutorialController* tutorial = tutorialController.Get();
    if (!landed || Prefs::GetInt("hasseennskanji", 0) != 0 ||
        (tutorial && !tutorial->HasThirdInstructionsHappened(true))) {
        return;
    }
    const Kanji component = landed->GetKanjiBlock()->kanji;
    if (!component.IsStandalone()) {
        StartJustMadeSpecificQuiz(JapaneseLexigram(component), KanjiHand(component), {1}, this,
                                  nullptr);
    }
}

int BlockGridController::ChooseJustMadeType(const JapaneseLexigram& lexigram,
                                            const KanjiHand& constituents) {
    if (lexigram.isKanji && lexigram.kanji) {
        const Kanji& made = *lexigram.kanji;
        if (!made.IsStandalone()) {
            Prefs::SetInt("hasseennskanji", 1);
            return 4;
        }
        const bool foreign = std::any_of(
            constituents.begin(), constituents.end(),
            [&](const Kanji& part) { return !made.ContainedInDealOrPrimeComponents(part); });
        if (foreign) {
            Prefs::SetInt("hasseendiffcompkanji", 1);
            return 3;
        }
        return 2;
    }
    const std::string literal = lexigram.ToLiteralString();
    if (JapaneseString::hasHiragana(literal) || JapaneseString::hasKatakana(literal)) {
        Prefs::SetInt("hasseenwordwithkana", 1);
        return 1;
    }
    return 0;
}

// After 5, 15, 25, ... blocks without a made kanji or word.
bool BlockGridController::ShouldShowRandomQuiz() const {
    const int count = round.blocksWithoutWordOrKanjiCounter;
    return count > 4 && count % 10 == 5 && SettingsMenu::GetShowFLOnMiss();
}

std::vector<Kanji> BlockGridController::CreateSalientQueue() {
    std::vector<Kanji> salient;
    if (controlledBlock) {
        salient.push_back(controlledBlock->GetKanjiBlock()->kanji);
    }
    const bool triple = nextDisplayController && nextDisplayController->IsInTripleMode();
    for (const Kanji& next : kanjiQueue->GetNextInQueue(triple ? 3 : 1)) {
        salient.push_back(next);
    }
    return salient;
}

}  // namespace zorvane
