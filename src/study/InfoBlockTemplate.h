#pragma once

#include "engine/core/Scene.h"
#include "src/study/InfoBlockController.h"

namespace zorvane {

// One detail block with its kanji panel (five tabs) and its word panel, 880 × 940 units.
extern const engine::Template<InfoBlockController> InfoBlockTemplate;

}  // namespace zorvane
