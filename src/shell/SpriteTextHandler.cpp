/*
 * Copies the sorting layer and order of `affectedRenderer` to the graphic on its own node,
 * changing nothing when either graphic is missing.
 */
#include "src/shell/SpriteTextHandler.h"

#include "engine/core/Node.h"

namespace zorvane {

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

}  // namespace zorvane
