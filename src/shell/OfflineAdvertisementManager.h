#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/core/Wired.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <vector>

namespace zorvane {

// Our own stand-in for an advertisement: a thirty-second countdown over a few study-tip pages.
// Activating its object pauses the round and starts the countdown from the top; at the end the
// covering panel closes and a round in play runs again.
class OfflineAdvertisementManager : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr int TIME_LIMIT = 30;
    static constexpr float FADE = 0.5f;

    engine::Wired<engine::Text> timerText{this, "timerText"};
    engine::Wired<engine::CanvasGroup> timerGroup{this, "timerGroup"};
    // At least one.
    std::vector<engine::Ref<engine::Text>> pages;
    int timer = TIME_LIMIT;
    int pageIndex = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Tick();
    void TurnPage();
    engine::Sequence countdown;
    engine::Sequence pageTurn;
};

// The covering panel with the countdown and its pages, inactive.
extern const engine::Template<OfflineAdvertisementManager> OfflineAdTemplate;

}  // namespace zorvane
