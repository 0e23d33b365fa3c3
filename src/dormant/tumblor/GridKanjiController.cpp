/*
 * Settles the grid after a block lands: it reads the blocks in the scene into a model, asks the
 * model for a merge and carries that merge out on the real blocks. The blocks under the holder are
 * the source of truth, so CheckState reads them again after each change to keep cells and scene in
 * step. UpdateModelGrid repeats this, then sets the shapes falling. The word check is a separate
 * step that starts from the block given to SetCurrentBlock.
 */
#include "src/dormant/tumblor/GridKanjiController.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Sprite.h"
#include "src/dormant/tumblor/BlockKanji.h"
#include "src/dormant/tumblor/ShapeMovementController.h"
#include "src/dormant/tumblor/TumblorHost.h"
#include "src/dormant/tumblor/TumblorShape.h"

namespace zorvane {

namespace {

engine::Node* Holder() {
    TumblorHost* host = TumblorHost::Current();
    return host ? host->BlockHolder() : nullptr;
}

}  // namespace

void GridKanjiController::CheckState() {
    model.ResetGrid();
    engine::Node* holder = Holder();
    if (!holder) {
        return;
    }
    for (size_t i = 0; i < holder->childCount(); ++i) {
        engine::Node& child = holder->GetChild(i);
        std::vector<BlockKanji*> blocks;
        // A child of the holder is either a block standing alone or a shape with blocks beneath
        // it; both cases end in one list.
        if (BlockKanji* own = child.GetComponent<BlockKanji>()) {
            blocks.push_back(own);
        } else {
            blocks = child.GetComponentsInChildren<BlockKanji>();
        }
        for (BlockKanji* block : blocks) {
            const auto [x, y] = GridKanjiModel::CellOf(*block);
            if (IS_DEBUG) {
                LOG(GridKanjiController, "Check State: adding {}", block->ToString());
            }
            model.AddKanji(block, x, y);
        }
    }
}

int GridKanjiController::UpdateModelGrid(BlockKanji* blockKanji) {
    int passes = 0;
    do {
        ++passes;
        // Saved before the rebuild, so the comparison at the end of the pass also covers blocks
        // that arrived or moved since the last one. If pass 1 changes the grid and pass 2 does
        // not, the result is 2.
        model.SetLastState();
        CheckState();
        FindCompoundKanjiInGrid(blockKanji);
        CheckState();
        if (IS_DEBUG) {
            LOG(GridKanjiController, "{}", model.Display());
        }
        // The cap is tested before the state, so a grid that keeps changing still stops at pass 16
        // and goes on to the free fall.
        if (passes == MAX_PASSES) {
            if (IS_DEBUG) {
                LOG_WARNING(GridKanjiController, "HALT DETECTED!");
            }
            break;
        }
    } while (model.HasStateChanged());
    StartSimpleFreeFall();
    return passes;
}

void GridKanjiController::FindCompoundKanjiInGrid(BlockKanji* activeBlock) {
    std::optional<GridKanjiModel::Merge> merge = model.FindCompoundKanjiInGrid(activeBlock);
    if (!merge || !activeBlock) {
        return;
    }
    activeBlock->SetKanji(merge->kanji);
    CheckState();
    FormCompoundKanjiFromList(merge->window, *activeBlock);
}

void GridKanjiController::FormCompoundKanjiFromList(const GridKanjiModel::Blocks& blist,
                                                    BlockKanji& mainKanji) {
    if (blist.size() < 2) {
        return;
    }
    for (BlockKanji* block : blist) {
        if (block == &mainKanji) {
            continue;
        }
        // The count is taken over before the block is destroyed: a main block of 1 that takes in
        // blocks of 1 and 2 ends at 4.
        mainKanji.MergeComponent(*block);
        model.RemoveBlockKanji(block);
        // Destroying a block can take its whole shape along, so the grid is read again to drop the
        // shape's other blocks as well.
        CheckState();
        if (IS_DEBUG) {
            LOG(GridKanjiController, "{}", model.Display());
        }
    }
    if (engine::Sprite* sprite = mainKanji.node().GetComponent<engine::Sprite>()) {
        if (TumblorHost* host = TumblorHost::Current()) {
            sprite->color = host->GramColor(mainKanji.GetComponentCount());
        }
    }
    if (engine::Text* label = mainKanji.textMesh.Get()) {
        label->color = engine::Color{1, 1, 1, 1};
    }
}

void GridKanjiController::StartSimpleFreeFall() {
    engine::Node* holder = Holder();
    if (!holder) {
        return;
    }
    for (size_t i = 0; i < holder->childCount(); ++i) {
        engine::Node& shape = holder->GetChild(i);
        if (auto* mover = shape.GetComponent<ShapeMovementController>()) {
            mover->SetEnabled(true);
            mover->isInSimpleFreeFall = true;
        }
        if (auto* root = shape.GetComponent<TumblorShape>()) {
            root->SetEnabled(true);
        }
    }
}

bool GridKanjiController::IsSimpleFreeFallFinished() const {
    engine::Node* holder = Holder();
    for (size_t i = 0; holder && i < holder->childCount(); ++i) {
        const auto* mover = holder->GetChild(i).GetComponent<ShapeMovementController>();
        // A shape already marked for destruction is not waited for, and with no holder the fall
        // counts as finished.
        if (mover && mover->enabled() && mover->isInSimpleFreeFall &&
            !holder->GetChild(i).IsDestroyRequested()) {
            return false;
        }
    }
    if (IS_DEBUG) {
        LOG(GridKanjiController, "{}", model.Display());
    }
    return true;
}

void GridKanjiController::SetCurrentBlock(BlockKanji* bk) {
    currentBlock = bk;
}

bool GridKanjiController::CheckWords() {
    const std::optional<GridKanjiModel::Word> word = model.FindWordsInGrid(currentBlock.Get());
    if (!word) {
        return false;
    }
    LOG(GridKanjiController, "MAKING WORD: {} at {}", word->literal,
        currentBlock ? currentBlock->ToString() : std::string());
    // RemoveRegion finds blocks by cell, so the grid must match where they stand now. The radius
    // is the word's length, 2 or 3 cells.
    CheckState();
    model.RemoveRegion(word->window, static_cast<int>(word->window.size()));
    return true;
}

}  // namespace zorvane
