#pragma once

#include "src/grid/model/Block.h"
#include "src/language/Kanji.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorvane {

// A block carrying one kanji or component and the number of spawned blocks merged into it
// (1 for a new block; above 1 for a composite block).
class KanjiBlock : public Block {
  public:
    KanjiBlock() = default;
    explicit KanjiBlock(Kanji k, int count = 1) : kanji(std::move(k)), componentCount(count) {}

    int GetComponentCount() const { return componentCount; }
    void MergeComponent(const KanjiBlock& newBlock) { componentCount += newBlock.componentCount; }
    void ManuallySetComponentCount(int compCount) { componentCount = compCount; }
    std::string ToString() const override { return kanji.Literal() + gridPosition.ToString(); }

    Kanji kanji;
    int componentCount = 1;
    // Carries a power-up that fires when the block is taken out.
    bool isPoweredUp = false;
};

// Blocks are shared by the grid, the round's block views, power-up records and search results.
using KanjiBlockPtr = std::shared_ptr<KanjiBlock>;
using KanjiBlockList = std::vector<KanjiBlockPtr>;

// Each block's text form on a line of its own (the containers' diagnostics).
inline std::string ToLines(const KanjiBlockList& blocks) {
    std::string text;
    for (const KanjiBlockPtr& block : blocks) {
        text += block->ToString() + "\n";
    }
    return text;
}

}  // namespace zorvane
