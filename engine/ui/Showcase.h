#pragma once

#include "engine/ui/DrawList.h"
#include "engine/ui/TextLayout.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class FontLibrary;

// A drawing of everything the drawing layer does (Japanese wrapped by its rules, Arabic right
// to left, colour emoji, rich text, rounded and outlined boxes, gradients, a fill bar, a mask),
// for the demo window, its screenshot check and the frame benchmark. Laid out against the
// 1080 × 1920 reference screen and scaled to the output, like a canvas.
class Showcase {
  public:
    explicit Showcase(FontLibrary& fonts);
    void Draw(DrawList& list, Vector2 screen);
    // Where the named texts ("japanese", "arabic", "emoji", "title") land on a screen of this
    // size, in pixels.
    Rect Region(const std::string& name, Vector2 screen) const;

  private:
    struct Label {
        std::string text;
        TextSettings settings;
        Rect box;  // reference units
        Color color;
        CornerColors gradient;
        std::shared_ptr<const TextLayout> layout;
    };
    void AddLabel(std::string name, std::string text, TextSettings settings, Rect box, Color color,
                  CornerColors gradient = {});
    static float Scale(Vector2 screen);

    FontLibrary& fonts;
    std::map<std::string, Label> labels;
};

}  // namespace engine
