#include "src/grid/view/BlockPointsViewHelper.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SortingLayer.h"

namespace zorvane {

void BlockPointsViewHelper::Awake() {
    textMesh = node().GetComponent<engine::Text>();
}

void BlockPointsViewHelper::Update() {
    if (textMesh) {
        textMesh->color = textMeshColor;
    }
    // Labels draw over the blocks and their callouts. The label is built whole before its
    // first frame, so its graphics are looked up once.
    if (graphics.empty()) {
        for (engine::Graphic* graphic : node().GetComponentsInChildren<engine::Graphic>(true)) {
            graphics.emplace_back(*graphic);
        }
    }
    const int ui = engine::SortingLayer::ValueOf("UI");
    for (const engine::Ref<engine::Graphic>& graphic : graphics) {
        if (graphic) {
            graphic->sortingLayer = ui;
            graphic->sortingOrder = 10;
        }
    }
}

void BlockPointsViewHelper::Destroy() {
    engine::Node* label = node().parent();
    engine::Destroy(label ? *label : node());
}

}  // namespace zorvane
