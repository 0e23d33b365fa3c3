#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/KanjiBlockController.h"
#include "src/grid/view/NextDisplayController.h"
#include "src/language/JapaneseString.h"
#include "src/language/JapaneseWord.h"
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
}
const bool registered = engine::ClassState::Register("BlockGridControllerQuizzes", &ResetQuizzes);

// A pop-up under the quiz parent, drawn beneath later ones; the round waits for it and runs
// again when it completes in play.
template <class Overlay>
Overlay* OpenOverlay(const char* name, engine::Behaviour* justToStart) {
    engine::Node* parent = BlockGridController::quizParent.Get();
    if (!parent) {
        return nullptr;
    }
    BlockGridController::isRunning = false;
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayPopUpOpenSound(0);
    }
    engine::Node& overlay = parent->CreateChild(name);
    overlay.SetAsFirstSibling();
    if (justToStart) {
        // A pop-up closed within the half second must not leave the round stopped.
        justToStart->StartRoutine([open = engine::Ref<engine::Node>(overlay)]() -> engine::Routine {
            co_await engine::Wait(0.5);
            if (open) {
                BlockGridController::isRunning = false;
            }
        });
    }
    return &overlay.AddComponent<Overlay>();
}

void RunInPlay() {
    GameManager* game = Managers::Game();
    if (!game || game->IsIn<GamePlayState>()) {
        BlockGridController::isRunning = true;
    }
}

QuizController* OpenQuiz(const char* name, engine::Behaviour* justToStart) {
    QuizController* quiz = OpenOverlay<QuizController>(name, justToStart);
    if (quiz) {
        quiz->completion = RunInPlay;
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
    if (IsQuizOpen()) {
        return;
    }
    QuizController* quiz = OpenQuiz("RandomQuiz", justToStart);
    if (!quiz) {
        return;
    }
    if (kanjiQueue) {
        quiz->ForceSetRandomKanji(std::move(*kanjiQueue));
    } else if (forcedStartKanji) {
        quiz->ForceSetRandomKanji({*forcedStartKanji});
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
    QuizController* quiz = OpenQuiz("JustMadeQuiz", justToStart);
    if (!quiz) {
        return;
    }
    quiz->Setup(lexigram, constituents, std::move(numComponentsPerConstituent), type);
    activeQuizObjects.emplace_back(quiz->node());
    if (toDestroy) {
        engine::Destroy(*toDestroy);
    }
}

void BlockGridController::StartBonusMinigame(int pbtype, std::function<void()> bombCallback,
                                             std::function<void()> noBombCallback,
                                             engine::Behaviour* justToStart) {
    using Minigame = BonusMinigameController;
    if (Minigame* minigame = OpenOverlay<Minigame>("BonusMinigame", justToStart)) {
        minigame->Init(static_cast<Minigame::PREBONUS_TYPE>(pbtype), RunInPlay,
                       std::move(bombCallback), std::move(noBombCallback));
    } else {
        noBombCallback();
    }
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
