#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontFace.h"
#include "engine/ui/Rect.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontLibrary;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextMargins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    constexpr bool operator==(const TextMargins&) const = default;
};

// How a text is set: everything that changes its layout (colours do not, except by rich tags).
struct TextSettings {
    Font font;
    float size = 36;
    FontStyle style = FontStyle::Normal;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool wrap = true;
    bool richText = true;
    TextMargins margins;
    float lineSpacing = 0;  // extra space between lines, in hundredths of the font size
    // Above 0: the text shrinks, down to this share of `size`, until it fits its box without a
    // word cut by characters (a label's "best fit"); 0 keeps the size.
    float shrinkToFit = 0;
    bool operator==(const TextSettings&) const = default;
};

// A run of text on one line in one face, size, style and colour, ready to rasterise. x and y
// are the top-left corner of the run's box in layout space; `baseline` is absolute too.
struct TextRun {
    std::string text;  // logical order; right-to-left runs are shaped right to left
    FaceId face = 0;
    float size = 0;
    FontStyle style = FontStyle::Normal;
    std::optional<Color> color;  // from a <color> tag; none: the text's colour
    bool rightToLeft = false;
    bool colourGlyphs = false;
    std::string sprite;  // an inline sprite in a size × size box instead of text
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float baseline = 0;
    int line = 0;
};

// A laid-out text: positioned runs in the box (0, 0, box width, box height).
struct TextLayout {
    std::vector<TextRun> runs;
    std::vector<float> lineWidths;
    std::vector<std::string> lineTexts;  // each line's characters in reading order
    Rect bounds;                         // the box the lines take up, after alignment
    Vector2 preferredSize;               // the widest line and the total height, margins included
    Vector2 box;                         // the box it was laid out in
    bool wordsCut = false;               // a word too long for its line was cut by characters
    size_t LineCount() const { return lineWidths.size(); }
    // The visible characters, line by line joined with "\n" (tests and draw records).
    std::string PlainText() const;

    static std::shared_ptr<const TextLayout> Create(std::string_view text,
                                                    const TextSettings& settings, Vector2 box,
                                                    FontLibrary& fonts);
};

}  // namespace engine
