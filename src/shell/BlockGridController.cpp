/*
 * Holds the round's class-wide switches, which other code reads and sets without an instance.
 * StartRunning and Restart turn the round on, and ResetClassState, registered with ClassState,
 * puts the static fields back to their initial values.
 */
#include "src/shell/BlockGridController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/store/Prefs.h"
#include "src/shell/Managers.h"
#include "src/shell/ScoreManager.h"

namespace zorvane {

using engine::Prefs;

namespace {
const bool registered =
    engine::ClassState::Register("BlockGridController", &BlockGridController::ResetClassState);
}

void BlockGridController::StartRunning() {
    // With a quiz pop-up open the call does nothing and is not remembered; it has to be made again
    // after the pop-up closes.
    if (!quizParent || quizParent->childCount() == 0) {
        isRunning = true;
    }
}

void BlockGridController::Restart() {
    Prefs::DeleteKey("gameData");
    if (ScoreManager* score = Managers::Score()) {
        score->ResetScore();
    }
    isRunning = true;
}

bool BlockGridController::IsThereAnActiveGame() {
    ScoreManager* score = Managers::Score();
    // "totalScore" comes from the store, while the current score needs a score manager; without
    // one the answer is no.
    return Prefs::GetInt("totalScore", 0) != 0 && score && score->currentScore != 0;
}

void BlockGridController::ResetClassState() {
    normalTransitionInterval = initNormalTransitionInterval;
    transitionInterval = initNormalTransitionInterval;
    isRunning = false;
    isGameCountIncremented = false;
    furiganaType = FURIGANA_TYPE::ROMAJI;
    quizParent.Reset();
}

void BlockGridController::Awake() {
    StartRoutine([]() -> engine::Routine {
        co_await engine::WaitRealtime(2);
        Prefs::SetInt("numstarts", Prefs::GetInt("numstarts", 0) + 1);
    });
}

}  // namespace zorvane
