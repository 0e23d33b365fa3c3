#pragma once

#include "engine/core/Scene.h"

#include <string>

namespace zorvane {

class GameOverPopUp;

// The pop-ups, each under a parent of its own inside the pop-up holder: a card with its title
// and a close button. The ones whose content comes later are the bare card.
engine::Node& BuildPopUpCard(engine::Node& holder, const std::string& name,
                             const std::string& title);
// An inactive parent covering the holder, for one pop-up.
engine::Node& BuildPopUpParent(engine::Node& holder, const std::string& name);
// The × in the pop-up's top right corner, closing it.
void AddCloseButton(engine::Node& popUp);
extern const engine::Template<GameOverPopUp> GameOverPopUpTemplate;

}  // namespace zorvane
