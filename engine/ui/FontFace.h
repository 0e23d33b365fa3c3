#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

constexpr FontStyle operator|(FontStyle x, FontStyle y) {
    return static_cast<FontStyle>(static_cast<uint8_t>(x) | static_cast<uint8_t>(y));
}
constexpr bool HasStyle(FontStyle s, FontStyle flag) {
    return (static_cast<uint8_t>(s) & static_cast<uint8_t>(flag)) != 0;
}

// One font file (one face of a collection). Faces are chained into fonts for fallback.
struct FontFace {
    std::string path;
    int index = 0;              // face within a .ttc collection
    int fixedSize = 0;          // bitmap faces (colour emoji) open only at this size and are scaled
    bool colourGlyphs = false;  // glyphs carry their own colours: drawn untinted
    bool rightToLeft = false;   // runs in this face are shaped right to left
    std::string script;         // ISO 15924 script for shaping ("Arab"); empty = guess
};

using FaceId = int;

// Pixel metrics of a face at a size: ascent above the baseline, descent below it (positive).
struct FaceMetrics {
    float ascent = 0;
    float descent = 0;
    float lineSkip = 0;
};

}  // namespace engine
