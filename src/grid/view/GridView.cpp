/*
 * Lays out the background cells as rows of child nodes and finds them again by child index, so the
 * order of the children is the grid's coordinate system. CreateGrid sets the shared cell size
 * first, since CreateRow places and scales cells with it. Markers and highlights put on by
 * MarkBlock are remembered in two lists, which RestoreGridView undoes and empties.
 */
#include "src/grid/view/GridView.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TemplateRegistry.h"
#include "src/grid/controller/round/GridGeometry.h"
#include "src/grid/view/GridItemView.h"
#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"

#include <string>

namespace zorvane {

namespace {

const bool resetRegistered = engine::ClassState::Register("GridView", &GridView::ResetClassState);

// Only the standard grid is ever recoloured.
constexpr int THEMED_COLUMNS = 5;
constexpr int THEMED_ROWS = 8;

}  // namespace

GridView::GridView()
    : cellTemplate(GridCellTemplate),
      rowTemplate([](engine::Node& parent) -> engine::Node& { return parent.CreateChild("Row"); }),
      markerTemplate(GridMarkerTemplate) {}

// The cell size is static and would otherwise carry over from the last grid made.
void GridView::ResetClassState() {
    multiplier = 1;
}

// Checks y against the number of rows, then x against the cells of that very row, so rows of
// different lengths are handled. The result is the live node, not a copy.
engine::Node* GridView::CellUnder(const engine::Node* rows, GridPosition gridPos) {
    if (!rows || gridPos.x < 0 || gridPos.y < 0 ||
        static_cast<size_t>(gridPos.y) >= rows->childCount()) {
        return nullptr;
    }
    const engine::Node& row = rows->GetChild(static_cast<size_t>(gridPos.y));
    if (static_cast<size_t>(gridPos.x) >= row.childCount()) {
        return nullptr;
    }
    return &row.GetChild(static_cast<size_t>(gridPos.x));
}

GridItemView* GridView::GetGridItem(GridPosition gridPos) const {
    engine::Node* cell = GetGridCell(gridPos);
    return cell ? cell->GetComponent<GridItemView>() : nullptr;
}

std::optional<std::pair<engine::Vector3, engine::Vector3>> GridView::WorldCorners() const {
    const engine::Node* rows = rowParent.Get();
    if (!rows || rows->childCount() == 0 || rows->GetChild(0).childCount() == 0) {
        return std::nullopt;
    }
    // The first cell of the bottom row and the last cell of the top row span the grid, since row 0
    // is the lowest.
    const engine::Node& top = rows->GetChild(rows->childCount() - 1);
    const GridItemView* first = rows->GetChild(0).GetChild(0).GetComponent<GridItemView>();
    const GridItemView* last = top.GetChild(top.childCount() - 1).GetComponent<GridItemView>();
    if (!first || !last) {
        return std::nullopt;
    }
    // The tile's own size is used, so the gap around it is left out: half of 0.92 is 0.46. For 5
    // by 8 cells of scale 1 the corners are (-0.46, -0.46) and (4.46, 7.46) in row parent units.
    const engine::Vector2 half = first->cellSprite->size * 0.5f;
    return std::pair{first->node().TransformPoint({-half.x, -half.y, 0}),
                     last->node().TransformPoint({half.x, half.y, 0})};
}

// Rows are appended to the row parent, so row y is child y only if the parent was empty before.
// Sizes of zero or less are refused, which also keeps the division below valid.
void GridView::CreateGrid(int length, int height) {
    if (length <= 0 || height <= 0) {
        LOG_ERROR(GridView, "no grid of {} by {}", length, height);
        return;
    }
    if (!rowParent) {
        rowParent = node().CreateChild("Rows");
    }
    multiplier = GridGeometry::width / static_cast<float>(length);
    for (int row = 0; row < height; ++row) {
        CreateRow(length, multiplier * static_cast<float>(row));
    }
}

void GridView::CreateRow(int length, float y) {
    engine::Node& row = engine::Instantiate(rowTemplate, *rowParent);
    for (int x = 0; x < length; ++x) {
        engine::Node& cell = engine::Instantiate(cellTemplate, row).node();
        cell.localPosition = {multiplier * static_cast<float>(x), 0, 0};
        cell.localScale = {multiplier, multiplier, multiplier};
        cell.name = "Block" + std::to_string(x);
    }
    row.localPosition = {0, y, 0};
    // Recovers the row number from its height. The added half guards against rounding: a quotient
    // of 2.9999998 would be cut to 2, but with the half it gives 3.
    row.name = "Row" + std::to_string(static_cast<int>(y / multiplier + 0.5f));
}

// Covers the first 5 columns and 8 rows; on a smaller grid the missing cells come back as null and
// are skipped.
void GridView::ChangeColorsOfAllBlocks(engine::Color c) {
    for (int y = 0; y < THEMED_ROWS; ++y) {
        for (int x = 0; x < THEMED_COLUMNS; ++x) {
            if (GridItemView* cell = GetGridItem({x, y})) {
                cell->cellSprite->color = c;
            }
        }
    }
}

// The marker becomes a child of the cell and so takes on its scale. A node without a GridItemView
// still gets the marker, but no highlight.
void GridView::MarkBlock(engine::Node& cell) {
    engine::Node& marker = engine::Instantiate(markerTemplate, cell);
    marker.localPosition = {};
    marker.localScale = engine::Vector3::One();
    blockMarkerList.emplace_back(marker);
    if (GridItemView* item = cell.GetComponent<GridItemView>()) {
        item->SetHighlight(true);
        gridHighlightList.emplace_back(*item);
    }
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayMarkerSound();
    }
}

void GridView::RestoreGridView() {
    for (const auto& marker : blockMarkerList) {
        // A marker may have gone with its cell since it was placed, so each reference is tested
        // before use.
        if (marker) {
            engine::Destroy(*marker);
        }
    }
    for (const auto& item : gridHighlightList) {
        if (item) {
            item->SetHighlight(false);
        }
    }
    // AreBlockMarkersPresent looks only at this list, so clearing it is what reports the hints as
    // gone.
    blockMarkerList.clear();
    gridHighlightList.clear();
}

const engine::Template<> GridMarkerTemplate = [](engine::Node& cell) -> engine::Node& {
    engine::Node& marker = cell.CreateChild("Marker");
    engine::Sprite& ring = marker.AddComponent<engine::Sprite>();
    ring.size = {0.5f, 0.5f};
    // Half the side length, which makes the square a circle.
    ring.radius = 0.25f;
    ring.outline = 0.08f;
    ring.color = engine::Color::FromBytes(255, 120, 60, 220);
    ring.sortingOrder = 2;
    return marker;
};

namespace {

const bool templateRegistered =
    engine::TemplateRegistry::Register("grid marker", GridMarkerTemplate);

}  // namespace

}  // namespace zorvane
