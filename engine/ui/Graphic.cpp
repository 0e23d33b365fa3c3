/*
 * Turns a node's rectangle into screen space for drawing and keeps the transform, order and serial
 * of the last draw, which hit tests and draw ranking then read.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Node.h"
#include "engine/ui/RectSource.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect Graphic::LocalRect() const {
    if (const auto* rect = node().GetComponent<RectTransform>()) {
        return rect->LocalRect();
    }
    if (const auto* source = node().GetComponent<RectSource>()) {
        return source->LocalRect();
    }
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect Graphic::DrawingRect() const {
    Rect r = LocalRect();
    // The top edge y + height becomes the smallest y: y = 10 with height 20 gives y = -30.
    return {r.x, -(r.y + r.height), r.width, r.height};
}

Affine2D Graphic::ToScreen(const DrawContext& context) {
    return context.worldToScreen * Affine2D::Project(context.nodeToWorld) * Affine2D::Scale(1, -1);
}

void Graphic::Draw(DrawContext& context) {
    DrawOrder order = context.canvas ? context.order : DrawOrder{0, sortingLayer, sortingOrder};
    lastTransform = ToScreen(context);
    lastOrder = order;
    lastSerial = ++context.serial;
    drawn = true;
    Emit(context, lastTransform, order);
}

bool Graphic::ContainsScreenPoint(Vector2 point) const {
    // WasDrawn comes first, so a graphic never drawn contains no point and its unset transform is
    // not used.
    return WasDrawn() && DrawingRect().Contains(lastTransform.Inverse().Apply(point));
}

}  // namespace engine
