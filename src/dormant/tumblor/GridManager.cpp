/*
 * Keeps the record of which block fills which cell and uses it to test moves, clear full rows and
 * drop what lies above. A move is tested with IsValidGridPosition and recorded with UpdateGrid;
 * PlaceShape then starts the row clearing, which reads the record alone, so the shape must be
 * recorded first. When no full row is left, the clearing routine removes used-up shapes and asks
 * the host for the next one. Cells and block positions are changed together so that they stay in
 * step.
 */
#include "src/dormant/tumblor/GridManager.h"

#include "engine/core/Scene.h"
#include "src/dormant/tumblor/TumblorHost.h"

#include <cmath>

namespace zorvane {

// Stops at the first block for which f returns false; a shape without "Block" children gives true.
template <class F>
bool GridManager::EachBlock(const engine::Node& obj, F f) {
    for (size_t i = 0; i < obj.childCount(); ++i) {
        engine::Node& child = obj.GetChild(i);
        if (child.tag == "Block" && !f(child)) {
            return false;
        }
    }
    return true;
}

// Rounding absorbs small float errors: 2.9999 becomes 3, where a plain cast would give 2. A half
// such as 2.5 gives 2, and 3.5 gives 4.
GridManager::Cell GridManager::CellOf(engine::Vector2 pos) {
    // nearbyint rounds halves to even, as the default rounding mode does
    return {static_cast<int>(std::nearbyint(pos.x)), static_cast<int>(std::nearbyint(pos.y))};
}

bool GridManager::InsideBorder(engine::Vector2 pos) {
    if (std::isinf(pos.x) || std::isinf(pos.y)) {
        return false;
    }
    // The cast turns -0.4 into 0, which would pass as inside, so IsValidGridPosition hands in
    // rounded cells. There is no upper limit on y, which lets a shape stand partly above the grid.
    const int x = static_cast<int>(pos.x);
    return x >= 0 && x < COLUMNS && static_cast<int>(pos.y) >= 0;
}

bool GridManager::InGrid(Cell cell) {
    return cell.x >= 0 && cell.x < COLUMNS && cell.y >= 0 && cell.y < ROWS;
}

engine::Node* GridManager::At(int x, int y) const {
    if (!InGrid({x, y})) {
        return nullptr;
    }
    return gameGridcol[static_cast<size_t>(x)].row[static_cast<size_t>(y)].Get();
}

bool GridManager::IsValidGridPosition(const engine::Node& obj) const {
    return EachBlock(obj, [&](const engine::Node& block) {
        const engine::Vector3 world = block.position();
        const Cell cell = CellOf({world.x, world.y});
        if (!InsideBorder({static_cast<float>(cell.x), static_cast<float>(cell.y)})) {
            return false;
        }
        const engine::Node* there = At(cell.x, cell.y);
        // The shape is still recorded where it stood before the move, so its own blocks must not
        // count as obstacles.
        return !there || there->parent() == &obj;
    });
}

void GridManager::UpdateGrid(const engine::Node& obj) {
    // The old cells are emptied before the new ones are written. When a shape moves down by one, a
    // block can enter a cell that another of its blocks has just left, and clearing afterwards
    // would wipe it out.
    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < COLUMNS; ++x) {
            engine::Ref<engine::Node>& cell =
                gameGridcol[static_cast<size_t>(x)].row[static_cast<size_t>(y)];
            if (cell && cell->parent() == &obj) {
                cell.Reset();
            }
        }
    }
    EachBlock(obj, [&](engine::Node& block) {
        const engine::Vector3 world = block.position();
        const Cell cell = CellOf({world.x, world.y});
        if (InGrid(cell)) {
            gameGridcol[static_cast<size_t>(cell.x)].row[static_cast<size_t>(cell.y)] = block;
        }
        return true;
    });
}

void GridManager::PlaceShape() {
    StartRoutine(DeleteRows(0));
}

engine::Routine GridManager::DeleteRows(int k) {
    ++clearing;
    TumblorHost* host = TumblorHost::Current();
    // y stays put after a clear. If rows 2 and 3 are full, row 2 goes, row 3 drops into its place
    // and is cleared on the next turn: 200 points and two waits. With no full row there is no
    // wait, and the next shape comes at once.
    for (int y = k; y < ROWS;) {
        if (!IsRowFull(y)) {
            ++y;
            continue;
        }
        DeleteRow(y);
        DecreaseRowsAbove(y + 1);
        if (host) {
            host->PlayLineClearSound();
        }
        co_await engine::Wait(ROW_CLEAR_WAIT);  // then row y again: the rows above dropped in
    }
    if (engine::Node* holder = host ? host->BlockHolder() : nullptr) {
        for (size_t i = 0; i < holder->childCount(); ++i) {
            if (holder->GetChild(i).childCount() <= 1) {  // the pivot alone is left
                engine::Destroy(holder->GetChild(i));
            }
        }
    }
    --clearing;
    if (host) {
        host->Spawn();
    }
}

bool GridManager::IsRowFull(int y) const {
    for (int x = 0; x < COLUMNS; ++x) {
        if (!At(x, y)) {
            return false;
        }
    }
    return true;
}

void GridManager::DeleteRow(int y) {
    if (TumblorHost* host = TumblorHost::Current()) {
        host->OnScore(ROW_POINTS);
    }
    for (int x = 0; x < COLUMNS; ++x) {
        engine::Ref<engine::Node>& cell =
            gameGridcol[static_cast<size_t>(x)].row[static_cast<size_t>(y)];
        engine::Destroy(cell.Get());
        cell.Reset();
    }
}

void GridManager::DecreaseRowsAbove(int y) {
    // From the bottom up, so that each row moves into one already emptied; from the top down, a
    // row would overwrite the one below before that had moved.
    for (int i = y; i < ROWS; ++i) {
        DecreaseRow(i);
    }
}

void GridManager::DecreaseRow(int y) {
    if (y < 1 || y >= ROWS) {
        return;
    }
    for (int x = 0; x < COLUMNS; ++x) {
        Column& column = gameGridcol[static_cast<size_t>(x)];
        engine::Ref<engine::Node>& cell = column.row[static_cast<size_t>(y)];
        if (engine::Node* block = cell.Get()) {
            column.row[static_cast<size_t>(y - 1)] = cell;
            cell.Reset();
            block->localPosition.y -= 1;
        }
    }
}

void GridManager::ClearBoard() {
    StopAllRoutines();
    // A stopped DeleteRows never reaches its own decrement, so the count is set back here;
    // otherwise IsClearingRows would stay true. Its call for the next shape is dropped as well.
    clearing = 0;
    for (int y = 0; y < ROWS; ++y) {
        for (Column& column : gameGridcol) {
            engine::Destroy(column.row[static_cast<size_t>(y)].Get());
            column.row[static_cast<size_t>(y)].Reset();
        }
    }
    TumblorHost* host = TumblorHost::Current();
    if (engine::Node* holder = host ? host->BlockHolder() : nullptr) {
        for (size_t i = 0; i < holder->childCount(); ++i) {
            engine::Destroy(holder->GetChild(i));
        }
    }
}

}  // namespace zorvane
