#include "src/quiz/BonusMinigameController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/shell/StandIn.h"

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("BonusMinigameController",
                                                     &BonusMinigameController::ResetClassState);
}

// The store power-up of the full break's pre-bonus comes with the power-up launcher.
void BonusMinigameController::Init(PREBONUS_TYPE prebonustype, std::function<void()> compCallback,
                                   std::function<void()>, std::function<void()> noBombCallback) {
    requests.push_back(prebonustype);
    completion = std::move(compCallback);
    noBomb = std::move(noBombCallback);
    if (BlockGridController* round = BlockGridController::current.Get()) {
        if (prebonustype == PREBONUS_TYPE::BLOCK) {
            round->AddRandomPowerupToQueue(false);
        }
        round->SaveGameState();
    }
}

void BonusMinigameController::Update() {
    if (hasEnded) {
        return;
    }
    hasEnded = true;
    StandIn::Announce("BonusMinigameController",
                      "each minigame ends at once without the bomb reward");
    // Off the quiz parent first, so the completion may start the round at once.
    node().SetParent(nullptr);
    if (completion) {
        completion();
    }
    if (noBomb) {
        noBomb();
    }
    engine::Destroy(node());
}

}  // namespace zorvane
