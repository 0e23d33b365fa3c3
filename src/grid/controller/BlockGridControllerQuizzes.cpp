/*
 * Opens quizzes and bonus minigames over the round and stops the round while they are up. The quiz
 * starters go through OpenQuiz, which refuses when one is already open, while a minigame is queued
 * instead and started by OnQuizClosed. Both reach OpenOverlay, which clears the shared isRunning
 * flag; RunInPlay, handed to the pop-up as its completion callback, sets it again. The remaining
 * functions decide when a quiz is due, which kind it is and which kanji it starts with.
 */
#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/WordBonusController.h"
#include "src/grid/controller/round/RoundHost.h"
#include "src/grid/controller/round/RoundOverlays.h"
#include "src/grid/controller/round/RoundSounds.h"
#include "src/grid/controller/round/RoundTutorial.h"
#include "src/grid/model/LearningList.h"
#include "src/language/JapaneseString.h"
#include "src/language/JapaneseWord.h"
#include "src/language/KanjiControl.h"
#include "src/settings/SettingsMenu.h"

#include <algorithm>

namespace zorvane {

using engine::Prefs;

namespace {

// These are class-wide, so they outlive a single controller and need an explicit reset.
void ResetQuizzes() {
    BlockGridController::activeQuizObjects.clear();
    BlockGridController::queuedMinigames.clear();
    BlockGridController::randomButtonBlock.Reset();
}
// The variable exists for its initializer, which registers the reset before the program's normal
// flow begins.
const bool registered = engine::ClassState::Register("BlockGridControllerQuizzes", &ResetQuizzes);

// The openers can run without a current controller; the empty set then makes the callers' checks
// for a service fail.
RoundServices CurrentServices() {
    return BlockGridController::current ? BlockGridController::current->services : RoundServices{};
}

// The round runs again when a pop-up completes in play.
void RunInPlay() {
    const RoundHost* host = CurrentServices().host;
    // Without a host the round is taken to be in play.
    if (!host || host->IsPlaying()) {
        BlockGridController::isRunning = true;
    }
}

// A pop-up under the quiz parent, drawn beneath later ones: the round waits for it. None
// without a parent or a service to open it.
template <class Open>
engine::Node* OpenOverlay(engine::Behaviour* justToStart, const Open& open) {
    engine::Node* parent = BlockGridController::quizParent.Get();
    const RoundServices services = CurrentServices();
    if (!parent || !services.overlays) {
        return nullptr;
    }
    // Reached only once a parent and an overlay service are known, so a failed opening leaves the
    // round running.
    BlockGridController::isRunning = false;
    if (services.sounds) {
        services.sounds->Play(RoundSounds::Cue::POP_UP_OPEN, 0);
    }
    engine::Node& overlay = open(*services.overlays, *parent);
    if (justToStart) {
        // A pop-up closed within the half second must not leave the round stopped.
        justToStart->StartRoutine([open = engine::Ref<engine::Node>(overlay)]() -> engine::Routine {
            // Stops the round a second time if something set it running in the meantime and the
            // pop-up still exists.
            co_await engine::Wait(0.5);
            if (open) {
                BlockGridController::isRunning = false;
            }
        });
    }
    return &overlay;
}

// Adds the one-at-a-time rule to OpenOverlay. StartBonusMinigame bypasses it, because it queues on
// an open quiz and does not give up.
template <class Open>
engine::Node* OpenQuiz(engine::Behaviour* justToStart, const Open& open) {
    if (BlockGridController::IsQuizOpen()) {
        return nullptr;
    }
    return OpenOverlay(justToStart, open);
}

}  // namespace

bool BlockGridController::IsQuizOpen() {
    // References to quizzes that are gone must be dropped first, or a closed quiz would still
    // count as open. Random quizzes and minigames are not put in this list; the child count of
    // quizParent covers them.
    std::erase_if(activeQuizObjects, [](const engine::Ref<engine::Node>& quiz) { return !quiz; });
    return !activeQuizObjects.empty() || (quizParent && quizParent->childCount() > 0);
}

void BlockGridController::StartRandomQuiz(engine::Behaviour* justToStart,
                                          std::optional<Kanji> forcedStartKanji,
                                          std::optional<std::vector<Kanji>> kanjiQueue) {
    // An explicit queue wins over forcedStartKanji; with neither, the quiz is opened without a
    // starting list.
    std::optional<std::vector<Kanji>> start = std::move(kanjiQueue);
    if (!start && forcedStartKanji) {
        start = std::vector<Kanji>{*forcedStartKanji};
    }
    // start is moved from inside the lambda, so it may run only once.
    const auto open = [&start](RoundOverlays& overlays, engine::Node& parent) -> engine::Node& {
        return overlays.OpenRandomQuiz(parent, std::move(start), RunInPlay);
    };
    // The button turns only if the quiz really opened.
    if (OpenQuiz(justToStart, open)) {
        SetRandomBlockButtonView(true);
    }
}

void BlockGridController::StartSpecificQuiz(const JapaneseLexigram& lexigram,
                                            engine::Behaviour* justToStart,
                                            engine::Node* toDestroy) {
    engine::Node* quiz =
        OpenQuiz(justToStart, [&](RoundOverlays& overlays, engine::Node& parent) -> engine::Node& {
            return overlays.OpenSpecificQuiz(parent, lexigram, RunInPlay);
        });
    // When nothing opened, toDestroy is kept, so the caller's node does not vanish without a
    // replacement.
    if (!quiz) {
        return;
    }
    activeQuizObjects.emplace_back(*quiz);
    if (toDestroy) {
        engine::Destroy(*toDestroy);
    }
}

void BlockGridController::StartJustMadeSpecificQuiz(const JapaneseLexigram& lexigram,
                                                    const KanjiHand& constituents,
                                                    std::vector<int> numComponentsPerConstituent,
                                                    engine::Behaviour* justToStart,
                                                    engine::Node* toDestroy) {
    // OpenQuiz tests this too, but ChooseJustMadeType writes the "has seen" prefs and must not do
    // so for a quiz that an open one blocks.
    if (IsQuizOpen()) {
        return;
    }
    const int type = ChooseJustMadeType(lexigram, constituents);
    engine::Node* quiz =
        OpenQuiz(justToStart, [&](RoundOverlays& overlays, engine::Node& parent) -> engine::Node& {
            return overlays.OpenJustMadeQuiz(parent, lexigram, constituents,
                                             std::move(numComponentsPerConstituent), type,
                                             RunInPlay);
        });
    if (!quiz) {
        return;
    }
    activeQuizObjects.emplace_back(*quiz);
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
        // Everything is captured by value, since the call happens long after this one returns. The
        // behaviour is held through a Ref because it may be destroyed in the meantime. When run,
        // the call checks IsQuizOpen afresh and can queue itself again.
        queuedMinigames.push_back([=, justToStart = engine::Ref<engine::Behaviour>(justToStart)] {
            StartBonusMinigame(pbtype, bombCallback, noBombCallback, justToStart.Get());
        });
        return;
    }
    const auto open = [&](RoundOverlays& overlays, engine::Node& parent) -> engine::Node& {
        // The save made as the pre-bonus pays keeps this, so a restored break pays it once.
        if (pbtype != static_cast<int>(RoundOverlays::PREBONUS::NONE) && current) {
            current->round.limitMeter.hasPaidPreBonus = true;
        }
        return overlays.OpenBonusMinigame(parent, pbtype, RunInPlay, std::move(bombCallback),
                                          noBombCallback);
    };
    // If no minigame can open, its callbacks would never run, so the no-bomb path is taken at
    // once. That is why noBombCallback is passed on without a move, unlike bombCallback.
    if (!OpenOverlay(justToStart, open)) {
        noBombCallback();
    }
}

