/*
 * Carries a round's requests to the shell's managers, looking each one up at the moment of the
 * call and keeping no pointer. A missing manager is tolerated: the step that needs it is skipped.
 */
#include "src/shell/ShellRoundHost.h"

#include "engine/sys/Analytics.h"
#include "src/shell/AnalyticsManager.h"
#include "src/shell/ColorManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/GameOverState.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/HelpMenu.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/Managers.h"
#include "src/shell/UIManager.h"

namespace zorvane {

bool ShellRoundHost::IsPlaying() const {
    const GameManager* game = Managers::Game();
    // Without a game manager the round counts as being played.
    return !game || game->IsIn<GamePlayState>();
}

void ShellRoundHost::EndGame(int score) {
    // Sent before the state changes, and even when there is no game manager.
    engine::Analytics::CustomEvent("GameOver", AnalyticsManager::StatsPayload(score));
    if (GameManager* game = Managers::Game()) {
        game->SetState<GameOverState>();
    }
}

void ShellRoundHost::ArrangeMenu() {
    if (UIManager* ui = Managers::UI(); ui && Managers::Game()) {
        ui->MainMenuArrange();
    }
}

void ShellRoundHost::CaptureColorSwaps(bool& first, bool& second) const {
    // With no colour manager both arguments stay untouched, so the caller must set them
    // beforehand.
    if (const ColorManager* palette = Managers::Palette()) {
        first = palette->doFirstSwap;
        second = palette->doSecondSwap;
    }
}

void ShellRoundHost::RestoreColorSwaps(bool first, bool second) {
    if (ColorManager* palette = Managers::Palette()) {
        palette->ManuallySetupColors(first, second);
    }
}

void ShellRoundHost::NewGame() {
    // The flag is class-wide, so it would otherwise carry over from the previous game.
    HelpMenu::hasBeenRunInThisGame = false;
}

engine::Subscription ShellRoundHost::OnLocalizationComplete(std::function<void()> ready) {
    return engine::Subscription(LocalizationView::OnLocalizationCompleteAction, std::move(ready));
}

}  // namespace zorvane
