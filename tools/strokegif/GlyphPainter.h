#pragma once

#include "tools/strokegif/CoverageMask.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane::strokegif {

// Draws characters of one font face as coverage, through FreeType. Not shared between threads.
class GlyphPainter {
  public:
    // None, with the reason in `error`, when the face cannot be opened.
    static std::optional<GlyphPainter> Open(const std::filesystem::path& file, int faceIndex,
                                            std::string& error);
    GlyphPainter(GlyphPainter&&) noexcept;
    GlyphPainter& operator=(GlyphPainter&&) noexcept;
    ~GlyphPainter();

    // One ideograph filling its em box of `em` pixels whose top-left corner is at `corner`.
    CoverageMask Ideograph(int size, char32_t character, Point corner, float em);
    // A line of text of `pixels` pixels centred on `centre`, such as a stroke's number.
    CoverageMask Centred(int size, std::string_view text, Point centre, float pixels);

  private:
    struct Face;
    explicit GlyphPainter(std::unique_ptr<Face> face);
    // Adds the glyph's bitmap with its pen position at (penX, baseline); the pen advance.
    float Draw(CoverageMask& mask, char32_t character, float penX, float baseline);

    std::unique_ptr<Face> face;
};

}  // namespace zorvane::strokegif
