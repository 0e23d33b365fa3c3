/*
 * Builds tweens that read and write a rect's anchored position through callbacks, so its anchor
 * reference is worked out again on each access. Each then goes through one helper that binds it to
 * the node's life and marks which channels of localPosition it drives.
 */
#include "engine/ui/RectTransformTweens.h"

#include "engine/core/Node.h"
#include "engine/core/TweenProperty.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The key is the address of localPosition, because that is where SetAnchoredPosition() ends up
// writing.
Tween Keyed(Tween tween, RectTransform& rect, uint32_t channels, bool snapping) {
    Node& node = rect.node();
    return tween.SetTarget(node.LifeToken())
        .SetProperty(&node.localPosition, channels)
        .SetSnapping(snapping);
}

}  // namespace

Tween TweenAnchorPos(RectTransform& rect, Vector2 end, float duration, bool snapping) {
    // The callbacks hold the rect by reference, while the life token is the node's.
    return Keyed(
        Tween::To<Vector2>([&rect] { return rect.anchoredPosition(); },
                           [&rect](Vector2 v) { rect.SetAnchoredPosition(v); }, end, duration),
        rect, TweenProperty::X | TweenProperty::Y, snapping);
}

Tween TweenAnchorPosX(RectTransform& rect, float x, float duration, bool snapping) {
    return Keyed(Tween::To<float>([&rect] { return rect.anchoredPosition().x; },
                                  [&rect](float v) {
                                      // Reads y afresh at each write, so a y tween or a move made
                                      // meanwhile is kept.
                                      rect.SetAnchoredPosition({v, rect.anchoredPosition().y});
                                  },
                                  x, duration),
                 rect, TweenProperty::X, snapping);
}

Tween TweenAnchorPosY(RectTransform& rect, float y, float duration, bool snapping) {
    return Keyed(Tween::To<float>([&rect] { return rect.anchoredPosition().y; },
                                  [&rect](float v) {
                                      rect.SetAnchoredPosition({rect.anchoredPosition().x, v});
                                  },
                                  y, duration),
                 rect, TweenProperty::Y, snapping);
}

}  // namespace engine
