#pragma once

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

#include <array>

namespace zorvane {

// One column of the falling-shape grid: the block in each of its 20 rows, or none. A block
// destroyed elsewhere reads as none, so no cell ever refers to a freed block.
struct Column {
    static constexpr int ROWS = 20;
    std::array<engine::Ref<engine::Node>, ROWS> row;
};

}  // namespace zorvane
