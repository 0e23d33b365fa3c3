#pragma once

#include "tools/strokegif/Point.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorvane::strokegif {

// The Japanese stroke order of each character: every stroke's start and end point in a box of
// 256 units (y down), as the kanjidraw data file gives them, keyed by stroke count and then by
// character.
class StrokeOrderData {
  public:
    struct Stroke {
        Point start;
        Point end;
    };

    // None, with the reason in `error`, when the file cannot be read or is not that shape.
    static std::optional<StrokeOrderData> Load(const std::filesystem::path& file,
                                               std::string& error);
    static std::optional<StrokeOrderData> Parse(std::string_view json, std::string& error);

    // Null when the character is not in the data.
    const std::vector<Stroke>* Find(std::string_view literal) const;
    size_t Size() const { return strokes.size(); }

  private:
    std::unordered_map<std::string, std::vector<Stroke>> strokes;
};

}  // namespace zorvane::strokegif
