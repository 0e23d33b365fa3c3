#pragma once

#include "tools/strokegif/CoverageMask.h"

#include <array>
#include <vector>

namespace zorvane::strokegif {

// A square RGB picture with values 0 to 1, painted by masks.
class Picture {
  public:
    using Colour = std::array<float, 3>;

    Picture(int size, Colour background) : side(size), pixels(size_t(size) * size, background) {}

    int Size() const { return side; }
    const Colour& At(int x, int y) const { return pixels[size_t(y) * side + x]; }
    // Lays the colour over the picture where the mask covers it, `opacity` times its coverage.
    void Paint(const CoverageMask& mask, const Colour& colour, float opacity = 1);

  private:
    int side;
    std::vector<Colour> pixels;
};

}  // namespace zorvane::strokegif
