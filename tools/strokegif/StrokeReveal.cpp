/*
 * Uncovers a stroke gradually from its start to its end. The constructor does the costly part
 * once, storing for the pixels of the outline's box how far along the median they lie; a frame
 * then only compares these distances with the position of the brush front. Both passes must visit
 * the box in the same row order, since the distances carry no coordinates.
 */
#include "tools/strokegif/StrokeReveal.h"

#include <algorithm>
#include <limits>

namespace zorvane::strokegif {
namespace {

// The width of the brush's soft front, in pixels.
constexpr float kFront = 2.0f;

// How far along the median its point nearest to p lies.
float DistanceAlong(const std::vector<Point>& median, Point p) {
    float best = std::numeric_limits<float>::max();
    float bestAlong = 0;
    float walked = 0;
    for (size_t i = 0; i + 1 < median.size(); ++i) {
        const Point a = median[i];
        const Point along = median[i + 1] - a;
        const float lengthSquared = along.Dot(along);
        // Projects the point onto the segment and clamps it to the segment's ends. Two equal
        // median points give length 0, which would otherwise divide by zero.
        const float t =
            lengthSquared > 0 ? std::clamp((p - a).Dot(along) / lengthSquared, 0.0f, 1.0f) : 0;
        const float distance = p.DistanceTo(a + along * t);
        // At equal distances the earlier part of the median is kept.
        if (distance < best) {
            best = distance;
            bestAlong = walked + t * along.Length();
        }
        walked += along.Length();
    }
    return bestAlong;
}

}  // namespace

StrokeReveal::StrokeReveal(int size, const std::vector<SvgPath::Contour>& contours,
                           const std::vector<Point>& median)
    : outline(CoverageMask::Polygon(size, contours)) {
    for (size_t i = 0; i + 1 < median.size(); ++i) {
        length += median[i].DistanceTo(median[i + 1]);
    }
    const CoverageMask::Box& box = outline.Bounds();
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            // Measures from the pixel's centre, hence the added halves.
            reachedAt.push_back(DistanceAlong(median, {float(x) + 0.5f, float(y) + 0.5f}));
        }
    }
}

CoverageMask StrokeReveal::Reached(float progress) const {
    // The front runs from before the start to past the end, so 0 shows nothing and 1 all.
    const float front = progress * (length + 2 * kFront) - kFront;
    const CoverageMask::Box& box = outline.Bounds();
    CoverageMask reached(outline.Size(), box);
    size_t at = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            // Fades over two pixels around the front: with length 100 and progress 0.5 the front
            // is at 50, so a pixel at 49 shows fully, one at 50 by half and one at 51 not at all.
            // Multiplying by the outline's coverage keeps its smooth edges.
            const float shown = std::clamp((front - reachedAt[at++]) / kFront + 0.5f, 0.0f, 1.0f);
            reached.Set(x, y, outline.At(x, y) * shown);
        }
    }
    return reached;
}

}  // namespace zorvane::strokegif
