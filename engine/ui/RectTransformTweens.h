#pragma once

#include "engine/core/Tween.h"
#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;

// Tweens of a rect's anchored position, tied to its node's life and keyed to the node's local
// x and y, so they and node moves take turns by the last started. With snapping every written
// position is whole units.
Tween TweenAnchorPos(RectTransform& rect, Vector2 end, float duration, bool snapping = false);
Tween TweenAnchorPosX(RectTransform& rect, float x, float duration, bool snapping = false);
Tween TweenAnchorPosY(RectTransform& rect, float y, float duration, bool snapping = false);

}  // namespace engine
