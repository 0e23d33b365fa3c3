#pragma once

#include "engine/core/Behaviour.h"

namespace zorvane {

// The older falling-shape engine's kanji grid; dormant, held by the manager registry.
class GridKanjiController : public engine::Behaviour {};

}  // namespace zorvane
