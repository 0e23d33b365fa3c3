#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/core/Wired.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/grid/model/CoinsEarnedPopups.h"

#include <string>

namespace zorvane {

// The pop-up that tells of coins earned, a power-up kanji unlocked or a tip, one at a time for
// five seconds and a half-second fade, the later ones waiting their turn; a tap opens the store
// on the tab of its box. Coins are credited when a pop-up is asked for (CoinsEarnedPopups), so
// one still waiting or on screen when the game ends has paid already and pays nothing again.
class CoinsEarnedPopupController : public engine::Behaviour, public engine::Wiring {
  public:
    using BOX_TYPE = CoinsEarnedPopups::BOX_TYPE;
    using EARN_TYPE = CoinsEarnedPopups::EARN_TYPE;
    using Data = CoinsEarnedPopups::CoinsEarnedPopupControllerData;

    static constexpr const char* prefix = "<line-height=80%>";
    static constexpr float showSeconds = 5;
    static constexpr float fadeSeconds = 0.5f;

    static inline engine::Ref<CoinsEarnedPopupController> instance;
    // The label's right margin, set by the four-argument Activate and kept until the next.
    static inline float rightMargin = 0;

    engine::Wired<engine::Node> coinsAddedPopup{this, "coinsAddedPopup"};
    engine::Wired<engine::Text> label{this, "label"};
    engine::Wired<engine::CanvasGroup> canvasGroup{this, "canvasGroup"};
    engine::Wired<engine::Node> coinBox{this, "coinBox"};
    engine::Wired<engine::Node> trophyBox{this, "trophyBox"};
    engine::Wired<engine::Text> trophyIndexLabel{this, "trophyIndexLabel"};
    engine::Wired<engine::Button> button{this, "button"};
    BOX_TYPE currentBoxType = BOX_TYPE::COIN;

    static void Activate(int numCoinsAdded, EARN_TYPE earnType);
    static void Activate(std::string text, BOX_TYPE boxType, int coinsAdded, float margin);
    // The coins are credited at once; the pop-up is asked for after the real-time delay.
    static void ActivateWithDelay(float delaySeconds, std::string text, BOX_TYPE boxType,
                                  int coinsAdded, float margin);
    static void ResetClassState();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Deactivate();
    void DeactivateImmediately();
    void OnClickButton();

  private:
    void ShowPopup(const Data& popup);
    void SetBox(BOX_TYPE boxType);

    engine::Sequence showing;
};

extern const engine::Template<CoinsEarnedPopupController> CoinsEarnedPopupTemplate;

}  // namespace zorvane
