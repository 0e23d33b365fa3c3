#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "src/grid/model/GridPosition.h"
#include "src/grid/model/GridSearch.h"
#include "src/grid/model/KanjiBlock.h"
#include "src/grid/model/KanjiContainer.h"
#include "src/grid/model/WordContainer.h"
#include "src/language/KanjiHand.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvane {

// The playing field: cells of blocks (row 0 at the bottom), with placement, one-row gravity
// steps, the grid dump, geometric and column queries, and the searches for words and composable
// kanji among touching blocks. No view and no timing of its own. Main thread only.
class BlockGridModel {
  public:
    // Indexed [x][y]; an empty pointer is an empty cell.
    using State = std::vector<std::vector<KanjiBlockPtr>>;
    using Chains = std::vector<KanjiBlockList>;
    using Preferred = std::vector<std::string>;

    static constexpr int MAX_CHAIN_SIZE = 8;
    static inline bool IS_DEBUG = false;
    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();

    BlockGridModel(int horzSize, int vertSize);

    int HorizontalSize() const { return horizontalSize; }
    int VerticalSize() const { return verticalSize; }
    // Counts every change of the cells, including one between blocks that show the same literal
    // (which the grid dump cannot see).
    uint64_t ChangeCount() const { return changeCount; }

    void ResetGrid();
    void AddBlock(const KanjiBlockPtr& bk, int x, int y);
    void AddBlock(const KanjiBlockPtr& bk, GridPosition gridPosition) {
        AddBlock(bk, gridPosition.x, gridPosition.y);
    }
    // The removed block keeps its position.
    void RemoveBlock(const KanjiBlockPtr& block);
    void RemoveBlock(int x, int y);
    void MoveBlock(const KanjiBlockPtr& block, GridPosition newPosition);
    void SwapBlocks(GridPosition gp0, GridPosition gp1);

    bool IsGridPositionInBounds(GridPosition gridPos) const;
    bool IsGridPositionValid(GridPosition gridPos) const;
    KanjiBlockPtr GetBlock(int x, int y) const;
    bool IsEmpty() const;
    bool IsEmptyBelow(GridPosition gridPosition) const;
    bool IsOccupiedAbove(GridPosition gridPosition) const;
    KanjiBlockList GetBlocksAbove(GridPosition gridPosition) const;
    // The top of the column's bottom stack; a block above a gap never counts.
    KanjiBlockPtr FindHighestBlockInColumn(int colNumber) const;
    std::optional<GridPosition> FindHighestEmptyInColumn(int colNumber) const;
    // Where a block dropped on the column comes to rest, the falling block not counted as
    // part of the stack it falls onto; none for a full column.
    std::optional<GridPosition> FindLandingCell(int colNumber,
                                                const KanjiBlockPtr& controlledKanjiBlock) const;
    KanjiBlockList FindAdjacentsToHighestInColumn(int colNumber) const;
    KanjiBlockPtr GetNearbyBlock(GridPosition gridPos) const;
    KanjiBlockList FindMergedKanjiBlocks() const;
    int FindGridCompositeCount() const;
    KanjiBlockList GetAllKanjiBlocks() const;

    // In every column everything above the lowest gap falls one row; true when nothing moved.
    bool ApplyGravityForOneFrame();
    bool IsEqual(const State& other) const { return Display(other) == Display(state); }
    // Rows from the top, each cell its literal ("※" when not every font shows it, "・" when
    // empty), a line feed after every row.
    static std::string Display(const State& grid);
    std::string ToString() const { return Display(state); }
    const State& GetState() const { return state; }

    // The blocks within the radius of any listed block, each once, in the order met.
    KanjiBlockList GetRegion(const KanjiBlockList& blockList, int radius) const;
    static std::vector<GridPosition> GetRegionPerimeter(GridPosition gridPosition, int radius);
    static std::vector<std::vector<GridPosition>> GetListOfPerimeters(GridPosition gridPosition,
                                                                      int radius);

    // ---- searches ----
    using WordCallback = std::function<void(const std::optional<WordContainer>&)>;
    using KanjiCallback = std::function<void(const std::optional<KanjiContainer>&)>;

    // Frame-sliced over the groups taken now, one group per frame, largest first; the callback
    // runs exactly once (at once for an empty grid).
    void FindWordsInGrid_Async(engine::Behaviour& justToStart, Preferred preferredMatches,
                               WordCallback callback) const;
    void FindAllCompoundKanjiInGrid_Async(engine::Behaviour& justToStart,
                                          KanjiCallback callback) const;

    // What one group of a search makes: the first word of its windows (a preferred one first)
    // or a kanji drawn among those its windows compose.
    static std::optional<WordContainer> FindWordInGroup(const KanjiBlockList& group,
                                                        const Preferred& preferredMatches);
    static std::optional<KanjiContainer> FindKanjiInGroup(const KanjiBlockList& group);

