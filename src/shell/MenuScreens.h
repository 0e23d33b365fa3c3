#pragma once

#include "engine/core/Scene.h"

namespace zorvane {

class InGameUI;
class MainMenu;

// The title screen and the in-game display, built on the user-interface canvas.
extern const engine::Template<MainMenu> MainMenuTemplate;
extern const engine::Template<InGameUI> InGameUITemplate;

}  // namespace zorvane
