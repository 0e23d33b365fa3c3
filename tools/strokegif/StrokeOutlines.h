#pragma once

#include "tools/strokegif/Point.h"
#include "tools/strokegif/SvgPath.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvane::strokegif {

// The strokes of one character as hanzi-writer-data draws them (Chinese forms and order): each
// stroke's outline and its median line from where the brush starts to where it ends, brought
// into the 256-unit box of the stroke-order data (y down).
class StrokeOutlines {
  public:
    struct Stroke {
        std::vector<SvgPath::Contour> outline;
        std::vector<Point> median;
    };

    // The character's file in the package folder; none when there is none or it is damaged.
    static std::optional<StrokeOutlines> Load(const std::filesystem::path& folder,
                                              std::string_view literal);
    static std::optional<StrokeOutlines> Parse(std::string_view json);

    const std::vector<Stroke>& Strokes() const { return strokes; }
    // The same strokes in another order: stroke i of the result is stroke order[i] of this one.
    StrokeOutlines Reordered(const std::vector<int>& order) const;

  private:
    std::vector<Stroke> strokes;
};

}  // namespace zorvane::strokegif
