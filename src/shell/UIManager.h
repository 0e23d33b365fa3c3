#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Wired.h"
#include "engine/ui/Canvas.h"
#include "src/shell/Menus.h"

#include <vector>

namespace zorvane {

class ContinueButton;
class GlossaryController;
class InGameUI;
class MainMenu;
class PopUp;
class StoreController;

// Swaps the menu and the in-game display with short animations, and runs the pop-up frame:
// the one active pop-up, the dimming panel, the canvas order and closing by a touch outside.
class UIManager : public engine::Behaviour, public engine::Wiring {
  public:
    // The user-interface canvas's order while no pop-up raises it.
    static constexpr int origSortingOrder = 20;

    engine::Wired<MainMenu> mainMenu{this, "mainMenu"};
    engine::Wired<InGameUI> inGameUI{this, "inGameUI"};
    engine::Wired<PopUp> popUps{this, "popUps"};
    engine::Wired<engine::Node> panel{this, "panel"};
    engine::Wired<engine::Canvas> canvas{this, "canvas"};
    engine::Wired<engine::Node> outsideClickBlocker{this, "outsideClickBlocker"};
    engine::Wired<engine::Node> middleMenuButtons{this, "middleMenuButtons"};
    engine::Wired<GlossaryController> glossaryController{this, "glossaryController"};
    engine::Wired<StoreController> storeController{this, "storeController"};
    engine::Wired<ContinueButton> continueButton{this, "continueButton"};
    // Overlay messages over a pop-up: while one is shown, an outside touch closes nothing.
    std::vector<engine::Ref<engine::Node>> overlayMessageObjects;
    engine::Ref<engine::Node> activePopUp;

    // Starts the change to an arrangement; a change still running is stopped, so the menu and
    // the in-game display are never both left shown.
    void ActivateUI(Menus menutype);
    // Restart shown and the row tighter while a round is active or saved.
    void MainMenuArrange();
    void CheckMiddleMenuButtons();

    void ShowPanel() { panel->SetActive(true); }
    // Hides the pop-up, its parent and the dimming panel; the canvas goes back to its order.
    void ClosePanel(engine::Node& panelToClose);
    void RestoreSortingOrder() { canvas->sortingOrder = origSortingOrder; }
    bool AnyOverlayObjectsActive() const;
    // Closes the pop-up when a touch begins outside it in this frame.
    void HideIfClickedOutside(engine::Node& outsidePanel);

    void Update() override;

  private:
    void FitCanvas();
    engine::Routine ActivateMainMenu();
    engine::Routine ActivateInGameUI();

    engine::RoutineHandle arranging;
};

}  // namespace zorvane
