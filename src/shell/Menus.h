#pragma once

namespace zorvane {

// The user interface's arrangements.
enum class Menus { MAIN = 0, INGAME = 1, GAMEOVER = 2 };

}  // namespace zorvane
