/*
 * Looks up both texts once in Start, so a parent changed later is not noticed; Update copies
 * nothing if either is missing.
 */
#include "src/shell/CopyParentTextMesh.h"

#include "engine/core/Node.h"

namespace zorvane {

void CopyParentTextMesh::Start() {
    if (const engine::Node* parent = node().parent()) {
        parentText = parent->GetComponent<engine::Text>();
    }
    ownText = node().GetComponent<engine::Text>();
}

void CopyParentTextMesh::Update() {
    if (parentText && ownText) {
        ownText->text = parentText->text;
    }
}

}  // namespace zorvane
