/*
 * Runs each change between menu and in-game display as a routine held in arranging, so a new
 * request can stop the one under way. Once a frame Update fits the canvas and hands an open pop-up
 * to HideIfClickedOutside, which closes it through ClosePanel and then takes the step that belongs
 * to it: resuming a round, opening the speed chooser or putting its question off.
 */
#include "src/shell/UIManager.h"

#include "engine/core/Routine.h"
#include "engine/store/Prefs.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/GameManager.h"
#include "src/shell/GlossaryController.h"
#include "src/shell/InGameUI.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/MainMenu.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUp.h"
#include "src/shell/SpeedChooserController.h"
#include "src/shell/StoreController.h"

#include <algorithm>

namespace zorvane {

using engine::Node;

void UIManager::ActivateUI(Menus menutype) {
    // Returns before StopRoutine, so a change already running goes on to its end.
    if (menutype == Menus::GAMEOVER) {
        return;
    }
    StopRoutine(arranging);
    arranging = menutype == Menus::MAIN ? StartRoutine(ActivateMainMenu())
                                        : StartRoutine(ActivateInGameUI());
}

// The menu stays active for 0.3 s so that its closing animation can be seen, and the in-game
// display appears once the menu is hidden.
engine::Routine UIManager::ActivateInGameUI() {
    mainMenu->MainMenuEndAnimation();
    co_await engine::Wait(0.3);
    mainMenu->node().SetActive(false);
    inGameUI->node().SetActive(true);
    inGameUI->InGameUIStartAnimation();
    Invoke([this] { CheckMiddleMenuButtons(); }, 0.4f);
    co_await engine::Wait(1);
}

engine::Routine UIManager::ActivateMainMenu() {
    inGameUI->InGameUIEndAnimation();
    inGameUI->node().SetActive(false);
    co_await engine::Wait(0.3);
    mainMenu->node().SetActive(true);
    mainMenu->MainMenuStartAnimation();
    co_await engine::Wait(1);
}

// A saved round counts as well as a running one: any non-empty "gameData" shows the restart button
// and narrows the spacing from 25 to 20 to fit it in.
void UIManager::MainMenuArrange() {
    const bool roundToResume =
        Managers::Game()->isGameActive || !engine::Prefs::GetString("gameData", "").empty();
    engine::HorizontalLayoutGroup& layout = *mainMenu->layout;
    layout.spacing = roundToResume ? 20 : 25;
    layout.padding.left = layout.padding.right = 125;
    mainMenu->restartButton->SetActive(roundToResume);
}

void UIManager::CheckMiddleMenuButtons() {
    if (middleMenuButtons->localScale.x > 0) {
        middleMenuButtons->localScale = {0, 0, 0};
    }
}

// The pop-up's parent is hidden too if it has one. Clearing activePopUp stops Update from testing
// the closed pop-up for touches.
void UIManager::ClosePanel(Node& panelToClose) {
    panelToClose.SetActive(false);
    if (Node* parent = panelToClose.parent()) {
        parent->SetActive(false);
    }
    panel->SetActive(false);
    activePopUp.Reset();
    RestoreSortingOrder();
}

bool UIManager::AnyOverlayObjectsActive() const {
    return std::any_of(overlayMessageObjects.begin(), overlayMessageObjects.end(),
                       [](const engine::Ref<Node>& o) { return o && o->activeSelf(); });
}

void UIManager::Update() {
    FitCanvas();
    Node* popUp = activePopUp.Get();
    // The game-over pop-up is left out, so a stray touch beside it cannot dismiss it.
    if (popUp && !popUps->Is(*popUp, "gameOverPopUp") && !AnyOverlayObjectsActive()) {
        HideIfClickedOutside(*popUp);
    }
}

void UIManager::FitCanvas() {
    // Screens taller than 16:9 keep the width, wider ones the height: the canvas is always
    // MainMenu::GetCalculatedHeight() units tall.
    if (engine::CanvasScaler* scaler = canvas->node().GetComponent<engine::CanvasScaler>()) {
        const bool tall = MainMenu::GetCalculatedHeight() != 1920;
        scaler->matchWidthOrHeight = tall ? 0 : 1;
    }
}

void UIManager::HideIfClickedOutside(Node& outsidePanel) {
    // Only a touch that begins outside counts: a drag that started inside the pop-up keeps it.
    if (engine::Input::touchCount() == 0 || !outsidePanel.ActiveInHierarchy() ||
        outsideClickBlocker->activeSelf()) {
        return;
    }
    const engine::Touch& touch = engine::Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began ||
        engine::RectTransform::Of(outsidePanel).ScreenRect().Contains(touch.position)) {
        return;
    }
    // Must be worked out before the call below marks the language as selected, since the follow-up
    // after closing depends on it.
    const bool firstLanguageChoice = popUps->Is(outsidePanel, "localizationPopUp") &&
                                     !LocalizationView::HasInitialLanguageBeenSelected();
    if (firstLanguageChoice) {
        LocalizationView::SetInitialLanguageSelected();
    }
    const bool speedQuestion = popUps->Is(outsidePanel, "speedChooserPopUp");
    ClosePanel(outsidePanel);
    // The tap closes the pop-up only: the button under it (the round's back) must not take it.
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        events->ClaimTouch(touch.fingerId);
    }
    // A pop-up opened during play hands back to the round. The flag is cleared first, so a later
    // close does not resume again.
    for (bool* fromGame :
         {&glossaryController->wasOpenedFromGame, &storeController->wasOpenedFromGame}) {
        if (*fromGame) {
            *fromGame = false;
            continueButton->OnClickContinueButton();
        }
    }
    // Dismissing the first language choice counts as making it, and the speed chooser follows 0.05
    // s after the pop-up has closed.
    if (firstLanguageChoice) {
        StartRoutine([this]() -> engine::Routine {
            co_await engine::Wait(0.05);
            node().GetComponent<SpeedChooserController>()->Activate();
        });
    } else if (speedQuestion) {
        // Putting the question off only means something when it was the question that closed.
        SpeedChooserController::SetAskLater_ClickedOutside();
    }
}

}  // namespace zorvane
