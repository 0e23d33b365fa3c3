#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/grid/model/StorePowerups.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvane {

// The in-game launcher of the store power-ups the player owns: one at a time with its icon and
// count, stepped through with two arrows, launched with a 3 s lock-out; every 30 s it picks an
// owned one at random and pulses to remind the player of it.
class StorePowerupView : public engine::Behaviour, public engine::Wiring {
  public:
    struct Product {
        std::string id;
        std::string icon;
    };
    // The store's power-up products in catalogue order.
    static const std::vector<Product> products;
    // The shown product, kept across openings and shared by every launcher.
    static inline int powerupIndex = 0;
    // The power-up controller's launch (the main scene sets the round's).
    static inline std::function<void(STORE_POWERUP)> launchStorePowerup;
    static constexpr float lockOutTimer = 3;
    static constexpr float repeatRate = 30;

    engine::Wired<engine::Text> powerupImage{this, "powerupImage"};
    engine::Wired<engine::Text> numberRemaining{this, "numberRemaining"};
    engine::Wired<engine::Node> disabledOverlay{this, "disabledOverlay"};
    engine::Wired<engine::Button> powerupButton{this, "powerupButton"};
    engine::Wired<engine::Button> previousButton{this, "previousButton"};
    engine::Wired<engine::Button> nextButton{this, "nextButton"};
    bool lockOut = false;

    static void ResetClassState();

    void Awake() override;
    void OnEnable() override { SetPowerup(powerupIndex); }
    void Update() override;

    // Once per launcher; also for a giver that uses the launcher before it first runs.
    void Init();
    void SetCurrent(const std::string& id);
    void SetPowerup(int index);
    void SetNextPowerup();
    void SetPreviousPowerup();
    void LaunchPowerup();
    void SetButtonState(bool state) { powerupButton->SetInteractable(state); }
    void Reminder();
    std::string GetCurrentID() const { return products[powerupIndex].id; }

  private:
    void UpdateNumberRemaining(int number);
    void AnimateReminder();

    bool isInited = false;
    int shownCount = -1;
    InvokeId lockOutRemoval = 0;
};

extern const engine::Template<StorePowerupView> StorePowerupTemplate;

}  // namespace zorvane
