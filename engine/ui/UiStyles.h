#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Font.h"
#include "engine/ui/Shade.h"
#include "engine/ui/TextLayout.h"

#include <optional>
#include <string>

namespace engine {

// The looks a theme gives the builder's widgets. Each is plain data: a screen may copy one and
// change a field (`theme.body.Sized(52)`) for a one-off label. Colours are shades: a tone of the
// theme in force, or a fixed colour.

// A rounded box drawn by code; with an outline width only its border.
struct BoxStyle {
    Shade color;
    float radius = 0;
    float outline = 0;
};

struct TextStyle {
    FontRole role = FontRole::Ui;
    std::string language;   // when set, the label font of that language instead of the role's
    TextSettings settings;  // its font is filled from the role or language
    Shade color;
    CornerColors gradient;
    std::optional<TextShadow> shadow;
    std::optional<TextOutline> outline;

    TextStyle Sized(float size) const;
    TextStyle Coloured(Shade shade) const;
    TextStyle Aligned(TextAlign align) const;
    TextStyle Centred() const { return Aligned(TextAlign::Center); }
};

struct ButtonStyle {
    Vector2 size{560, 120};
    BoxStyle face;
    TextStyle label;
    float fadeDuration = 0.1f;
};

// A face with a check box at its left and the label beside it.
struct ToggleStyle {
    Vector2 size{300, 100};
    BoxStyle face;
    BoxStyle box;  // drawn as its outline
    BoxStyle check;
    float boxSize = 56;
    float checkSize = 32;
    float boxInset = 40;  // the box's centre from the face's left edge
    TextStyle label;
    float labelLeft = 90;  // the label's box, from the face's edges
    float labelRight = 10;
};

// A track with a fill and a round handle inside a ring.
struct SliderStyle {
    Vector2 size{800, 30};
    BoxStyle track;
    BoxStyle fill;
    BoxStyle handle;
    BoxStyle ring;
    Vector2 handleSize{70, 40};
    float ringSize = 70;
    float handleInset = 30;  // the handle's travel stops this far from each end
};

struct InputStyle {
    Vector2 size{900, 110};
    BoxStyle frame;
    BoxStyle border;
    TextStyle text;
    TextStyle placeholder;  // its colour for the hint text
    float textInset = 20;
    Vector2 caretSize{3, 50};
    Shade caret{Color::Black()};
};

// A tab's button, recoloured while its tab is the current one.
struct TabStyle {
    ButtonStyle button;
    Shade selected;
};

}  // namespace engine
