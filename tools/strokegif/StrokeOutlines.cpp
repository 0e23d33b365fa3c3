/*
 * Loads the outlines and medians of a character from its JSON file and brings both into the box
 * used by the ordered strokes, so that the two sources can be compared directly. Parse reads
 * outline and median of a stroke together, and any damaged stroke gives up the character.
 * Reordered builds the copy that follows a pairing found elsewhere.
 */
#include "tools/strokegif/StrokeOutlines.h"

#include "engine/store/AtomicFile.h"
#include "src/language/JSONNode.h"

#include <string>

namespace zorvane::strokegif {
namespace {

// The package's glyphs stand in a 1024-unit em box, y up, with the top at 900.
Point FromPackage(Point point) {
    // Dividing by 4 takes 1024 units to 256 and the subtraction turns y downwards: (512, 900)
    // becomes (128, 0) and (0, -124) becomes (0, 256).
    return {point.x / 4, (900 - point.y) / 4};
}

std::optional<std::vector<Point>> ReadMedian(const JSONNode& points) {
    std::vector<Point> median;
    for (int i = 0; i < points.Count(); ++i) {
        const JSONNode point = points[i];
        if (point.Count() != 2) {
            return std::nullopt;
        }
        median.push_back(FromPackage({point[0].AsFloat(), point[1].AsFloat()}));
    }
    // A single point has no direction or length, and users of the median rely on a first and a
    // last point.
    if (median.size() < 2) {
        return std::nullopt;
    }
    return median;
}

}  // namespace

std::optional<StrokeOutlines> StrokeOutlines::Load(const std::filesystem::path& folder,
                                                   std::string_view literal) {
    const std::optional<std::string> text =
        engine::AtomicFile::Read(folder / (std::string(literal) + ".json"));
    return text ? Parse(*text) : std::nullopt;
}

std::optional<StrokeOutlines> StrokeOutlines::Parse(std::string_view json) {
    const JSONReadResult read = JSONNode::Parse(json);
    if (!read.node) {
        return std::nullopt;
    }
    const JSONNode paths = (*read.node)["strokes"];
    const JSONNode medians = (*read.node)["medians"];
    // Entry i of both lists describes the same stroke, so unequal counts would pair outlines with
    // the wrong medians.
    if (paths.Count() == 0 || paths.Count() != medians.Count()) {
        return std::nullopt;
    }
    StrokeOutlines outlines;
    for (int i = 0; i < paths.Count(); ++i) {
        auto contours = SvgPath::Flatten(paths[i].Value().value_or(""));
        auto median = ReadMedian(medians[i]);
        if (!contours || contours->empty() || !median) {
            return std::nullopt;
        }
        // Converting after the curves are flattened gives the same points as converting before,
        // because scaling and shifting keep the curve's weights valid.
        for (SvgPath::Contour& contour : *contours) {
            for (Point& point : contour) {
                point = FromPackage(point);
            }
        }
        outlines.strokes.push_back({std::move(*contours), std::move(*median)});
    }
    return outlines;
}

StrokeOutlines StrokeOutlines::Reordered(const std::vector<int>& order) const {
    StrokeOutlines reordered;
    for (const int index : order) {
        // The stroke is copied, so the result does not depend on this object. Indices must lie
        // within the stroke list, as they are not checked; {2, 0, 1} puts stroke 2 first.
        reordered.strokes.push_back(strokes[size_t(index)]);
    }
    return reordered;
}

}  // namespace zorvane::strokegif
