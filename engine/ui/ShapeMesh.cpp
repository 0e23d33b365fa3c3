/*
 * Turns a shape command into vertices and triangle indices. Build crops the rectangle to its fill
 * amount, derives corner radius and curve detail from what is left, then has MeshBuilder append a
 * fan for a filled shape, a grid for a sharp-cornered gradient, or bands for outlines and soft
 * edges. Geometry stays in local units until MeshBuilder::Point, which applies the transform and
 * works out colour and UV. Indices count from the start of the mesh, so each part notes the vertex
 * count before adding its ring or grid.
 */
#include "engine/ui/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int GRADIENT_CELLS = 8;

// The part of the shape that fill amount keeps, with its share of the UV rectangle.
void ApplyFill(const ShapeCommand& shape, Rect& rect, Rect& uv) {
    float amount = std::clamp(shape.fillAmount, 0.0f, 1.0f);
    if (shape.fillMethod == FillMethod::Horizontal) {
        rect.width *= amount;
        uv.width *= amount;
    } else {
        // The vertical fill keeps the bottom part, as y grows downwards: height 100 at y 0 with
        // amount 0.25 gives a cut of 75, leaving y 75 and height 25.
        float cut = rect.height * (1 - amount);
        rect.y += cut;
        rect.height -= cut;
        uv.y += uv.height * (1 - amount);
        uv.height *= amount;
    }
}

// Points around a rounded rectangle, clockwise from the top-left corner's start.
std::vector<Vector2> Perimeter(const Rect& r, float radius, int segments) {
    std::vector<Vector2> points;
    if (radius <= 0) {
        return {{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Bottom()}, {r.x, r.Bottom()}};
    }
    const Vector2 centres[4] = {{r.x + radius, r.y + radius},
                                {r.Right() - radius, r.y + radius},
                                {r.Right() - radius, r.Bottom() - radius},
                                {r.x + radius, r.Bottom() - radius}};
    constexpr float pi = std::numbers::pi_v<float>;
    for (int corner = 0; corner < 4; ++corner) {
        // Angle pi points left, and with y downwards a growing angle turns clockwise, so corner 0
        // runs from its left end to its top end. Both ends are included, which gives 4 × (segments
        // + 1) points.
        float start = pi + corner * pi / 2;
        for (int s = 0; s <= segments; ++s) {
            float angle = start + (pi / 2) * static_cast<float>(s) / static_cast<float>(segments);
            points.push_back(centres[corner] + Vector2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return points;
}

Rect Inset(const Rect& r, float by) {
    return {r.x + by, r.y + by, std::max(0.0f, r.width - 2 * by),
            std::max(0.0f, r.height - 2 * by)};
}

class MeshBuilder {
  public:
    MeshBuilder(const ShapeCommand& shape, const Rect& full, const Rect& uv, ShapeMesh& mesh)
        : shape(shape), full(full), uv(uv), mesh(mesh) {}

    // Adds a point in local units; its colour and UV follow from where it lies in the full box.
    int Point(Vector2 p, float alpha = 1) {
        // Fade points lie just outside the box, so colour is clamped to the edge while UV runs on
        // at the same rate. A box without width or height uses 0 rather than dividing by it.
        float u = full.width > 0 ? (p.x - full.x) / full.width : 0;
        float v = full.height > 0 ? (p.y - full.y) / full.height : 0;
        Color c = shape.colors.At(std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f));
        c.a *= alpha;
        mesh.vertices.push_back(
            {shape.transform.Apply(p), c, {uv.x + u * uv.width, uv.y + v * uv.height}});
        return static_cast<int>(mesh.vertices.size() - 1);
    }

    void Fan(const std::vector<Vector2>& ring) {
        Vector2 centre;
        for (Vector2 p : ring) {
            centre += p;
        }
        // The centre goes in first, so the ring starts one index later. The average lies inside
        // because the ring is convex; the ring must not be empty.
        int c = Point(centre / static_cast<float>(ring.size()));
        int first = static_cast<int>(mesh.vertices.size());
        for (Vector2 p : ring) {
            Point(p);
        }
        int n = static_cast<int>(ring.size());
        for (int i = 0; i < n; ++i) {
            Triangle(c, first + i, first + (i + 1) % n);
        }
    }

    // A band between two rings of equal length (outline, fade edge).
    void Band(const std::vector<Vector2>& outer, const std::vector<Vector2>& inner,
              float outerAlpha, float innerAlpha) {
        int n = static_cast<int>(outer.size());
        int o = static_cast<int>(mesh.vertices.size());
        for (Vector2 p : outer) {
            Point(p, outerAlpha);
        }
        int in = static_cast<int>(mesh.vertices.size());
        for (Vector2 p : inner) {
            Point(p, innerAlpha);
        }
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            Triangle(o + i, o + j, in + j);
            Triangle(o + i, in + j, in + i);
        }
    }

    // A grid of cells: a four-corner gradient blends across it bilinearly, not in four wedges.
    void Grid(const Rect& r, int cells) {
        int first = static_cast<int>(mesh.vertices.size());
        for (int j = 0; j <= cells; ++j) {
            for (int i = 0; i <= cells; ++i) {
                Point({r.x + r.width * static_cast<float>(i) / static_cast<float>(cells),
                       r.y + r.height * static_cast<float>(j) / static_cast<float>(cells)});
            }
        }
        for (int j = 0; j < cells; ++j) {
            for (int i = 0; i < cells; ++i) {
                // a is the cell's top-left point and c the one below it, a row of cells + 1 points
                // later: with 8 cells, i 2 and j 1 give first + 11 and first + 20.
                int a = first + j * (cells + 1) + i;
                int c = a + cells + 1;
                Triangle(a, a + 1, c + 1);
                Triangle(a, c + 1, c);
            }
        }
    }

  private:
    void Triangle(int a, int b, int c) { mesh.indices.insert(mesh.indices.end(), {a, b, c}); }

    const ShapeCommand& shape;
    Rect full;
    Rect uv;
    ShapeMesh& mesh;
};

}  // namespace

