#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Vector2.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace zorvane {

class GameOverPopUp;

// The pop-ups, each under a parent of its own inside the pop-up holder: a card with its title
// and a close button. The ones whose content comes later are the bare card.
engine::Node& BuildPopUpCard(engine::Node& holder, const std::string& name,
                             const std::string& title, engine::Vector2 size = {920, 1080});
// An inactive parent covering the holder, for one pop-up.
engine::Node& BuildPopUpParent(engine::Node& holder, const std::string& name);
// The × in the pop-up's top right corner, closing it.
void AddCloseButton(engine::Node& popUp);
// Names the first text at or under each widget (a path from `root`) after its interface-text key,
// so the language chain writes its text.
void LocaliseLabels(engine::Node& root,
                    std::initializer_list<std::pair<const char*, const char*>> pathsAndKeys);
extern const engine::Template<GameOverPopUp> GameOverPopUpTemplate;

}  // namespace zorvane
