#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {

// The view of one row of a recycling list. The list puts one on each row it makes (a row's own
// class may derive from it) and keeps the row's place: dataIndex is the row of the data it shows
// now, which changes every time the view is recycled for another row.
class RecyclingListRow : public Behaviour {
  public:
    std::string identifier;  // the kind of row: views are recycled only for the same kind
    int dataIndex = -1;
    int cellIndex = -1;

    // Shows the row's data again (RecyclingList::RefreshActiveCellViews calls it).
    virtual void RefreshCellView() {}
};

}  // namespace engine
