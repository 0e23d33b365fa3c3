#pragma once

#include "engine/ui/FontFace.h"

#include <string_view>

namespace engine {

// What text layout needs from a font rasteriser: glyph coverage and shaped widths. The SDL_ttf
// implementation serves the window and the headless runs alike, so layout is the same in both.
class FontBackend {
  public:
    virtual ~FontBackend() = default;
    virtual bool HasGlyph(const FontFace& face, char32_t c) = 0;
    // Advance width in pixels of the shaped run `utf8` at `pixelSize`.
    virtual float MeasureWidth(const FontFace& face, int pixelSize, FontStyle style,
                               std::string_view utf8) = 0;
    virtual FaceMetrics Metrics(const FontFace& face, int pixelSize) = 0;
};

}  // namespace engine
