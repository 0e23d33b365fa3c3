/*
 * Builds meshes from one 100 by 40 box and checks the vertices that come out. Box() makes the
 * shape command, each test changes a few of its settings, and ShapeMesh::Build turns it into
 * vertices and indices. The results are read by position through VertexAt or as a whole through
 * Bounds(). Positions have y growing downwards, so y 40 is the bottom edge.
 */
#include "engine/ui/ShapeMesh.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

ShapeCommand Box() {
    ShapeCommand shape;
    shape.rect = {0, 0, 100, 40};
    // Order is top left, top right, bottom left, bottom right: the tests find blue at (0, 40) and
    // white at (100, 40).
    shape.colors = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    return shape;
}

// Matches within a thousandth of a unit, as positions are computed floats. The pointer leads into
// the mesh's own vertices, so the mesh must outlive it; null means no vertex lies there.
const ShapeMesh::Vertex* VertexAt(const ShapeMesh& mesh, Vector2 p) {
    for (const auto& v : mesh.vertices) {
        if ((v.position - p).Length() < 1e-3f)
            return &v;
    }
    return nullptr;
}

TEST(ShapeMesh, CornersCarryTheirColoursAndUvs) {
    ShapeCommand shape = Box();
    shape.uv = {0.25f, 0.5f, 0.5f, 0.5f};
    ShapeMesh mesh = ShapeMesh::Build(shape);
    const auto* bottomRight = VertexAt(mesh, {100, 40});
    ASSERT_NE(bottomRight, nullptr);
    EXPECT_EQ(bottomRight->color, Color(1, 1, 1));
    // The uv rectangle is origin and size: 0.25 + 0.5 gives 0.75 across, 0.5 + 0.5 gives 1 down.
    EXPECT_EQ(bottomRight->uv, Vector2(0.75f, 1));
    EXPECT_EQ(VertexAt(mesh, {0, 40})->color, Color(0, 0, 1));
    EXPECT_EQ(mesh.Bounds(), (Rect{0, 0, 100, 40}));
}

TEST(ShapeMesh, FillAmountCutsGeometryAndUvsAlike) {
    ShapeCommand shape = Box();
    shape.fillAmount = 0.25f;
    ShapeMesh horizontal = ShapeMesh::Build(shape);
    EXPECT_EQ(horizontal.Bounds(), (Rect{0, 0, 25, 40}));
    EXPECT_EQ(VertexAt(horizontal, {25, 0})->uv, Vector2(0.25f, 0));
    // The gradient stays fixed to the whole box: the cut edge shows the colour a quarter across.
    EXPECT_EQ(VertexAt(horizontal, {25, 0})->color, Color::Lerp({1, 0, 0}, {0, 1, 0}, 0.25f));
    shape.fillMethod = FillMethod::Vertical;
    ShapeMesh vertical = ShapeMesh::Build(shape);
    EXPECT_EQ(vertical.Bounds(), (Rect{0, 30, 100, 10})) << "vertical fills rise from the bottom";
    shape.fillAmount = 0;
    EXPECT_TRUE(ShapeMesh::Build(shape).indices.empty());
    shape.fillAmount = 3;  // more than full draws full
    EXPECT_EQ(ShapeMesh::Build(shape).Bounds(), (Rect{0, 0, 100, 40}));
}

TEST(ShapeMesh, RoundedOutlineLeavesTheMiddleOpenAndFadesItsEdges) {
    ShapeCommand shape = Box();
    shape.radius = 10;
    shape.outline = 4;
    ShapeMesh mesh = ShapeMesh::Build(shape);
    for (const auto& v : mesh.vertices) {
        // The border is 4 wide and half a pixel is allowed for its inner fade, so the hole runs
        // from 4.5 to 100 - 4.5 = 95.5 across.
        bool inHole = v.position.x > 4.5f && v.position.x < 95.5f && v.position.y > 4.5f &&
                      v.position.y < 35.5f;
        bool nearCorner =
            (v.position.x < 15 || v.position.x > 85) && (v.position.y < 15 || v.position.y > 25);
        EXPECT_TRUE(!inHole || nearCorner) << v.position.x << "," << v.position.y;
    }
    // One pixel of fade ring outside the border.
    EXPECT_EQ(mesh.Bounds(), (Rect{-1, -1, 102, 42}));
    // No rounded corner passes the box's corner point itself.
    EXPECT_EQ(VertexAt(mesh, {0, 0}), nullptr);
}

TEST(ShapeMesh, TransformPlacesRotatedShapes) {
    ShapeCommand shape = Box();
    // The rotation applies first: (x, y) becomes (-y, x), then moves by (200, 100). The box's 40
    // of height thus spans x 160 to 200, and its 100 of width spans y 100 to 200.
    shape.transform = Affine2D::Translation({200, 100}) * Affine2D::Rotation(1.5707964f);
    Rect bounds = ShapeMesh::Build(shape).Bounds();
    EXPECT_NEAR(bounds.x, 160, 1e-3);
    EXPECT_NEAR(bounds.y, 100, 1e-3);
    EXPECT_NEAR(bounds.width, 40, 1e-3);
    EXPECT_NEAR(bounds.height, 100, 1e-3);
    Affine2D t = shape.transform;
    Vector2 back = t.Inverse().Apply(t.Apply({12, 34}));
    EXPECT_NEAR(back.x, 12, 1e-3);
    EXPECT_NEAR(back.y, 34, 1e-3);
}

}  // namespace
