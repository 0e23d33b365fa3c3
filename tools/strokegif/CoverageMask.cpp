/*
 * Turns polygons and round-ended lines into antialiased coverage values. Each shape first gets a
 * box around the pixels it can touch, and only that box is computed and stored. Polygon averages
 * horizontal coverage over several sample lines, Capsule works from the distance to its centre
 * line, and Dilated derives a larger mask from a finished one.
 */
#include "tools/strokegif/CoverageMask.h"

#include <algorithm>
#include <cmath>

namespace zorvane::strokegif {
namespace {

constexpr int kLinesPerRow = 4;

struct Crossing {
    float x;
    int winding;
};

// Where the polygons' edges cross the horizontal line at y, left to right.
std::vector<Crossing> CrossingsAt(const std::vector<SvgPath::Contour>& contours, float y) {
    std::vector<Crossing> crossings;
    for (const SvgPath::Contour& contour : contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
            const Point a = contour[i];
            const Point b = contour[(i + 1) % contour.size()];
            // An end exactly on the line counts as above it, so a vertex where the outline passes
            // through is counted once, not twice. Horizontal edges are skipped here too, which
            // keeps the divisor below from being zero.
            if ((a.y <= y) == (b.y <= y)) {
                continue;
            }
            const float x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
            // Edges going down count 1 and edges going up -1, so their running sum is zero outside
            // the shape.
            crossings.push_back({x, b.y > a.y ? 1 : -1});
        }
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
    return crossings;
}

float DistanceToSegment(Point p, Point a, Point b) {
    const Point along = b - a;
    const float lengthSquared = along.Dot(along);
    // The nearest point lies at t, 0 at a and 1 at b; the clamp is what rounds the ends. When a
    // and b coincide, t is 0 and the distance is to that point.
    const float t =
        lengthSquared > 0 ? std::clamp((p - a).Dot(along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return p.DistanceTo(a + along * t);
}

// The pixels from lowest - margin to highest + margin, cut to the picture.
CoverageMask::Box BoxAround(int size, Point lowest, Point highest, float margin) {
    const auto clampTo = [size](float value) { return std::clamp(int(value), 0, size); };
    // The right and bottom ends are exclusive, hence the extra one. With size 100, margin 0 and x
    // from 2.3 to 7.6, left is 2 and right is 9.
    return {clampTo(std::floor(lowest.x - margin)), clampTo(std::floor(lowest.y - margin)),
            clampTo(std::ceil(highest.x + margin) + 1), clampTo(std::ceil(highest.y + margin) + 1)};
}

}  // namespace

CoverageMask::CoverageMask(int size, Box bounds)
    : side(size),
      box(bounds),
      values(size_t(std::max(0, box.right - box.left)) * size_t(std::max(0, box.bottom - box.top)),
             0.0f) {}

float CoverageMask::At(int x, int y) const {
    if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) {
        return 0;
    }
    return values[size_t(y - box.top) * Width() + (x - box.left)];
}

// Values outside the box are dropped, so a caller may draw something that overhangs it.
void CoverageMask::Set(int x, int y, float value) {
    if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) {
        Cell(x, y) = value;
    }
}

CoverageMask CoverageMask::Polygon(int size, const std::vector<SvgPath::Contour>& contours) {
    // The bounds start crossed over. Without points they stay so, and the loops below then find no
    // pixels.
    Point lowest{float(size), float(size)};
    Point highest{0, 0};
    for (const SvgPath::Contour& contour : contours) {
        for (const Point point : contour) {
            lowest = {std::min(lowest.x, point.x), std::min(lowest.y, point.y)};
            highest = {std::max(highest.x, point.x), std::max(highest.y, point.y)};
        }
    }
    CoverageMask mask(size, BoxAround(size, lowest, highest, 0));
    const Box& box = mask.box;
    for (int row = box.top; row < box.bottom; ++row) {
        for (int line = 0; line < kLinesPerRow; ++line) {
            const float y = float(row) + (float(line) + 0.5f) / kLinesPerRow;
            int winding = 0;
            float spanStart = 0;
            for (const Crossing& crossing : CrossingsAt(contours, y)) {
                const int before = winding;
                winding += crossing.winding;
                // A span opens when the winding leaves zero and closes when it returns to zero;
                // crossings in between, as where contours overlap, change nothing.
                if (before == 0 && winding != 0) {
                    spanStart = crossing.x;
                    continue;
                }
                if (before == 0 || winding != 0) {
                    continue;
                }
                // The covered part of each pixel between the span's ends.
                const float x0 = std::clamp(spanStart, float(box.left), float(box.right));
                const float x1 = std::clamp(crossing.x, float(box.left), float(box.right));
                // A span from 2.25 to 4.5 covers 0.75, 1 and 0.5 of pixels 2, 3 and 4, and each
                // line adds a quarter of that.
                for (int x = int(x0); x < box.right && float(x) < x1; ++x) {
                    const float covered = std::min(x1, float(x + 1)) - std::max(x0, float(x));
                    mask.Cell(x, row) += covered / kLinesPerRow;
                }
            }
        }
    }
    // Rounding in the sums can carry a full pixel slightly above 1.
    for (float& value : mask.values) {
        value = std::min(value, 1.0f);
    }
    return mask;
}

CoverageMask CoverageMask::Capsule(int size, Point a, Point b, float radius) {
    // The margin is wider than the reach of the soft edge, radius + 0.5, so the box does not cut
    // it.
    CoverageMask mask(size, BoxAround(size, {std::min(a.x, b.x), std::min(a.y, b.y)},
                                      {std::max(a.x, b.x), std::max(a.y, b.y)}, radius + 1));
    for (int y = mask.box.top; y < mask.box.bottom; ++y) {
        for (int x = mask.box.left; x < mask.box.right; ++x) {
            const float distance = DistanceToSegment({float(x) + 0.5f, float(y) + 0.5f}, a, b);
            // Falls from 1 to 0 across one pixel at the edge: with radius 2, distance 1.5 gives 1,
            // 2 gives 0.5 and 2.5 gives 0.
            mask.Cell(x, y) = std::clamp(radius + 0.5f - distance, 0.0f, 1.0f);
        }
    }
    return mask;
}

CoverageMask CoverageMask::Dilated(int radius) const {
    CoverageMask grown(side,
                       {std::max(0, box.left - radius), std::max(0, box.top - radius),
                        std::min(side, box.right + radius), std::min(side, box.bottom + radius)});
    for (int y = grown.box.top; y < grown.box.bottom; ++y) {
        for (int x = grown.box.left; x < grown.box.right; ++x) {
            float largest = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    // At answers 0 outside the old box, so the search needs no bounds check. The
                    // neighbourhood is a square, and its cost grows with the square of the radius.
                    largest = std::max(largest, At(x + dx, y + dy));
                }
            }
            grown.Cell(x, y) = largest;
        }
    }
    return grown;
}

}  // namespace zorvane::strokegif
