/*
 * Size, local rectangle and screen mapping all use one scale factor, so they agree for the same
 * screen size.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace engine {

float Canvas::scaleFactor(Vector2 screen) const {
    const auto* scaler = node().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor(screen) : 1.0f;
}

Vector2 Canvas::Size(Vector2 screen) const {
    return screen / scaleFactor(screen);
}

Rect Canvas::LocalRect() const {
    Vector2 size = Size({static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

Affine2D Canvas::ToScreen(Vector2 screen) const {
    float s = scaleFactor(screen);
    // Canvas y grows upwards and screen y downwards, hence -s: at scale 2 on an 800x600 screen,
    // (10, 10) lands at (420, 280).
    return {s, 0, 0, -s, screen.x / 2, screen.y / 2};
}

DrawOrder Canvas::Order() const {
    // An overlay's sortingOrder fills the layer slot; its sortingLayer plays no part.
    return renderMode == RenderMode::WorldSpace ? DrawOrder{0, sortingLayer, sortingOrder}
                                                : DrawOrder{1, sortingOrder, 0};
}

}  // namespace engine
