/*
 * Builds a four-block shape from a table of cell offsets and puts it into play. Spawn picks a type
 * at random, Build makes the nodes and components, and the host then learns of the new current
 * shape before the input is switched on.
 */
#include "src/dormant/tumblor/ShapeSpawner.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "src/dormant/tumblor/BlockKanji.h"
#include "src/dormant/tumblor/PlayerInputManager.h"
#include "src/dormant/tumblor/ShapeMovementController.h"
#include "src/dormant/tumblor/TumblorHost.h"

#include <array>

namespace zorvane {

namespace {

// One row of the shape table. Cells are offsets from the shape's root, and their order matters:
// Build puts the kanji on the second one.
struct Layout {
    std::array<engine::Vector3, 4> cells;
    engine::Vector3 pivot;  // on a cell or a cell corner, so turns keep whole cells
};

// In ShapeType order: I, T, O, L, J, S, Z.
constexpr std::array<Layout, 7> LAYOUTS = {{
    {{{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}, {0.5f, 0.5f, 0}},
    {{{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, {0, 0, 0}},
    {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}}, {0.5f, 0.5f, 0}},
    {{{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}}}, {0, 0, 0}},
    {{{{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {-1, 1, 0}}}, {0, 0, 0}},
    {{{{-1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}}}, {0, 0, 0}},
    {{{{-1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}}}, {0, 0, 0}},
}};

// Slightly under one cell, so neighbouring tiles keep a gap of 0.08.
constexpr float BLOCK_SIZE = 0.92f;

// Hangs the text on a child of the block and links it to the BlockKanji through textMesh. The
// label is one sorting step above the default, so that it shows over the tile.
void AddLabel(engine::Node& block, BlockKanji& kanji) {
    engine::Text& label = block.CreateChild("Literal").AddComponent<engine::Text>();
    label.size = {BLOCK_SIZE, BLOCK_SIZE};
    label.settings.font = engine::FontLibrary::Shared().Role(engine::FontRole::Kanji);
    label.settings.size = 0.62f;
    label.settings.align = engine::TextAlign::Center;
    label.settings.verticalAlign = engine::TextVerticalAlign::Middle;
    label.sortingOrder = 1;
    label.color = {0.12f, 0.12f, 0.18f};  // white once merged, on the merge colour
    kanji.textMesh = label;
}

}  // namespace

TumblorShape& ShapeSpawner::Build(engine::Node& holder, TumblorShape::ShapeType type,
                                  engine::Vector3 position) {
    // The enum value is the row index, so a new ShapeType needs its row at the same place; S, with
    // value 5, reads the sixth row.
    const Layout& layout = LAYOUTS[static_cast<size_t>(type)];
    engine::Node& root = holder.CreateChild("Shape");
    root.localPosition = position;
    for (size_t i = 0; i < layout.cells.size(); ++i) {
        engine::Node& block = root.CreateChild("Block");
        block.tag = "Block";
        block.localPosition = layout.cells[i];
        engine::Sprite& tile = block.AddComponent<engine::Sprite>();
        tile.size = {BLOCK_SIZE, BLOCK_SIZE};
        tile.radius = 0.14f;
        // Just one cell of the four carries a kanji. The second cell is (0, 0) in most layouts,
        // but (1, 0) for O and (0, 1) for Z.
        if (i == 1) {
            AddLabel(block, block.AddComponent<BlockKanji>());
        }
    }
    engine::Node& pivot = root.CreateChild("Pivot");
    pivot.localPosition = layout.pivot;
    ShapeMovementController& mover = root.AddComponent<ShapeMovementController>();
    mover.rotationPivot = pivot;
    mover.lastFall = engine::Time::time;  // the first step comes one interval later
    // Added after the mover and the sprites, because TumblorShape's Awake looks up the mover and
    // colours the sprites it finds.
    TumblorShape& shape = root.AddComponent<TumblorShape>();
    shape.type = type;
    return shape;
}

TumblorShape* ShapeSpawner::Spawn() {
    TumblorHost* host = TumblorHost::Current();
    engine::Node* holder = host ? host->BlockHolder() : nullptr;
    if (!holder) {
        return nullptr;
    }
    // The number is cast to a type and then indexes LAYOUTS, so the range must stay in step with
    // the seven rows, 0 to 6.
    const auto type = static_cast<TumblorShape::ShapeType>(engine::Random::Range(0, 7));
    TumblorShape& shape = Build(*holder, type, START);
    host->SetCurrentShape(&shape);
    if (PlayerInputManager* input = host->Input()) {
        input->isActive = true;
    }
    return &shape;
}

}  // namespace zorvane
