#pragma once

#include "engine/core/Affine.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Canvas;

// What a graphic needs to draw itself: where its node's space lands on screen and in which order.
struct DrawContext {
    DrawList& list;
    Vector2 screen;
    Affine2D worldToScreen;  // for a world graphic: the camera's view; in a canvas: the
                             // canvas's own space to screen, composed with its inverse
    const Canvas* canvas = nullptr;
    DrawOrder order;     // the canvas's order; world graphics use their own
    float alpha = 1;     // canvas groups above
    int serial = 0;      // running count of graphics drawn this frame
    Affine nodeToWorld;  // the visited node's world transform
};

}  // namespace engine
