#pragma once

#include "engine/core/Ref.h"
#include "src/language/Kanji.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorvane {

class BlockKanji;

// Where the kanji blocks of the falling-shape engine stand, by truncated world position, with
// the state before the last rebuild; the merge and word searches look at the runs of blocks in
// a 5 × 5 window around a block. Blocks whose destruction is under way are not placed, so a
// rebuild in the frame of a merge never finds them again.
class GridKanjiModel {
  public:
    static inline bool IS_DEBUG = false;
    static constexpr int MAX_CHAIN_SIZE = 3;

    using Blocks = std::vector<BlockKanji*>;
    using State = std::vector<engine::Ref<BlockKanji>>;

    struct Merge {
        Blocks window;
        Kanji kanji;
    };
    struct Word {
        Blocks window;
        std::string literal;
    };

    GridKanjiModel(int horzSize, int vertSize);

    void ResetGrid();
    void AddKanji(BlockKanji* bk, int x, int y);
    BlockKanji* GetBlockKanji(int x, int y) const;
    void RemoveBlockKanji(int x, int y);
    void RemoveBlockKanji(BlockKanji* bk);
    void RemoveRegion(const Blocks& blockList, int radius);
    // Row runs (bottom row first, left to right), then column runs, inside the window.
    std::vector<Blocks> FindChainsInGrid(const BlockKanji* activeBlock) const;
    // The first window of 3, then of 2, of each run whose kanji make up at least one kanji,
    // with one of those chosen at random.
    std::optional<Merge> FindCompoundKanjiInGrid(const BlockKanji* activeBlock) const;
    // The first window of standalone kanji that reads as a word forwards or backwards.
    std::optional<Word> FindWordsInGrid(const BlockKanji* activeBlock) const;
    // The windows tried in a run: (start, length), all of 3 and then all of 2.
    static std::vector<std::pair<size_t, size_t>> WindowsOf(size_t runLength);
    static bool CanBeWord(const Blocks& bkList);
    static std::string GetStringFromBlockList(const Blocks& blist);
    void SetLastState() { lastState = current; }
    bool HasStateChanged() const;
    std::string Display(const State& state) const;
    std::string Display() const { return Display(current); }

    static std::pair<int, int> CellOf(const BlockKanji& block);

  private:
    bool Inside(int x, int y) const;
    size_t Slot(int x, int y) const;

    int horizontalSize;
    int verticalSize;
    State current;
    State lastState;
};

}  // namespace zorvane
