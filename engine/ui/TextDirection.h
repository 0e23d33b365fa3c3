#pragma once

namespace engine {

// Which way characters run. Arabic reaches us in two forms: logical order in the basic letters
// (interface texts), laid out right to left and joined by the shaper; or already joined
// presentation forms in visual order, made for a left-to-right renderer by the game's Arabic
// fixer, which must be drawn as they stand.
class TextDirection {
  public:
    // Letters of right-to-left scripts in logical order (Hebrew, Arabic and their supplements).
    static bool IsRightToLeft(char32_t c);
    // Arabic presentation forms: text shaped and ordered for a left-to-right renderer.
    static bool IsVisualOrderArabic(char32_t c);
};

}  // namespace engine
