/*
 * Blends a colour into the pixels under a mask, moving each channel towards it by coverage times
 * opacity. The mask must be made for a picture of the same size, since its coordinates index the
 * pixels directly.
 */
#include "tools/strokegif/Picture.h"

namespace zorvane::strokegif {

void Picture::Paint(const CoverageMask& mask, const Colour& colour, float opacity) {
    const CoverageMask::Box& box = mask.Bounds();
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const float alpha = mask.At(x, y) * opacity;
            if (alpha <= 0) {
                continue;
            }
            Colour& pixel = pixels[size_t(y) * side + x];
            for (size_t channel = 0; channel < 3; ++channel) {
                // A channel at 1 painted with 0.2 at alpha 0.5 becomes 0.6.
                pixel[channel] += (colour[channel] - pixel[channel]) * alpha;
            }
        }
    }
}

}  // namespace zorvane::strokegif
