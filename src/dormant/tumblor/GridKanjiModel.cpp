/*
 * Holds the blocks in a flat array of references, one slot a cell, and searches it for merges and
 * words. Both searches share one path: FindChainsInGrid collects the unbroken runs near a block,
 * WindowsOf cuts each run into pieces of 3 and 2, and the first piece that fits is returned
 * without changing the grid. Removal works through cells, so the grid has to be rebuilt with
 * ResetGrid and AddKanji after blocks move. SetLastState must come before the changes that
 * HasStateChanged is to report.
 */
#include "src/dormant/tumblor/GridKanjiModel.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "src/dormant/tumblor/BlockKanji.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiHand.h"
#include "src/language/StringUtility.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zorvane {

// Members are initialised in the order they are declared, so current has its full size (200 slots
// for 10 by 20) before lastState copies it.
GridKanjiModel::GridKanjiModel(int horzSize, int vertSize)
    : horizontalSize(horzSize),
      verticalSize(vertSize),
      current(static_cast<size_t>(horzSize * vertSize)),
      lastState(current) {}

bool GridKanjiModel::Inside(int x, int y) const {
    return x >= 0 && x < horizontalSize && y >= 0 && y < verticalSize;
}

// Row by row from the bottom: with 10 columns, cell (3, 2) is slot 23. There is no range check
// here, so callers test Inside first or loop within the sizes.
size_t GridKanjiModel::Slot(int x, int y) const {
    return static_cast<size_t>(y * horizontalSize + x);
}

// The cast drops the fraction, so a block at x 4.9 is in column 4.
std::pair<int, int> GridKanjiModel::CellOf(const BlockKanji& block) {
    const engine::Vector3 at = block.node().position();
    return {static_cast<int>(at.x), static_cast<int>(at.y)};
}

void GridKanjiModel::ResetGrid() {
    current.assign(current.size(), {});
}

// A block whose parent is being destroyed is refused too, since it goes with its shape. When two
// blocks fall in one cell, the one added later stays.
void GridKanjiModel::AddKanji(BlockKanji* bk, int x, int y) {
    if (bk && Inside(x, y) && !bk->node().IsDestroyRequested() &&
        !(bk->node().parent() && bk->node().parent()->IsDestroyRequested())) {
        current[Slot(x, y)] = bk;
    }
}

BlockKanji* GridKanjiModel::GetBlockKanji(int x, int y) const {
    return Inside(x, y) ? current[Slot(x, y)].Get() : nullptr;
}

void GridKanjiModel::RemoveBlockKanji(int x, int y) {
    if (BlockKanji* block = GetBlockKanji(x, y)) {
        block->Destroy();
        current[Slot(x, y)].Reset();
    }
}

// Removal goes by position: what is destroyed is the block recorded in the cell where bk stands
// now, so the grid must be up to date. If that cell is empty, nothing happens.
void GridKanjiModel::RemoveBlockKanji(BlockKanji* bk) {
    if (!bk) {
        return;
    }
    const auto [x, y] = CellOf(*bk);
    if (BlockKanji* recorded = GetBlockKanji(x, y)) {
        if (IS_DEBUG) {
            LOG(GridKanjiModel, "Going to remove Kanji at ({},{}): {}", x, y,
                recorded->kanji().Literal());
        }
        RemoveBlockKanji(x, y);
        if (IS_DEBUG) {
            LOG(GridKanjiModel, "removed {} at ({},{})", bk->kanji().Literal(), x, y);
        }
    }
}

void GridKanjiModel::RemoveRegion(const Blocks& blockList, int radius) {
    if (radius < 0) {
        return;
    }
    Blocks collected;
    std::set<const BlockKanji*> seen;
    for (const BlockKanji* listed : blockList) {
        const auto [bx, by] = CellOf(*listed);
        for (int i = -radius; i <= radius; ++i) {
            // Half the height of a disc at column offset i. For radius 2 this gives 2 at the
            // centre, 1 at offset 1 and 0 at offset 2, so 13 cells around each listed block.
            const int e = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - i * i)));
            for (int j = -e; j <= e; ++j) {
                BlockKanji* block = GetBlockKanji(bx + i, by + j);
                // The discs of neighbouring blocks overlap, so a block is collected once, however
                // many discs reach it. Destruction waits until the gathering is done.
                if (block && seen.insert(block).second) {
                    collected.push_back(block);
                }
            }
        }
    }
    for (BlockKanji* block : collected) {
        RemoveBlockKanji(block);
    }
}

