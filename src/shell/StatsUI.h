#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/Text.h"
#include "src/shell/PlayerStats.h"

namespace zorvane {

// The statistics pop-up: the lifetime figures from the store, filled each time it is shown,
// and a button that clears some of them.
class StatsUI : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Text> highScore{this, "highScore"};
    engine::Wired<engine::Text> totalScore{this, "totalScore"};
    engine::Wired<engine::Text> biggestCombo{this, "biggestCombo"};
    engine::Wired<engine::Text> unlockedKanji{this, "unlockedKanji"};
    engine::Wired<engine::Text> timeSpent{this, "timeSpent"};
    engine::Wired<engine::Text> numberOfGames{this, "numberOfGames"};
    // The game manager's record (taken at creation); unset, only the store is cleared.
    PlayerStats* stats = nullptr;

    void Awake() override;
    void OnEnable() override { RefreshText(); }
    void RefreshText();
    void ClearStats();
};

}  // namespace zorvane
