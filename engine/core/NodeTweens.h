#pragma once

#include "engine/core/Node.h"
#include "engine/core/Tween.h"

namespace engine {

// Transform tweens of a node. Each is tied to the node's life (it stops writing once the node is
// destroyed, its completion still comes on time) and keyed to the transform part it writes, so
// the one started last on a part wins (a tween of y alone takes y over from a tween of the
// whole position). World and local moves write the same local position.
Tween TweenMove(Node& node, Vector3 world, float duration);
Tween TweenMoveX(Node& node, float worldX, float duration);
Tween TweenMoveY(Node& node, float worldY, float duration);
Tween TweenLocalMove(Node& node, Vector3 local, float duration);
Tween TweenLocalMoveX(Node& node, float x, float duration);
Tween TweenLocalMoveY(Node& node, float y, float duration);
Tween TweenScale(Node& node, Vector3 scale, float duration);
Tween TweenScale(Node& node, float uniformScale, float duration);
Tween TweenScaleX(Node& node, float x, float duration);
Tween TweenScaleY(Node& node, float y, float duration);
// Euler degrees, interpolated as numbers: (0, 0, 1260) relative turns three and a half times.
Tween TweenLocalRotate(Node& node, Vector3 eulerDegrees, float duration);

// Shakes of the local transform, ending where they started. Position shakes in the xy plane,
// rotation about z (degrees), scale on every axis.
Tween TweenShakePosition(Node& node, float duration, float strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
Tween TweenShakeRotation(Node& node, float duration, float strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
Tween TweenShakeScale(Node& node, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

// Kills every tween tied to the node; with `complete` each first runs to its end.
size_t KillTweens(Node& node, bool complete = false);

}  // namespace engine
