#pragma once

#include "engine/core/Node.h"
#include "engine/core/Tween.h"

namespace engine {

// Transform tweens of a node. Each is tied to the node's life (it stops writing once the node is
// destroyed, its completion still comes on time) and keyed to the transform part it writes, so
// the one started last on a part wins (a tween of y alone takes y over from a tween of the
// whole position). World and local moves write the same local position.
Tween DOMove(Node& node, Vector3 world, float duration);
Tween DOMoveX(Node& node, float worldX, float duration);
Tween DOMoveY(Node& node, float worldY, float duration);
Tween DOLocalMove(Node& node, Vector3 local, float duration);
Tween DOLocalMoveX(Node& node, float x, float duration);
Tween DOLocalMoveY(Node& node, float y, float duration);
Tween DOScale(Node& node, Vector3 scale, float duration);
Tween DOScale(Node& node, float uniformScale, float duration);
Tween DOScaleX(Node& node, float x, float duration);
Tween DOScaleY(Node& node, float y, float duration);
// Euler degrees, interpolated as numbers: (0, 0, 1260) relative turns three and a half times.
Tween DOLocalRotate(Node& node, Vector3 eulerDegrees, float duration);

// Shakes of the local transform, ending where they started. Position shakes in the xy plane,
// rotation about z (degrees), scale on every axis.
Tween DOShakePosition(Node& node, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(Node& node, float duration, float strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Node& node, float duration, float strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);

// Kills every tween tied to the node; with `complete` each first runs to its end.
size_t DOKill(Node& node, bool complete = false);

}  // namespace engine
