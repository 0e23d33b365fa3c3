/*
 * Keeps the blocks of a grid in columns of shared pointers and answers questions about its cells,
 * stacks and discs. A placement, move, swap or gravity step writes both the cell and the block's
 * own gridPosition, because removal, moves and the column queries find a block through that
 * position. GetBlock gives an empty pointer outside the grid, so the neighbour and region queries
 * probe without clipping first. Changes to the cells raise changeCount, by which a caller can tell
 * that they were touched.
 */
#include "src/grid/model/BlockGridModel.h"

#include "engine/core/ClassState.h"

#include <algorithm>
#include <cmath>

namespace zorvane {

namespace {

// The whole part of sqrt(radius² - i²) in single precision, which shapes the discs.
int HalfHeight(int radius, int i) {
    // i must lie within -radius..radius, or the root is of a negative number. For radius 2, i = 1
    // gives sqrt(3), cut to 1.
    return static_cast<int>(std::sqrt(static_cast<float>(radius * radius - i * i)));
}

}  // namespace

// Negative sizes become 0, a grid where every position is out of bounds. The sizes are declared
// before state, so EmptyState already reads their final values.
BlockGridModel::BlockGridModel(int horzSize, int vertSize)
    : horizontalSize(std::max(horzSize, 0)),
      verticalSize(std::max(vertSize, 0)),
      state(EmptyState()) {}

BlockGridModel::State BlockGridModel::EmptyState() const {
    return State(static_cast<size_t>(horizontalSize),
                 std::vector<KanjiBlockPtr>(static_cast<size_t>(verticalSize)));
}

void BlockGridModel::ResetGrid() {
    state = EmptyState();
    ++changeCount;
}

// A block standing in the target cell is replaced. The added block's former cell is not cleared,
// so one already on the grid is shifted with MoveBlock instead.
void BlockGridModel::AddBlock(const KanjiBlockPtr& bk, int x, int y) {
    if (!bk || !Inside(x, y)) {
        return;
    }
    bk->gridPosition = {x, y};
    Cell(x, y) = bk;
    ++changeCount;
}

// Goes by the block's gridPosition, not by its identity: whatever stands in that cell is taken
// out.
void BlockGridModel::RemoveBlock(const KanjiBlockPtr& block) {
    if (block) {
        RemoveBlock(block->gridPosition.x, block->gridPosition.y);
    }
}

void BlockGridModel::RemoveBlock(int x, int y) {
    if (Inside(x, y)) {
        Cell(x, y).reset();
        ++changeCount;
    }
}

void BlockGridModel::MoveBlock(const KanjiBlockPtr& block, GridPosition newPosition) {
    if (!block || !IsGridPositionValid(newPosition) ||
        !IsGridPositionInBounds(block->gridPosition)) {
        return;
    }
    const GridPosition old = block->gridPosition;
    Cell(newPosition.x, newPosition.y) = Cell(old.x, old.y);
    block->gridPosition = newPosition;
    // Cleared last, because block may be a reference to this very cell and is still needed for its
    // new position.
    Cell(old.x, old.y).reset();
    ++changeCount;
}

void BlockGridModel::SwapBlocks(GridPosition gp0, GridPosition gp1) {
    if (!IsGridPositionInBounds(gp0) || !IsGridPositionInBounds(gp1)) {
        return;
    }
    std::swap(Cell(gp0.x, gp0.y), Cell(gp1.x, gp1.y));
    // Either cell may be empty; then only the block that did change places gets a new position.
    if (const KanjiBlockPtr& moved = Cell(gp1.x, gp1.y)) {
        moved->gridPosition = gp1;
    }
    if (const KanjiBlockPtr& moved = Cell(gp0.x, gp0.y)) {
        moved->gridPosition = gp0;
    }
    ++changeCount;
}

bool BlockGridModel::IsGridPositionInBounds(GridPosition gridPos) const {
    return Inside(gridPos.x, gridPos.y);
}

bool BlockGridModel::IsGridPositionValid(GridPosition gridPos) const {
    return Inside(gridPos.x, gridPos.y) && !Cell(state, gridPos.x, gridPos.y);
}

KanjiBlockPtr BlockGridModel::GetBlock(int x, int y) const {
    return Inside(x, y) ? Cell(state, x, y) : nullptr;
}

bool BlockGridModel::IsEmpty() const {
    return GetAllKanjiBlocks().empty();
}

bool BlockGridModel::IsEmptyBelow(GridPosition gridPosition) const {
    // Row 0 rests on the floor, so it never counts as empty below.
    return gridPosition.y > 0 && !GetBlock(gridPosition.x, gridPosition.y - 1);
}

bool BlockGridModel::IsOccupiedAbove(GridPosition gridPosition) const {
    return gridPosition.y >= verticalSize - 1 || GetBlock(gridPosition.x, gridPosition.y + 1);
}

KanjiBlockList BlockGridModel::GetBlocksAbove(GridPosition gridPosition) const {
    KanjiBlockList blocks;
    // Starts at the given row itself, so a block standing there is part of the list; gaps are
    // skipped.
    for (int y = std::max(gridPosition.y, 0); y < verticalSize; ++y) {
        if (KanjiBlockPtr block = GetBlock(gridPosition.x, y)) {
            blocks.push_back(std::move(block));
        }
    }
    return blocks;
}

KanjiBlockPtr BlockGridModel::FindHighestBlockInColumn(int colNumber) const {
    KanjiBlockPtr top;
    for (int y = 0; y < verticalSize; ++y) {
        KanjiBlockPtr block = GetBlock(colNumber, y);
        if (!block) {
            break;
        }
        top = std::move(block);
    }
    return top;
}

std::optional<GridPosition> BlockGridModel::FindHighestEmptyInColumn(int colNumber) const {
    const KanjiBlockPtr top = FindHighestBlockInColumn(colNumber);
    // A stack of three gives row 3; in a grid of 8 rows a full stack gives row 8, which is refused
    // below.
    const int row = top ? top->gridPosition.y + 1 : 0;
    if (row >= verticalSize) {
        return std::nullopt;
    }
    return GridPosition{colNumber, row};
}

KanjiBlockList BlockGridModel::FindAdjacentsToHighestInColumn(int colNumber) const {
    KanjiBlockList adjacents;
    if (const auto cell = FindHighestEmptyInColumn(colNumber)) {
        for (const GridPosition next :
             {GridPosition{cell->x - 1, cell->y}, GridPosition{cell->x + 1, cell->y},
              GridPosition{cell->x, cell->y - 1}}) {
            if (KanjiBlockPtr block = GetBlock(next.x, next.y)) {
                adjacents.push_back(std::move(block));
            }
        }
    }
    return adjacents;
}

KanjiBlockPtr BlockGridModel::GetNearbyBlock(GridPosition gridPos) const {
    // For (3, 4) the cells are tried in the order (2, 3), (2, 4), (3, 3), (3, 4), so the
    // position's own cell comes last.
    for (int x = std::max(0, gridPos.x - 1); x <= gridPos.x; ++x) {
        for (int y = std::max(0, gridPos.y - 1); y <= gridPos.y; ++y) {
            if (KanjiBlockPtr block = GetBlock(x, y)) {
                return block;
            }
        }
    }
    return nullptr;
}

KanjiBlockList BlockGridModel::GetAllKanjiBlocks() const {
    KanjiBlockList blocks;
    for (int y = 0; y < verticalSize; ++y) {
        for (int x = 0; x < horizontalSize; ++x) {
            if (const KanjiBlockPtr& block = Cell(state, x, y)) {
                blocks.push_back(block);
            }
        }
    }
    return blocks;
}

KanjiBlockList BlockGridModel::FindMergedKanjiBlocks() const {
    KanjiBlockList merged = GetAllKanjiBlocks();
    std::erase_if(merged, [](const KanjiBlockPtr& block) { return block->componentCount <= 1; });
    return merged;
}

int BlockGridModel::FindGridCompositeCount() const {
    int count = 0;
    for (const KanjiBlockPtr& block : FindMergedKanjiBlocks()) {
        // Counts the joins behind each block: component counts of 3 and 2 add 2 + 1 = 3.
        count += block->componentCount - 1;
    }
    return count;
}

bool BlockGridModel::ApplyGravityForOneFrame() {
    bool moved = false;
    for (int x = 0; x < horizontalSize; ++x) {
        int gap = 0;
        while (gap < verticalSize && Cell(x, gap)) {
            Cell(x, gap)->gridPosition = {x, gap};
            ++gap;
        }
        // Everything above the lowest gap falls one row; a gap with nothing above stays.
        bool columnMoved = false;
        // Runs upward so that each target cell is already vacated. With rows 0, 1, 3 and 4 filled
        // the gap is 2: row 3 falls to 2, then row 4 to 3. Gaps higher up move down along with the
        // blocks around them.
        for (int from = gap + 1; from < verticalSize; ++from) {
            if (KanjiBlockPtr& falling = Cell(x, from)) {
                // Set before the pointer is moved away, since falling is empty afterwards.
                falling->gridPosition = {x, from - 1};
                Cell(x, from - 1) = std::move(falling);
                columnMoved = true;
            }
        }
        moved = moved || columnMoved;
    }
    if (moved) {
        ++changeCount;
    }
    return !moved;
}

std::string BlockGridModel::Display(const State& grid) {
    std::string dump;
    const int width = static_cast<int>(grid.size());
    const int height = width > 0 ? static_cast<int>(grid[0].size()) : 0;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const KanjiBlockPtr& block = grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (!block) {
                dump += "・";
            } else if (block->kanji.CanLiteralBeDisplayedInAllFonts()) {
                dump += block->kanji.Literal();
            } else {
                dump += "※";
            }
        }
        dump += '\n';
    }
    return dump;
}

