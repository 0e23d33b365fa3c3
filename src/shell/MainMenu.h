#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace zorvane {

// The title screen's arrangement: the title, the upper and middle rows of menu buttons and the
// lower row with Continue and Restart, sliding in from above and below.
class MainMenu : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Node> title{this, "title"};
    engine::Wired<engine::Node> menuButtons{this, "menuButtons"};
    engine::Wired<engine::Node> middleMenuButtons{this, "middleMenuButtons"};
    engine::Wired<engine::Node> upperMenuButtons{this, "upperMenuButtons"};
    engine::Wired<engine::Node> restartButton{this, "restartButton"};
    // The lower row's layout.
    engine::Ref<engine::HorizontalLayoutGroup> layout;

    // The screen's height in layout units: 1920, or more on screens taller than 16:9.
    static int GetCalculatedHeight();

    void MainMenuStartAnimation();
    void MainMenuEndAnimation();
    void DisableMenuButtons();

    void Awake() override;
    void OnEnable() override { ShowRows(true); }
    void OnDisable() override { ShowRows(false); }
    // A resized window moves the rows to where they rest for the new height.
    void Update() override;

  private:
    struct Placement {
        float menuButtons, upperMenuButtons, title, middleScale;
    };
    static Placement Shown(float h);
    static Placement Hidden(float h);
    void Animate(const Placement& to, float duration, float scaleDuration);
    void Place(const Placement& at);
    void ShowRows(bool shown);

    int placedFor = 0;
    bool shown = false;
};

}  // namespace zorvane
