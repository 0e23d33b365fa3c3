#pragma once

#include "engine/core/Scene.h"

#include <string>

namespace zorvane {

class GameOverPopUp;

// The pop-ups, each under a parent of its own inside the pop-up holder: a card with its title
// and a close button. The ones whose content comes later are the bare card.
engine::Node& BuildPopUpCard(engine::Node& holder, const std::string& name,
                             const std::string& title);
extern const engine::Template<GameOverPopUp> GameOverPopUpTemplate;
extern const engine::Template<> PlayerStatsPopUpTemplate;

}  // namespace zorvane
