#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace zorvane {

// The grid's empty cells drawn in the world, recoloured by the theme. The blocks and their
// markers come with the block-grid game's views.
class GridView : public engine::Behaviour {
  public:
    // World units between cell centres.
    static constexpr float multiplier = 2;
    static constexpr engine::Color NORMAL_CELL{1, 1, 1, 0.5f};
    static constexpr engine::Color DARK_CELL{0.3f, 0.3f, 0.33f, 0.9f};

    // Cells centred on the node.
    void CreateGrid(int columns, int rows);
    void ChangeToDarkTheme() { Recolour(DARK_CELL); }
    void ChangeToNormalTheme() { Recolour(NORMAL_CELL); }
    bool AreBlockMarkersPresent() const { return false; }
    const std::vector<engine::Ref<engine::Sprite>>& Cells() const { return cells; }

  private:
    void Recolour(engine::Color colour);

    std::vector<engine::Ref<engine::Sprite>> cells;
};

}  // namespace zorvane
