/*
 * Small followers that copy one property from another graphic or text onto their own, and do
 * nothing while either side is absent.
 */
#include "src/shell/GraphicFollowers.h"

#include "engine/core/Node.h"

namespace zorvane {

void CopyAlpha::Update() {
    if (parentImage && childSpriteRenderer) {
        childSpriteRenderer->color.a = parentImage->color.a;
    }
}

void SpriteTextHandler::Update() {
    if (alwaysCheck) {
        Follow();
    }
}

void SpriteTextHandler::Follow() {
    engine::Graphic* own = node().GetComponent<engine::Graphic>();
    if (own && affectedRenderer) {
        own->sortingLayer = affectedRenderer->sortingLayer;
        own->sortingOrder = affectedRenderer->sortingOrder;
    }
}

// Both texts are looked up once, here; a text component added later, or a new parent, is not
// picked up.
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