    std::optional<WordContainer> FindWordsInGrid(const KanjiBlockPtr& activeKanjiBlock,
                                                 const Preferred& preferredMatches,
                                                 bool overrideActiveBlock) const;
    static std::optional<WordContainer> FindWordsInGrid(const Chains& gridChains,
                                                        const Preferred& preferredMatches,
                                                        int maxWordSize);
    std::optional<KanjiContainer> FindCompoundKanjiInGrid(const KanjiBlockPtr& activeBlock,
                                                          bool overrideActiveBlock) const;
    static std::optional<KanjiContainer> FindCompoundKanjiInGrid(const Chains& gridChains,
                                                                 int maxChainSize);
    bool AreWordsInGrid(const Preferred& words, const KanjiBlockPtr& activeBlock) const;
    // Whether the kanji dropped on the column would make a kanji or a word of up to eight
    // kanji with the runs of its landing row and column that it joins (the falling block taking
    // no part); the grid itself is not changed.
    bool AreWordsOrKanjiAtPosition(const Kanji& kanji, int colNumber,
                                   const KanjiBlockPtr& controlledKanjiBlock) const;
    // The same over three frames; the last value yielded is the answer. The model must outlive
    // the routine.
    static engine::ValueRoutine<bool> AreWordsOrKanjiAtPosition(const BlockGridModel& model,
                                                                Kanji kanji, int colNumber,
                                                                KanjiBlockPtr controlledKanjiBlock);
    std::optional<Kanji> FindKanjiThatWillMakeWordInTops() const;
    std::vector<GridPosition> FindBlocksWithComponent(const Kanji& component) const;

    Chains FindChainsInGrid(const KanjiBlockPtr& activeBlock) const;
    Chains FindChainsInGrid(GridPosition gridPos, const State& currentState,
                            int maxChainSize) const;
    Chains FindChainsInGridFromAPos(GridPosition gridPos, const State& currentState,
                                    int maxChainSize) const;
    Chains FindChainsInGrid() const;
    // Row runs and column stacks on row 0 of at least minSize blocks, largest first.
    Chains FindGroupsInGrid(int minSize) const;

    static Chains GetConsecutiveSublists(const KanjiBlockList& kanjiList, int minSize);
    // A run of blocks read in place, such as a window of a chain.
    using BlockSpan = std::span<const KanjiBlockPtr>;
    static bool CanBeWord(BlockSpan bkList);
    static std::string GetStringFromKanjiBlockList(BlockSpan blist);
    static KanjiHand GetKanjiHandFromBlockList(BlockSpan blist);

    bool alwaysHardCheck = false;

  private:
    State EmptyState() const;
    bool Inside(int x, int y) const {
        return x >= 0 && x < horizontalSize && y >= 0 && y < verticalSize;
    }
    const KanjiBlockPtr& Cell(const State& grid, int x, int y) const {
        return grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
    }
    KanjiBlockPtr& Cell(int x, int y) {
        return state[static_cast<size_t>(x)][static_cast<size_t>(y)];
    }
    // Runs of occupied cells of one row (columns x0..x1) or one column (rows y0..y1).
    void AppendRowRuns(Chains& chains, const State& grid, int y, int x0, int x1) const;
    void AppendColumnRuns(Chains& chains, const State& grid, int x, int y0, int y1) const;
    // The search over the runs within reach of a position (FindChainsInGrid's chains).
    template <class Result, class Search>
    std::optional<Result> SearchAround(GridPosition gridPos, const Search& search) const;
    // Each occupied cell, top row first and right to left, until one gives a result.
    template <class Result, class Search>
    std::optional<Result> FromEveryCell(const Search& search) const;

    // The grid with the falling block taken out and the kanji dropped on the column, and the
    // landing cell; none when the column is full.
    std::optional<std::pair<State, GridPosition>> TrialDrop(
        const Kanji& kanji, int colNumber, const KanjiBlockPtr& controlledKanjiBlock) const;
    // A trial drop's row and column runs and its dropped block.
    struct Landing {
        Chains chains;
        KanjiBlockPtr dropped;
    };
    Landing LandingOf(const std::pair<State, GridPosition>& trial) const;
    // Whether `makes` holds for a window of up to MAX_CHAIN_SIZE blocks holding the dropped one.
    static bool AnyWindowWith(const Landing& landing, bool (*makes)(BlockSpan));

    static engine::Routine FindWordsInGrid_Async(GridSearch search, WordCallback callback);
    static engine::Routine FindAllCompoundKanjiInGrid_Async(GridSearch search,
                                                            KanjiCallback callback);

    int horizontalSize;
    int verticalSize;
    State state;
    uint64_t changeCount = 0;
};

}  // namespace zorvane
