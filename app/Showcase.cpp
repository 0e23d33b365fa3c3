/*
 * Lays out a fixed set of texts once, then draws them with boxes, gradients and a bar at the size
 * asked for. Positions are in 1080 × 1920 reference units, and the drawing and the lookup of a
 * text's place scale them by the same factor, so the two agree. The boxes and the text positions
 * are written down separately and have to be moved together.
 */
#include "app/Showcase.h"

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Theme.h"

#include <algorithm>

namespace zorvane {

using namespace engine;

namespace {

constexpr Vector2 REFERENCE{1080, 1920};

const Theme& Looks() {
    return Theme::Light();
}

}  // namespace

Showcase::Showcase(FontLibrary& fonts) : fonts(fonts) {
    const TextStyle& titleStyle = Looks().title;
    TextSettings title = titleStyle.settings;
    title.font = fonts.Role(FontRole::Ui);
    title.verticalAlign = TextVerticalAlign::Top;
    AddLabel("title", "Zorvane 漢字", title, {40, 60, 1000, 140},
             Looks().colors.Of(titleStyle.color), titleStyle.gradient);
    const Color ink = Looks().colors.ink;

    TextSettings body;
    body.font = fonts.Role(FontRole::Ui);
    body.size = 52;
    body.margins = {24, 16, 24, 16};
    AddLabel("japanese",
             "日本語の文章は、句読点「。」や小さい「っ」が行頭に来ないように折り返されます。", body,
             {80, 300, 920, 300}, ink);

    TextSettings arabic = body;
    arabic.font = fonts.LabelFont("ar");
    arabic.align = TextAlign::Right;
    AddLabel("arabic", "مرحبا بالعالم، تعلم الكانجي", arabic, {80, 660, 920, 140}, ink);

    TextSettings emoji = body;
    emoji.size = 72;
    emoji.align = TextAlign::Center;
    AddLabel("emoji", "<line-height=75%>😀🍣🎌🐉", emoji, {80, 860, 920, 140}, Color::White());

    TextSettings rich = body;
    rich.size = 48;
    AddLabel("rich",
             "<color=#E03030>赤い</color> <b>bold</b> <i>italic</i> <size=150%>大</size>"
             "<size=60%>small</size> <unknown>",
             rich, {80, 1060, 920, 200}, ink);

    TextSettings small = body;
    small.size = 40;
    small.align = TextAlign::Center;
    small.verticalAlign = TextVerticalAlign::Middle;
    AddLabel("button", "スタート Start", small, {290, 1560, 500, 120}, Color::White());
    TextSettings line = body;
    line.wrap = false;
    AddLabel("masked", "マスクの中だけに見える長い文章です。Only inside the mask.", line,
             {80, 1330, 920, 120}, ink);
}

void Showcase::AddLabel(std::string name, std::string text, TextSettings settings, Rect box,
                        Color color, CornerColors gradient) {
    // Made before the next line, which moves text away. A name used twice would replace the
    // earlier label.
    auto layout = TextLayout::Create(text, settings, {box.width, box.height}, fonts);
    labels[std::move(name)] = {std::move(text), settings, box, color, gradient, std::move(layout)};
}

// The smaller ratio keeps the whole reference screen visible without distortion. On 540 × 1200 the
// ratios are 0.5 and 0.625, so 0.5 is used and the content takes 540 × 960, leaving 240 pixels
// over in y.
float Showcase::Scale(Vector2 screen) {
    return std::min(screen.x / REFERENCE.x, screen.y / REFERENCE.y);
}

// The layout's bounds are relative to the label's box, so the two offsets are added before
// scaling. An unknown name makes at() throw std::out_of_range. For "masked" the result ignores the
// clip that Draw applies.
Rect Showcase::Region(const std::string& name, Vector2 screen) const {
    float k = Scale(screen);
    const Label& label = labels.at(name);
    const Rect& b = label.layout->bounds;
    return {(label.box.x + b.x) * k, (label.box.y + b.y) * k, b.width * k, b.height * k};
}

void Showcase::Draw(DrawList& list, Vector2 screen) {
    Affine2D canvas = Affine2D::Scale(Scale(screen), Scale(screen));
    auto shape = [&](Rect rect, CornerColors colors, float radius = 0, float outline = 0) {
        ShapeCommand s;
        s.transform = canvas;
        s.rect = rect;
        s.colors = colors;
        s.radius = radius;
        s.outline = outline;
        return s;
    };
    const Palette& colors = Looks().colors;
    ShapeCommand background = shape({0, 0, REFERENCE.x, REFERENCE.y}, {{0.16f, 0.22f, 0.45f},
                                                                       {0.35f, 0.18f, 0.45f},
                                                                       {0.08f, 0.35f, 0.40f},
                                                                       {0.10f, 0.12f, 0.25f}});
    // Stretched on each axis by itself, unlike the other shapes, so that it also covers the strip
    // Scale leaves over.
    background.transform = Affine2D::Scale(screen.x / REFERENCE.x, screen.y / REFERENCE.y);
    list.Add(background);
    list.Add(shape({60, 280, 960, 540}, CornerColors::Uniform(colors.surface), 36));
    list.Add(shape({60, 280, 960, 540}, CornerColors::Uniform({0.9f, 0.6f, 0.2f}), 36, 6));
    list.Add(shape({60, 1040, 960, 240}, CornerColors::Uniform(colors.surface), 24));
    list.Add(shape({60, 1320, 960, 140}, CornerColors::Uniform(colors.surface), 24));
    ShapeCommand track = shape({140, 1500, 800, 28}, CornerColors::Uniform({0, 0, 0, 0.35f}), 14);
    list.Add(track);
    ShapeCommand fill = track;
    fill.colors = {{0.3f, 0.9f, 0.4f}, {0.9f, 0.9f, 0.2f}, {0.2f, 0.7f, 0.3f}, {0.8f, 0.7f, 0.1f}};
    fill.fillAmount = 0.62f;
    list.Add(fill);
    // The same rectangle as the "button" label's box; the radius, half the height of 120, rounds
    // the ends fully.
    list.Add(shape({290, 1560, 500, 120},
                   CornerColors::Vertical(colors.accent, {0.75f, 0.2f, 0.25f}), 60));
    ShapeCommand tile = shape({440, 1720, 200, 160},
                              CornerColors::Vertical({0.4f, 0.8f, 1}, {0.1f, 0.4f, 0.9f}), 20);
    // Read from right to left: the tile's centre (440 + 100, 1720 + 80) moves to the origin, the
    // tile turns there and moves back. Rotation alone would swing it around the canvas origin.
    tile.transform = canvas * Affine2D::Translation({540, 1800}) * Affine2D::Rotation(0.22f) *
                     Affine2D::Translation({-540, -1800});
    list.Add(tile);
    // The map goes through the labels in alphabetical order, not in the order they were added; all
    // of them come after the shapes.
    for (auto& [name, label] : labels) {
        TextCommand text;
        text.transform = canvas * Affine2D::Translation({label.box.x, label.box.y});
        text.layout = label.layout;
        text.color = label.color;
        text.gradient = label.gradient;
        if (name == "title") {
            text.outline = Looks().title.outline;
            text.shadow = Looks().title.shadow;
        }
        if (name == "masked") {
            float k = Scale(screen);
            // The clip takes no transform, so it is scaled to pixels here. It is 700 wide against
            // the label's 920, which cuts off the end of the line.
            list.PushClip({80 * k, 1330 * k, 700 * k, 120 * k});
            list.Add(std::move(text));
            list.PopClip();
        } else {
            list.Add(std::move(text));
        }
    }
}

}  // namespace zorvane
