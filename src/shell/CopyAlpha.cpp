/*
 * Copies alpha from image to sprite, skipping frames where either is unset.
 */
#include "src/shell/CopyAlpha.h"

namespace zorvane {

void CopyAlpha::Update() {
    if (parentImage && childSpriteRenderer) {
        childSpriteRenderer->color.a = parentImage->color.a;
    }
}

}  // namespace zorvane
