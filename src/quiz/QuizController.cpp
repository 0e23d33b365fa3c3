#include "src/quiz/QuizController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/shell/StandIn.h"
#include "src/shell/TutorialController.h"

namespace zorvane {

using engine::Prefs;

namespace {

const bool registered =
    engine::ClassState::Register("QuizController", &QuizController::ResetClassState);

// The first completed quiz stands for the kanji and word lessons of the first tutorial.
void CompleteFirstTutorial() {
    if (Prefs::GetInt(TutorialController::KANJI_KEY, 0) != 0 &&
        Prefs::GetInt(TutorialController::WORD_KEY, 0) != 0) {
        return;
    }
    Prefs::SetInt(TutorialController::KANJI_KEY, 1);
    Prefs::SetInt(TutorialController::WORD_KEY, 1);
    Prefs::SetInt(TutorialController::THIRD_KEY, 0);
    engine::Scene* scene = engine::Scene::Current();
    engine::Node* tagged = scene ? scene->FindWithTag("Tutorial") : nullptr;
    if (TutorialController* tutorial =
            tagged ? tagged->GetComponent<TutorialController>() : nullptr) {
        tutorial->ActivateSecondInstructionsTutorial();
    }
}

}  // namespace

void QuizController::Update() {
    StandIn::Announce("QuizController", "each quiz completes at once, as if answered to its end");
    Complete();
}

void QuizController::Complete() {
    if (isComplete) {
        return;
    }
    isComplete = true;
    ++completions;
    BlockGridController::activeQuizObjects.clear();
    // The overlay leaves the quiz parent now, so the round may start again at once.
    node().SetParent(nullptr);
    if (completion) {
        completion();
    }
    engine::Destroy(node());
    CompleteFirstTutorial();
}

}  // namespace zorvane
