#pragma once

#include "src/grid/model/GridPosition.h"

#include <string>

namespace zorvane {

// A grid occupant; the model sets its position whenever it places or moves it.
class Block {
  public:
    virtual ~Block() = default;
    virtual std::string ToString() const { return gridPosition.ToString(); }

    GridPosition gridPosition;
};

}  // namespace zorvane
