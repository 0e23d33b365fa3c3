#pragma once

#include "engine/core/Color.h"
#include "engine/ui/FontFace.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One stretch of text with one style, or one inline sprite.
struct RichSpan {
    std::string text;
    std::optional<Color> color;  // none: the text's own colour
    float size = 0;              // absolute font size
    FontStyle style = FontStyle::Normal;
    float lineHeight = 0;  // line advance as a fraction of the natural one; 0 = natural
    std::string sprite;    // non-empty: a sprite by name, `text` is empty

    bool SameStyle(const RichSpan& o) const {
        return color == o.color && size == o.size && style == o.style &&
               lineHeight == o.lineHeight && sprite.empty() && o.sprite.empty();
    }
};

// The rich-text markup of the game's texts: <color=#RRGGBB[AA]|"name">, <#RRGGBB>, <size=N>,
// <size=N%>, <size=+N|-N>, <b>, <i>, <line-height=N%|N>, <sprite name="...">, each closed by its
// </tag> (also nested). Anything else between "<" and ">" is not markup and stays as text.
class RichText {
  public:
    static std::vector<RichSpan> Parse(std::string_view text, float baseSize);
    // The text without its markup (what a reader sees).
    static std::string StripTags(std::string_view text);
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
