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
    // Labels draw over the blocks and their callouts.
    const int ui = engine::SortingLayer::ValueOf("UI");
    for (engine::Graphic* graphic : node().GetComponentsInChildren<engine::Graphic>(true)) {
        graphic->sortingLayer = ui;
        graphic->sortingOrder = 10;
    }
}

void BlockPointsViewHelper::Destroy() {
    engine::Node* label = node().parent();
    engine::Destroy(label ? *label : node());
}

}  // namespace zorvane