void BlockGridController::OnQuizClosed() {
    if (queuedMinigames.empty() || IsQuizOpen()) {
        return;
    }
    // Taken out of the queue before it runs, because the call may append to queuedMinigames. One
    // entry starts per closed quiz, and the others wait for the next close.
    const std::function<void()> next = std::move(queuedMinigames.front());
    queuedMinigames.erase(queuedMinigames.begin());
    next();
}

void BlockGridController::SetRandomBlockButtonView(bool isPushed) {
    if (randomButtonBlock) {
        // Half a turn shows the pushed state.
        randomButtonBlock->localEulerAngles = {0, 0, isPushed ? 180.0f : 0.0f};
    }
}

void BlockGridController::ActivateRandomQuiz() {
    if (services.sounds) {
        services.sounds->Play(RoundSounds::Cue::UI_CLICK, 0);
    }
    StartRandomQuiz(this, std::nullopt, CreateSalientQueue());
}

// One draw decides: a kanji of the queue, of the bonus words, of the newest five, or any.
Kanji BlockGridController::GetSalientRandomKanji() {
    // Each source has a quarter of the range, but an empty one passes its share on. A draw of 0.1
    // with an empty queue falls to the random kanji at the end; a draw of 0.4 without a bonus
    // controller fails that test and lands in the newest-five branch.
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
        // Held at 1 for short lists: with a newest index of 3 and a draw of 4, the result is 1
        // instead of -1.
        return Kanji(std::max(1, newest - engine::Random::Range(0, 5)));
    }
    return KanjiControl::GetRandomKanji(true);
}

// The first component (not a kanji of its own) that lands once the tutorial is over is quizzed.
void BlockGridController::QuizFirstComponent() {
    const KanjiBlockPtr& landed = controlledBlock;
    RoundTutorial* tutorial = services.tutorial;
    // The pref stays 0 until ChooseJustMadeType meets a kanji that is not standalone, so this
    // stops once such a quiz has been chosen.
    if (!landed || Prefs::GetInt("hasseennskanji", 0) != 0 ||
        (tutorial && !tutorial->HasThirdInstructionsHappened(true))) {
        return;
    }
    const Kanji component = landed->kanji;
    if (!component.IsStandalone()) {
        // The component is passed as its own single constituent, with a component count of 1.
        StartJustMadeSpecificQuiz(JapaneseLexigram(component), KanjiHand(component), {1}, this,
                                  nullptr);
    }
}

// The order of the tests sets the type. A kanji that is not standalone gives 4 before its parts
// are looked at; otherwise one part outside its components gives 3, and none gives 2. Words give 1
// with any kana and 0 without. Types 4, 3 and 1 also set a pref recording that such a case has
// been seen.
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
    // CompleteMerge puts the counter back to 0. A count of 15 leaves 5 and passes, 20 leaves 0 and
    // does not, and the setting can still refuse.
    const int count = round.blocksWithoutWordOrKanjiCounter;
    return count > 4 && count % 10 == 5 && SettingsMenu::GetShowFLOnMiss();
}

// The block in play comes first, followed by the upcoming kanji: three are requested in triple
// display mode, otherwise one. With no controlled block the list starts with the queue.
std::vector<Kanji> BlockGridController::CreateSalientQueue() {
    std::vector<Kanji> salient;
    if (controlledBlock) {
        salient.push_back(controlledBlock->kanji);
    }
    const bool triple = round.isNextDisplayTripleMode;
    for (const Kanji& next : kanjiQueue->GetNextInQueue(triple ? 3 : 1)) {
        salient.push_back(next);
    }
    return salient;
}

}  // namespace zorvane
