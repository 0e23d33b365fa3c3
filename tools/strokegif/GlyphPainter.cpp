/*
 * Renders glyphs through FreeType and copies their grey bitmaps into coverage masks. Open makes
 * the library and the face, which the painter owns and takes along when moved. Each public drawing
 * method first sets the pixel size on that face and then lets Draw place the glyphs, so the face
 * carries state from one call to the next.
 */
#include "tools/strokegif/GlyphPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace zorvane::strokegif {
namespace {

// The ideographic em box of Noto Sans CJK stands 0.88 em above its baseline.
constexpr float kEmTopAboveBaseline = 0.88f;

}  // namespace

struct GlyphPainter::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face has to go before the library that made it. The null checks cover an Open that
    // failed halfway.
    ~Face() {
        if (face) {
            FT_Done_Face(face);
        }
        if (library) {
            FT_Done_FreeType(library);
        }
    }
};

GlyphPainter::GlyphPainter(std::unique_ptr<Face> face) : face(std::move(face)) {}
// Defaulted here because unique_ptr needs the complete Face to destroy it, and the header only
// declares that type.
GlyphPainter::GlyphPainter(GlyphPainter&&) noexcept = default;
GlyphPainter& GlyphPainter::operator=(GlyphPainter&&) noexcept = default;
GlyphPainter::~GlyphPainter() = default;

std::optional<GlyphPainter> GlyphPainter::Open(const std::filesystem::path& file, int faceIndex,
                                               std::string& error) {
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Face(face->library, file.c_str(), faceIndex, &face->face) != 0) {
        error = "cannot open the font " + file.string();
        return std::nullopt;
    }
    return GlyphPainter(std::move(face));
}

// Relies on the pixel size already set on the face. A glyph that fails to load draws nothing and
// advances the pen by 0.
float GlyphPainter::Draw(CoverageMask& mask, char32_t character, float penX, float baseline) {
    if (FT_Load_Char(face->face, character, FT_LOAD_RENDER) != 0) {
        return 0;
    }
    const FT_GlyphSlot glyph = face->face->glyph;
    const FT_Bitmap& bitmap = glyph->bitmap;
    const int left = int(std::lround(penX)) + glyph->bitmap_left;
    // bitmap_top counts upwards from the baseline while y runs down: baseline 80 and bitmap_top 60
    // start the glyph at row 20.
    const int top = int(std::lround(baseline)) - glyph->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const float value = bitmap.buffer[row * unsigned(bitmap.pitch) + column] / 255.0f;
            const int x = left + int(column);
            const int y = top + int(row);
            // Keeping the larger value stops overlapping glyphs from adding up beyond 1.
            mask.Set(x, y, std::max(mask.At(x, y), value));
        }
    }
    // FreeType gives the advance in 64ths of a pixel.
    return float(glyph->advance.x) / 64.0f;
}

CoverageMask GlyphPainter::Ideograph(int size, char32_t character, Point corner, float em) {
    FT_Set_Pixel_Sizes(face->face, 0, FT_UInt(std::lround(em)));
    CoverageMask mask(size, {0, 0, size, size});
    Draw(mask, character, corner.x, corner.y + em * kEmTopAboveBaseline);
    return mask;
}

CoverageMask GlyphPainter::Centred(int size, std::string_view text, Point centre, float pixels) {
    FT_Set_Pixel_Sizes(face->face, 0, FT_UInt(std::lround(pixels)));
    float width = 0;
    // The width is measured first because the pen starts half of it to the left of the centre.
    // Each byte is taken as one character, as fits digits.
    for (const char c : text) {
        if (FT_Load_Char(face->face, FT_ULong(c), FT_LOAD_DEFAULT) == 0) {
            width += float(face->face->glyph->advance.x) / 64.0f;
        }
    }
    // Digits stand about 0.71 of the size above the baseline.
    const float baseline = centre.y + pixels * 0.36f;
    const int half = int(std::ceil(std::max(width, pixels)));
    CoverageMask mask(
        size, {std::max(0, int(centre.x) - half), std::max(0, int(centre.y) - half),
               std::min(size, int(centre.x) + half + 1), std::min(size, int(centre.y) + half + 1)});
    float pen = centre.x - width / 2;
    for (const char c : text) {
        pen += Draw(mask, char32_t(c), pen, baseline);
    }
    return mask;
}

}  // namespace zorvane::strokegif
