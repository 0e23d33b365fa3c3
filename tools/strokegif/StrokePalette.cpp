/*
 * Builds one fixed colour table and maps pictures to indices in it. The constructor lays down the
 * base colours, then their blends, then padding, and only after that fills a lookup cube by
 * searching for the nearest entry. Converting a picture is then one rounding and one lookup per
 * pixel, without a search.
 */
#include "tools/strokegif/StrokePalette.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvane::strokegif {
namespace {

constexpr int kBlendSteps = 8;  // seven blends between each two colours

std::uint8_t ToByte(float value) {
    return std::uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

const StrokePalette& StrokePalette::Get() {
    // A local static is initialised once even when several threads arrive together, which matters
    // because the generator's workers all ask for it.
    static const StrokePalette palette;
    return palette;
}

StrokePalette::StrokePalette() {
    const Picture::Colour bases[] = {paper, ghost, ink, current};
    const auto add = [this](const Picture::Colour& colour) {
        for (const float channel : colour) {
            colours.push_back(ToByte(channel));
        }
    };
    // The base colours take entries 0 to 3; the blends follow from entry 4.
    for (const Picture::Colour& base : bases) {
        add(base);
    }
    // Starting `over` after `under` visits each pair once: six pairs with seven blends make 42
    // entries, 46 with the bases.
    for (size_t under = 0; under < 4; ++under) {
        for (size_t over = under + 1; over < 4; ++over) {
            for (int step = 1; step < kBlendSteps; ++step) {
                const float t = float(step) / kBlendSteps;
                Picture::Colour blend;
                for (size_t c = 0; c < 3; ++c) {
                    blend[c] = bases[under][c] + (bases[over][c] - bases[under][c]) * t;
                }
                add(blend);
            }
        }
    }
    colours.resize(size * 3, 255);  // the unused entries and the transparent one
    bySampledColour.resize(32 * 32 * 32);
    for (int r = 0; r < 32; ++r) {
        for (int g = 0; g < 32; ++g) {
            for (int b = 0; b < 32; ++b) {
                // Spreads the 32 levels over 0 to 255: level 0 gives 0, 16 gives 131 and 31 gives
                // 255. Nearest reads `colours`, so the table must be complete by now.
                bySampledColour[size_t(r * 1024 + g * 32 + b)] =
                    Nearest(r * 255 / 31, g * 255 / 31, b * 255 / 31);
            }
        }
    }
}

std::uint8_t StrokePalette::Nearest(int red, int green, int blue) const {
    // Limits the search to the 46 real colours, so that padding and the transparent entry are
    // never chosen for a pixel.
    const int used = 4 + 6 * (kBlendSteps - 1);
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < used; ++i) {
        const int dr = red - colours[size_t(i) * 3];
        const int dg = green - colours[size_t(i) * 3 + 1];
        const int db = blue - colours[size_t(i) * 3 + 2];
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison gives a tie to the lower index, so a base colour wins over a blend
        // at equal distance.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return std::uint8_t(best);
}

std::vector<std::uint8_t> StrokePalette::Indices(const Picture& picture) const {
    std::vector<std::uint8_t> indices;
    indices.reserve(size_t(picture.Size()) * picture.Size());
    // Adding 0.5 rounds to the nearest level: 0.5 becomes 16 and 1.0 becomes 31. The clamp keeps
    // the index inside the cube.
    const auto sample = [](float value) { return int(std::clamp(value, 0.0f, 1.0f) * 31 + 0.5f); };
    for (int y = 0; y < picture.Size(); ++y) {
        for (int x = 0; x < picture.Size(); ++x) {
            const Picture::Colour& pixel = picture.At(x, y);
            indices.push_back(bySampledColour[size_t(sample(pixel[0]) * 1024 +
                                                     sample(pixel[1]) * 32 + sample(pixel[2]))]);
        }
    }
    return indices;
}

}  // namespace zorvane::strokegif
