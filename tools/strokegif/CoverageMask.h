#pragma once

#include "tools/strokegif/SvgPath.h"

#include <vector>

namespace zorvane::strokegif {

// How much of each pixel a shape covers, 0 to 1, for antialiased drawing: kept for the box of
// pixels the shape can touch, which lies inside a square picture of `size` pixels.
class CoverageMask {
  public:
    struct Box {
        int left = 0;
        int top = 0;
        int right = 0;  // one past the last column
        int bottom = 0;
    };

    CoverageMask(int size, Box box);

    // The filled polygons (non-zero winding), sampled on four lines per pixel row.
    static CoverageMask Polygon(int size, const std::vector<SvgPath::Contour>& contours);
    // A line from a to b with round ends, `radius` wide on each side.
    static CoverageMask Capsule(int size, Point a, Point b, float radius);

    int Size() const { return side; }
    const Box& Bounds() const { return box; }
    // Zero outside the box.
    float At(int x, int y) const;
    void Set(int x, int y, float value);
    // Each pixel the largest of itself and its neighbours up to `radius` pixels away: a halo.
    CoverageMask Dilated(int radius) const;

  private:
    float& Cell(int x, int y) { return values[size_t(y - box.top) * Width() + (x - box.left)]; }
    size_t Width() const { return size_t(box.right - box.left); }

    int side;
    Box box;
    std::vector<float> values;
};

}  // namespace zorvane::strokegif
