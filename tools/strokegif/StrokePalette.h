#pragma once

#include "tools/strokegif/Picture.h"

#include <cstdint>
#include <vector>

namespace zorvane::strokegif {

// The colours of every animation: paper, the faint whole character, finished strokes and the
// stroke being written, with the blends of each two at their antialiased edges. One colour map
// for all files, so a picture turns into colour indices through one table.
class StrokePalette {
  public:
    static constexpr Picture::Colour paper{1.0f, 1.0f, 1.0f};
    static constexpr Picture::Colour ghost{0.80f, 0.81f, 0.84f};
    static constexpr Picture::Colour ink{0.16f, 0.16f, 0.18f};
    static constexpr Picture::Colour current{0.84f, 0.15f, 0.13f};
    // 64 entries; the last stands for "unchanged since the frame before".
    static constexpr int size = 64;
    static constexpr std::uint8_t transparent = size - 1;

    static const StrokePalette& Get();

    // Red, green and blue of each entry, 0 to 255.
    const std::vector<std::uint8_t>& Colours() const { return colours; }
    std::vector<std::uint8_t> Indices(const Picture& picture) const;

  private:
    StrokePalette();
    std::uint8_t Nearest(int red, int green, int blue) const;

    std::vector<std::uint8_t> colours;
    std::vector<std::uint8_t> bySampledColour;  // 5 bits a channel
};

}  // namespace zorvane::strokegif
