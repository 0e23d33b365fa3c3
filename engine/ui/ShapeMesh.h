#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/DrawList.h"

#include <vector>

namespace engine {

// Triangles of a shape in screen pixels, ready for any rasteriser that takes coloured,
// textured triangles. Rounded edges get a one-pixel fade ring so they do not look jagged.
struct ShapeMesh {
    struct Vertex {
        Vector2 position;
        Color color;
        Vector2 uv;
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    static ShapeMesh Build(const ShapeCommand& shape);
    // A plain quad: the four corners of `rect` through `transform` with corner colours and a UV
    // rectangle (text runs and sprites).
    static ShapeMesh Quad(const Affine2D& transform, const Rect& rect, const CornerColors& colors,
                          const Rect& uv = {0, 0, 1, 1});
    // Axis-aligned screen box of the vertices (empty mesh: a zero rect).
    Rect Bounds() const;
    // The screen box around a rectangle through a transform.
    static Rect Bounds(const Affine2D& transform, const Rect& rect);
};

}  // namespace engine
