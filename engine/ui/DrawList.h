#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Texture.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace engine {

// Colours at the four corners of a box, blended across it.
struct CornerColors {
    Color topLeft = Color::White();
    Color topRight = Color::White();
    Color bottomLeft = Color::White();
    Color bottomRight = Color::White();

    static constexpr CornerColors Uniform(Color c) { return {c, c, c, c}; }
    static constexpr CornerColors Vertical(Color top, Color bottom) {
        return {top, top, bottom, bottom};
    }
    // The colour at (u, v) in [0, 1]², u to the right, v downwards.
    constexpr Color At(float u, float v) const {
        return Color::Lerp(Color::Lerp(topLeft, topRight, u),
                           Color::Lerp(bottomLeft, bottomRight, u), v);
    }
    constexpr CornerColors operator*(Color c) const {
        return {topLeft * c, topRight * c, bottomLeft * c, bottomRight * c};
    }
    constexpr bool operator==(const CornerColors&) const = default;
};

enum class FillMethod { Horizontal, Vertical };

// A filled or outlined box, rounded or square, coloured or textured.
struct ShapeCommand {
    Affine2D transform;  // local units to screen pixels
    Rect rect;           // in local units
    CornerColors colors;
    float radius = 0;   // rounded corners, local units
    float outline = 0;  // > 0: only a border this thick (local units)
    TextureRef texture;
    Rect uv{0, 0, 1, 1};
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;  // the part shown, from the left (or the bottom)
};

struct TextShadow {
    Vector2 offset{2, 2};  // local units, y downwards
    Color color{0, 0, 0, 0.5f};
};

struct TextOutline {
    float width = 1;  // local units
    Color color = Color::Black();
};

// A laid-out text; its runs are coloured by their rich-text colour or `color`, times the
// four-corner gradient spread over the layout's bounds. Colour glyphs take only the alpha.
struct TextCommand {
    Affine2D transform;
    std::shared_ptr<const TextLayout> layout;
    Color color = Color::White();
    CornerColors gradient;
    std::optional<TextShadow> shadow;
    std::optional<TextOutline> outline;
};

// Where a command sits in the frame: world sprites (group 0) by sorting layer and order, then
// canvases (group 1) by sorting order; equal keys keep the order they were added in.
struct DrawOrder {
    int group = 0;
    int layer = 0;
    int order = 0;
    constexpr auto operator<=>(const DrawOrder&) const = default;
};

struct DrawCommand {
    std::variant<ShapeCommand, TextCommand> item;
    DrawOrder order;
    std::optional<Rect> clip;  // screen pixels
};

// One frame's drawing, in painter's order after Sort().
class DrawList {
  public:
    void Add(ShapeCommand shape, DrawOrder order = {});
    void Add(TextCommand text, DrawOrder order = {});
    // Rectangular masks: commands added until the matching PopClip are cut to the rectangle
    // (screen pixels), nested masks to the common part.
    void PushClip(Rect screenRect);
    void PopClip();
    void Sort();
    void Clear();

    const std::vector<DrawCommand>& Commands() const { return commands; }
    size_t Size() const { return commands.size(); }

  private:
    std::vector<DrawCommand> commands;
    std::vector<Rect> clips;
};

}  // namespace engine
