/*
 * Builds the game-over card and takes the player out of the lost round. Enabling the card fills in
 * the score and the stored counts and shows the panel behind it. Both buttons go through
 * LeaveToMenu, which clears that panel, restarts the round data and enters the menu; the store
 * button then opens the store on top. The pop-up is registered under a name, by which the
 * game-over state opens it.
 */
#include "src/shell/GameOverPopUp.h"

#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiText.h"
#include "src/dormant/tumblor/GridManager.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/shell/AudioManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/ShellLooks.h"
#include "src/shell/StoreController.h"
#include "src/shell/UIManager.h"

#include <fmt/format.h>

namespace zorvane {

using engine::Prefs;

namespace {

// A count and what it counts, in the interface's language.
std::string Count(const char* stored, engine::UiText what) {
    // A count never stored reads as 0, giving for example "0" followed by the word.
    return fmt::format("{} {}", Prefs::GetInt(stored, 0), what.Shown(false));
}

}  // namespace

void GameOverPopUp::Awake() {
    // A store controller set beforehand is kept; the interface manager's is only the fallback.
    if (const UIManager* ui = Managers::UI(); ui && !storeController) {
        storeController = *ui->storeController;
    }
}

void GameOverPopUp::OnEnable() {
    const ScoreManager* score = Managers::Score();
    // Without a score manager the card shows 0.
    gameOverScore->text = fmt::format("{}", score ? score->currentScore : 0);
    numKanjiMadeInGame->text = Count("NumKanjiMadeThisGame", {"kanji", "Kanji"});
    numWordsMadeInGame->text = Count("NumWordsMadeThisGame", {"words", "Words"});
    if (UIManager* ui = Managers::UI()) {
        ui->ShowPanel();
    }
}

void GameOverPopUp::BackToMainMenu() {
    engine::Analytics::CustomEvent("GameOver_BackToMainMenu");
    LeaveToMenu();
}

void GameOverPopUp::OpenStore() {
    engine::Analytics::CustomEvent("GameOver_OpenStore");
    // Leaving comes first because it hides the panel and changes the state; done after the store
    // opens, it would disturb what the store had just shown.
    LeaveToMenu();
    storeController->OnClickStoreButton();
}

// The lost round is done with: the menu shows an empty grid and Continue starts a new round.
void GameOverPopUp::LeaveToMenu() {
    Managers::Grid()->ClearBoard();
    Managers::Audio()->PlayUIClick();
    // Undoes the ShowPanel made in OnEnable.
    Managers::UI()->panel->SetActive(false);
    BlockGridController::Restart();  // first, so the menu offers no round to restart
    Managers::Game()->SetState<MenuState>();
    // Hidden last; enabling the card again reruns OnEnable, which reads fresh figures.
    node().SetActive(false);
}

const engine::Template<GameOverPopUp> GameOverPopUpTemplate =
    [](engine::Node& parent) -> GameOverPopUp& {
    using namespace engine;
    UiBuilder ui;
    const ShellLooks& looks = ShellLooks::Get();
    // No close button: the round is over, and a way on is chosen here.
    auto card =
        BuildPopUpCard(ui, parent, "GameOverPopUp", {"gameover", "Game over"}, {900, 900}, false);
    GameOverPopUp& popUp = card.Add<GameOverPopUp>();
    // The texts given to these three labels are placeholders: Into binds each label to the field
    // through which OnEnable writes the real figures.
    ui.Label(card, "Score", UiText::Verbatim("0"), looks.title.Sized(120))
        .At({0, 170}, {800, 160})
        .Into(popUp.gameOverScore);
    ui.Label(card, "Kanji", UiText::Verbatim(""), looks.value)
        .At({0, 10}, {800, 80})
        .Into(popUp.numKanjiMadeInGame);
    ui.Label(card, "Words", UiText::Verbatim(""), looks.value)
        .At({0, -80}, {800, 80})
        .Into(popUp.numWordsMadeInGame);
    // The handlers hold popUp by reference, which works because it sits on the same card as the
    // buttons that call them.
    ui.Button(card, "MenuButton", {"menu", "Menu"}, looks.secondary)
        .At({-210, -300})
        ->onClick.Add([&popUp] { popUp.BackToMainMenu(); });
    ui.Button(card, "StoreButton", {"store", "Store"}, looks.play)
        .At({210, -300})
        ->onClick.Add([&popUp] { popUp.OpenStore(); });
    return popUp;
};

namespace {
// Registers during static initialisation, so the name is known before a game over can ask for it.
// It has to stay below GameOverPopUpTemplate, since objects in one source file are initialised
// from top to bottom.
const bool registered =
    PopUps::Register("gameOverPopUp", GameOverPopUpTemplate,
                     {"GameOverPopup", PopUps::RAISED, {}, /* keptOpen */ true});
}

}  // namespace zorvane