std::vector<GridKanjiModel::Blocks> GridKanjiModel::FindChainsInGrid(
    const BlockKanji* activeBlock) const {
    std::vector<Blocks> runs;
    if (!activeBlock) {
        return runs;
    }
    const auto [x, y] = CellOf(*activeBlock);
    const int m = MAX_CHAIN_SIZE;
    // Two cells to each side, cut at the grid's edge: in 10 columns, x = 4 gives 2 to 6 and x = 9
    // gives 7 to 9. A run is cut off there too, so it has at most 5 blocks.
    const int x0 = std::max(0, x - m + 1), x1 = std::min(horizontalSize, x + m) - 1;
    const int y0 = std::max(0, y - m + 1), y1 = std::min(verticalSize, y + m) - 1;
    const auto scan = [&](bool rows) {
        for (int outer = rows ? y0 : x0; outer <= (rows ? y1 : x1); ++outer) {
            Blocks run;
            // Goes one step past the window, where the block counts as none, so that a run
            // reaching the edge is closed and stored as well.
            for (int inner = rows ? x0 : y0; inner <= (rows ? x1 : y1) + 1; ++inner) {
                const bool inWindow = inner <= (rows ? x1 : y1);
                BlockKanji* block =
                    inWindow ? (rows ? GetBlockKanji(inner, outer) : GetBlockKanji(outer, inner))
                             : nullptr;
                if (block) {
                    run.push_back(block);
                } else if (!run.empty()) {
                    runs.push_back(std::move(run));
                    // A moved-from vector has no guaranteed content, so it is emptied before the
                    // next run uses it.
                    run.clear();
                }
            }
        }
    };
    scan(true);
    scan(false);
    return runs;
}

std::vector<std::pair<size_t, size_t>> GridKanjiModel::WindowsOf(size_t runLength) {
    std::vector<std::pair<size_t, size_t>> windows;
    for (size_t length : {size_t{3}, size_t{2}}) {
        // Written as a sum because runLength - length would wrap round for short runs. A run of 4
        // gives (0,3), (1,3), (0,2), (1,2), (2,2); a run of 1 gives none.
        for (size_t start = 0; start + length <= runLength; ++start) {
            windows.emplace_back(start, length);
        }
    }
    return windows;
}

std::optional<GridKanjiModel::Merge> GridKanjiModel::FindCompoundKanjiInGrid(
    const BlockKanji* activeBlock) const {
    for (const Blocks& run : FindChainsInGrid(activeBlock)) {
        for (const auto& [start, length] : WindowsOf(run.size())) {
            Blocks window(run.begin() + static_cast<long>(start),
                          run.begin() + static_cast<long>(start + length));
            KanjiHand hand;
            for (const BlockKanji* block : window) {
                hand.AddKanji(block->kanji());
            }
            const std::vector<Kanji> matches = hand.MatchToKanji();
            if (!matches.empty()) {
                const int pick = engine::Random::Range(0, static_cast<int>(matches.size()));
                return Merge{std::move(window), matches[static_cast<size_t>(pick)]};
            }
        }
    }
    return std::nullopt;
}

std::optional<GridKanjiModel::Word> GridKanjiModel::FindWordsInGrid(
    const BlockKanji* activeBlock) const {
    for (const Blocks& run : FindChainsInGrid(activeBlock)) {
        // The whole run is tested, not each window, so a single kanji that cannot stand alone
        // rules out the run.
        if (run.size() < 2 || !CanBeWord(run)) {
            continue;
        }
        for (const auto& [start, length] : WindowsOf(run.size())) {
            Blocks window(run.begin() + static_cast<long>(start),
                          run.begin() + static_cast<long>(start + length));
            // Forward is left to right in a row and bottom to top in a column, the order in which
            // the runs were collected.
            const std::string forward = GetStringFromBlockList(window);
            const std::string backward =
                GetStringFromBlockList(Blocks(window.rbegin(), window.rend()));
            LOG(GridKanjiModel, "Word check: {}; {}", forward, backward);
            const auto forwardWord = JapaneseWordControl::CreateNewJapaneseWord(forward);
            const auto backwardWord = JapaneseWordControl::CreateNewJapaneseWord(backward);
            // When both directions are words, one is picked at random; the window to be removed is
            // the same either way.
            if (forwardWord && backwardWord) {
                return Word{std::move(window),
                            engine::Random::Range(0, 2) == 0 ? forward : backward};
            }
            if (forwardWord || backwardWord) {
                return Word{std::move(window), forwardWord ? forward : backward};
            }
        }
    }
    return std::nullopt;
}

bool GridKanjiModel::CanBeWord(const Blocks& bkList) {
    return std::all_of(bkList.begin(), bkList.end(),
                       [](const BlockKanji* block) { return block->kanji().IsStandalone(); });
}

std::string GridKanjiModel::GetStringFromBlockList(const Blocks& blist) {
    std::string text;
    for (const BlockKanji* block : blist) {
        text += block->kanji().Literal();
    }
    return text;
}

// Compares the two grids as text, so it is literals that count, not which block holds them: two
// blocks with the same kanji changing places is no change.
bool GridKanjiModel::HasStateChanged() const {
    const std::string before = Display(lastState);
    const std::string now = Display(current);
    if (IS_DEBUG) {
        LOG(GridKanjiModel, "HasStateChanged? {}\n{}", before != now ? "True" : "False",
            StringUtility::Juxtapose(before, now));
    }
    return before != now;
}

// Top row first: each cell as its literal, or "・" when empty.
std::string GridKanjiModel::Display(const State& state) const {
    std::string text;
    for (int y = verticalSize - 1; y >= 0; --y) {
        for (int x = 0; x < horizontalSize; ++x) {
            const BlockKanji* block = state[Slot(x, y)].Get();
            text += block ? block->kanji().Literal() : "・";
        }
        text += "\n";
    }
    return text;
}

}  // namespace zorvane
