/*
 * Packs the image's fields into one shape command for the draw list.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::Emit(DrawContext& context, const Affine2D& toScreen, DrawOrder order) {
    Color shade = DrawColor();
    // The context's alpha fades a copy, so the image's own colour stays unchanged.
    shade.a *= context.alpha;
    ShapeCommand shape;
    shape.transform = toScreen;
    shape.rect = DrawingRect();
    shape.colors = gradient * shade;
    shape.radius = radius;
    shape.outline = outline;
    shape.texture = texture;
    shape.uv = uvRect;
    shape.fillMethod = fillMethod;
    shape.fillAmount = fillAmount;
    context.list.Add(std::move(shape), order);
}

}  // namespace engine
