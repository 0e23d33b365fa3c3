#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/dormant/tumblor/GridKanjiModel.h"

#include <string>

namespace zorvane {

class BlockKanji;

// The older kanji grid behind the falling shapes: when a shape lands it merges neighbouring
// blocks whose kanji make up one kanji into the landed block, pass after pass until the grid
// stops changing (at most 16), then sets every shape falling again; once all have settled it
// looks for a word near the last landed block and removes the blocks around it.
class GridKanjiController : public engine::Behaviour {
  public:
    static inline bool IS_DEBUG = false;
    static constexpr int MAX_PASSES = 16;

    GridKanjiModel model{10, 20};

    // Returns the passes run (1 to 16).
    int UpdateModelGrid(BlockKanji* blockKanji);
    void CheckState();
    void FormCompoundKanjiFromList(const GridKanjiModel::Blocks& blist, BlockKanji& mainKanji);
    void StartSimpleFreeFall();
    bool IsSimpleFreeFallFinished() const;
    bool HasStateChanged() const { return model.HasStateChanged(); }
    bool CheckWords();
    void SetCurrentBlock(BlockKanji* bk);
    BlockKanji* GetCurrentBlock() const { return currentBlock.Get(); }
    std::string Display() const { return model.Display(); }

  private:
    // One merge of the compound search, when it finds one.
    void FindCompoundKanjiInGrid(BlockKanji* activeBlock);

    engine::Ref<BlockKanji> currentBlock;
};

}  // namespace zorvane