KanjiBlockList BlockGridModel::GetRegion(const KanjiBlockList& blockList, int radius) const {
    KanjiBlockList region;
    if (radius < 0) {
        return region;
    }
    for (const KanjiBlockPtr& centre : blockList) {
        // Radius 2 gives columns of 1, 3, 5, 3 and 1 cells, 13 in all.
        for (int i = -radius; i <= radius; ++i) {
            const int h = HalfHeight(radius, i);
            for (int j = -h; j <= h; ++j) {
                KanjiBlockPtr block =
                    GetBlock(centre->gridPosition.x + i, centre->gridPosition.y + j);
                // Discs of neighbouring centres overlap, so a block already met is left out.
                if (block && std::find(region.begin(), region.end(), block) == region.end()) {
                    region.push_back(std::move(block));
                }
            }
        }
    }
    return region;
}

std::vector<GridPosition> BlockGridModel::GetRegionPerimeter(GridPosition gridPosition,
                                                             int radius) {
    std::vector<GridPosition> perimeter;
    for (int i = -radius; i <= radius; ++i) {
        const int h = HalfHeight(radius, i);
        // At both ends h is 0 and the two points are the same, hence the check below. Points
        // outside the grid stay in the list.
        for (const GridPosition p : {GridPosition{gridPosition.x + i, gridPosition.y + h},
                                     GridPosition{gridPosition.x + i, gridPosition.y - h}}) {
            if (std::find(perimeter.begin(), perimeter.end(), p) == perimeter.end()) {
                perimeter.push_back(p);
            }
        }
    }
    return perimeter;
}

std::vector<std::vector<GridPosition>> BlockGridModel::GetListOfPerimeters(
    GridPosition gridPosition, int radius) {
    std::vector<std::vector<GridPosition>> perimeters;
    // Stops short of radius: 3 gives the rings of radii 0, 1 and 2, each stored at the index of
    // its radius.
    for (int r = 0; r < radius; ++r) {
        perimeters.push_back(GetRegionPerimeter(gridPosition, r));
    }
    return perimeters;
}

void BlockGridModel::ResetClassState() {
    IS_DEBUG = false;
}

// The flag is there so that its initialiser registers the reset during static initialisation.
const bool resetRegistered =
    engine::ClassState::Register("BlockGridModel", &BlockGridModel::ResetClassState);

}  // namespace zorvane
