#pragma once

#include "engine/ui/DrawList.h"
#include "engine/ui/TextLayout.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class FontLibrary;
}

namespace zorvane {

// A drawing of everything the drawing layer does (Japanese wrapped by its rules, Arabic right
// to left, colour emoji, rich text, rounded and outlined boxes, gradients, a fill bar, a mask),
// for the demo window, its screenshot check and the frame benchmark. Laid out against the
// 1080 × 1920 reference screen and scaled to the output, like a canvas.
class Showcase {
  public:
    explicit Showcase(engine::FontLibrary& fonts);
    void Draw(engine::DrawList& list, engine::Vector2 screen);
    // Where the named texts ("japanese", "arabic", "emoji", "title") land on a screen of this
    // size, in pixels.
    engine::Rect Region(const std::string& name, engine::Vector2 screen) const;

  private:
    struct Label {
        std::string text;
        engine::TextSettings settings;
        engine::Rect box;  // reference units
        engine::Color color;
        engine::CornerColors gradient;
        std::shared_ptr<const engine::TextLayout> layout;
    };
    void AddLabel(std::string name, std::string text, engine::TextSettings settings,
                  engine::Rect box, engine::Color color, engine::CornerColors gradient = {});
    static float Scale(engine::Vector2 screen);

    engine::FontLibrary& fonts;
    std::map<std::string, Label> labels;
};

}  // namespace zorvane
