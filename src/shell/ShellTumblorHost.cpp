/*
 * Answers the falling-shape engine by looking up the matching manager on each call, so no manager
 * pointer is cached between calls. Where a lookup is checked and finds no manager, a query gives
 * null or no colour and a command does nothing. The host has no state of its own and is shared as
 * a single object.
 */
#include "src/shell/ShellTumblorHost.h"

#include "src/shell/AudioManager.h"
#include "src/shell/ColorManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/GameOverState.h"
#include "src/shell/Managers.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/SpawnManager.h"

namespace zorvane {

// Built on the first call and kept until the program ends, so the reference may be held.
ShellTumblorHost& ShellTumblorHost::Shared() {
    static ShellTumblorHost host;
    return host;
}

engine::Node* ShellTumblorHost::BlockHolder() {
    GameManager* game = Managers::Game();
    return game ? game->blockHolder.Get() : nullptr;
}

TumblorShape* ShellTumblorHost::CurrentShape() {
    GameManager* game = Managers::Game();
    return game ? game->currentShape.Get() : nullptr;
}

void ShellTumblorHost::SetCurrentShape(TumblorShape* shape) {
    if (GameManager* game = Managers::Game()) {
        game->currentShape = shape;
    }
}

// Handed on as it comes, with no check here, as are the kanji grid and the input manager.
GridManager* ShellTumblorHost::Grid() {
    return Managers::Grid();
}

GridKanjiController* ShellTumblorHost::KanjiGrid() {
    return Managers::KanjiGrid();
}

PlayerInputManager* ShellTumblorHost::Input() {
    return Managers::Input();
}

void ShellTumblorHost::PlayDropSound() {
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayDropSound();
    }
}

void ShellTumblorHost::PlayLineClearSound() {
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayLineClearSound();
    }
}

void ShellTumblorHost::OnScore(int points) {
    if (ScoreManager* score = Managers::Score()) {
        score->OnScore(points);
    }
}

// An empty result means there is no colour manager, and the caller must settle on a colour itself.
std::optional<engine::Color> ShellTumblorHost::RandomThemeColor() {
    ColorManager* palette = Managers::Palette();
    return palette ? std::optional<engine::Color>(palette->TurnRandomColorFromTheme())
                   : std::nullopt;
}

engine::Color ShellTumblorHost::GramColor(int count) {
    return ColorManager::GetGramColor(count);
}

void ShellTumblorHost::GameOver() {
    if (GameManager* game = Managers::Game()) {
        game->SetState<GameOverState>();
    }
}

void ShellTumblorHost::Spawn() {
    if (SpawnManager* spawner = Managers::Spawner()) {
        spawner->Spawn();
    }
}

}  // namespace zorvane