ShapeMesh ShapeMesh::Build(const ShapeCommand& shape) {
    ShapeMesh mesh;
    Rect rect = shape.rect;
    Rect uv = shape.uv;
    ApplyFill(shape, rect, uv);
    if (rect.Empty()) {
        return mesh;
    }
    // The floor keeps pixel finite when the transform shrinks everything to nothing.
    float scale = std::max(shape.transform.ScaleFactor(), 1e-6f);
    // Limited by the filled part, not the full box: a 200 × 40 bar with radius 20, filled
    // horizontally to 0.1, is 20 wide, so its radius drops to 10.
    float radius = std::clamp(shape.radius, 0.0f, std::min(rect.width, rect.height) / 2);
    // A radius of 12 at scale 1 gives 4 segments per corner; 30 at scale 2 gives 20, cut to 16.
    int segments = std::clamp(static_cast<int>(radius * scale / 3), 2, 16);
    float pixel = 1 / scale;  // one screen pixel in local units
    // The uncropped box and UV go in, so a half-filled bar shows half of its gradient and texture
    // instead of squeezing all of it into the filled part.
    MeshBuilder builder(shape, shape.rect, shape.uv, mesh);
    auto ring = [&](const Rect& r, float rr) { return Perimeter(r, std::max(rr, 0.0f), segments); };
    bool soft = radius > 0;
    if (shape.outline > 0) {
        float width = std::min(shape.outline, std::min(rect.width, rect.height) / 2);
        builder.Band(ring(rect, radius), ring(Inset(rect, width), radius - width), 1, 1);
        if (soft) {
            builder.Band(ring(Inset(rect, -pixel), radius + pixel), ring(rect, radius), 0, 1);
            builder.Band(ring(Inset(rect, width), radius - width),
                         ring(Inset(rect, width + pixel), radius - width - pixel), 1, 0);
        }
        return mesh;
    }
    bool blended = !(shape.colors == CornerColors::Uniform(shape.colors.topLeft));
    // A fan would show a four-corner gradient as wedges. Rounded gradients still use the fan,
    // since the grid has no round corners.
    if (!soft && blended) {
        builder.Grid(rect, GRADIENT_CELLS);
        return mesh;
    }
    builder.Fan(ring(rect, radius));
    if (soft) {
        // Runs from alpha 0 one pixel outside to full alpha at the edge, so the shape keeps its
        // full size.
        builder.Band(ring(Inset(rect, -pixel), radius + pixel), ring(rect, radius), 0, 1);
    }
    return mesh;
}

ShapeMesh ShapeMesh::Quad(const Affine2D& transform, const Rect& rect, const CornerColors& colors,
                          const Rect& uv) {
    ShapeCommand shape;
    shape.transform = transform;
    shape.rect = rect;
    shape.colors = colors;
    shape.uv = uv;
    return Build(shape);
}

Rect ShapeMesh::Bounds(const Affine2D& transform, const Rect& rect) {
    ShapeMesh corners;
    for (Vector2 p : {Vector2{rect.x, rect.y}, Vector2{rect.Right(), rect.y},
                      Vector2{rect.x, rect.Bottom()}, Vector2{rect.Right(), rect.Bottom()}}) {
        corners.vertices.push_back({transform.Apply(p), {}, {}});
    }
    return corners.Bounds();
}

Rect ShapeMesh::Bounds() const {
    if (vertices.empty()) {
        return {};
    }
    // Starting from a real vertex, not from 0, keeps the origin out of the box.
    float left = vertices[0].position.x, right = left;
    float top = vertices[0].position.y, bottom = top;
    for (const Vertex& v : vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace engine
