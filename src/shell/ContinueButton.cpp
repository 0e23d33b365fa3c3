/*
 * A click reports the event, plays the sound, enters the play state and then has the UI restore
 * its sorting order. Apart from that, Update picks the canvas's order from the game state each
 * frame, so an order set elsewhere lasts only until the next Update.
 */
#include "src/shell/ContinueButton.h"

#include "engine/core/ClassState.h"
#include "engine/sys/Analytics.h"
#include "src/shell/AnalyticsManager.h"
#include "src/shell/AudioManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"
#include "src/shell/UIManager.h"

namespace zorvane {

namespace {
const bool registered =
    engine::ClassState::Register("ContinueButton", &ContinueButton::ResetClassState);
}

void ContinueButton::OnClickContinueButton() {
    engine::Analytics::CustomEvent("PlayButton", AnalyticsManager::StatsPayload(std::nullopt));
    Managers::Audio()->PlayUIClick();
    Managers::Game()->SetState<GamePlayState>();
    Managers::UI()->RestoreSortingOrder();
}

void ContinueButton::Start() {
    if (canvas) {
        // Read before the first Update can raise it; read later, it could record 100 as the
        // original.
        origSortingOrder = canvas->sortingOrder;
    }
}

void ContinueButton::Update() {
    if (canvas) {
        canvas->sortingOrder = Managers::Game()->IsIn<MenuState>() ? 100 : origSortingOrder;
    }
}

}  // namespace zorvane
