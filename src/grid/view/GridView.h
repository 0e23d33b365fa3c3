#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector3.h"
#include "src/grid/model/GridPosition.h"

#include <optional>
#include <utility>
#include <vector>

namespace zorvane {

class GridItemView;

// The grid's background cells: row y is the y-th child of `rowParent`, cell x the x-th child of
// its row, each a `GridItemView`. Recoloured by the theme; the hint markers sit on cells.
class GridView : public engine::Behaviour {
  public:
    // World units per cell: 1 until a grid is made.
    static inline float multiplier = 1;
    static constexpr engine::Color origBlockColor = engine::Color::FromBytes(240, 240, 240);
    static constexpr engine::Color darkThemeColor = engine::Color::FromBytes(124, 124, 124);

    static void ResetClassState();
    static float GetMultiplier() { return multiplier; }
    // The cell at (x, y) under a row parent, or null where there is none.
    static engine::Node* CellUnder(const engine::Node* rows, GridPosition gridPos);

    // The scene may supply its own; these are the built-in ones.
    engine::Template<GridItemView> cellTemplate;
    engine::Template<> rowTemplate;
    engine::Template<> markerTemplate;

    GridView();
    engine::Ref<engine::Node> rowParent;

    // `height` rows of `length` cells; the row parent is (0, 0) of cell (0, 0).
    void CreateGrid(int length, int height);
    void CreateRow(int length, float y);
    engine::Node* GetGridCell(GridPosition gridPos) const {
        return CellUnder(rowParent.Get(), gridPos);
    }
    GridItemView* GetGridItem(GridPosition gridPos) const;
    // The cells' outer corners in the world: the lower left and the upper right (none before a
    // grid is made).
    std::optional<std::pair<engine::Vector3, engine::Vector3>> WorldCorners() const;

    void ChangeColorsOfAllBlocks(engine::Color c);
    void ChangeToDarkTheme() { ChangeColorsOfAllBlocks(darkThemeColor); }
    void ChangeToNormalTheme() { ChangeColorsOfAllBlocks(origBlockColor); }
    void RestoreBlockColors() { ChangeColorsOfAllBlocks(origBlockColor); }

    // A hint marker on the cell, with its highlight shown.
    void MarkBlock(engine::Node& cell);
    // Every marker removed and its highlight hidden.
    void RestoreGridView();
    bool AreBlockMarkersPresent() const { return !blockMarkerList.empty(); }

  private:
    std::vector<engine::Ref<engine::Node>> blockMarkerList;
    std::vector<engine::Ref<GridItemView>> gridHighlightList;
};

// The hint marker: a ring inside the cell.
extern const engine::Template<> GridMarkerTemplate;

}  // namespace zorvane
