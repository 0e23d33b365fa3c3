/*
 * Computes text sizes from the pixel size alone, so face and style make no difference.
 */
#include "engine/ui/FixedAdvanceFontBackend.h"

#include "engine/core/Utf.h"

namespace engine {

bool FixedAdvanceFontBackend::HasGlyph(const FontFace&, char32_t) {
    return true;
}

float FixedAdvanceFontBackend::MeasureWidth(const FontFace&, int pixelSize, FontStyle,
                                            std::string_view utf8) {
    float width = 0;
    for (char32_t c : Utf::CodePoints(utf8)) {
        // At 20 pixels "aé" measures 10 + 20 = 30.
        width += c < 0x80 ? pixelSize / 2.0f : static_cast<float>(pixelSize);
    }
    return width;
}

FaceMetrics FixedAdvanceFontBackend::Metrics(const FontFace&, int pixelSize) {
    float px = static_cast<float>(pixelSize);
    // Ascent and descent add up to the line skip: 16 + 4 = 20 at 20 pixels.
    return {px * 0.8f, px * 0.2f, px};
}

}  // namespace engine
