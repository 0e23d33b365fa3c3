/*
 * Turns a palette into a full set of widget styles and tracks which theme is in force. The styles
 * hold tones, which become colours only when a palette is asked for them, so one recipe serves
 * both built-in themes. Switching stores a pointer to the new theme and then has the current
 * scene's themed graphics recoloured; radii, font sizes and gradients of widgets already built
 * stay as they were.
 */
#include "engine/ui/Theme.h"

#include "engine/core/ClassState.h"
#include "engine/core/Scene.h"
#include "engine/ui/Themed.h"

namespace engine {

namespace {

TextStyle Text(float size, Shade color) {
    TextStyle style;
    style.settings.size = size;
    style.settings.verticalAlign = TextVerticalAlign::Middle;
    // A label shrinks rather than cut a word or spill out of its box (a longer translation).
    style.settings.shrinkToFit = 0.6f;
    style.color = color;
    return style;
}

ButtonStyle Pill(Vector2 size, Shade face, TextStyle label) {
    // Half the height as radius rounds the ends fully: a 560 × 120 button gets 60, and a 110 × 110
    // one gets 55, a circle.
    return {size, {face, size.y / 2}, std::move(label)};
}

// Not owned. Null stands for Light(), and the callback registered below brings that state back.
const Theme* current = nullptr;
const bool resetRegistered = ClassState::Register("Theme", [] { current = nullptr; });

}  // namespace

Color Palette::Of(Tone tone) const {
    switch (tone) {
        case Tone::background:
            return background;
        case Tone::surface:
            return surface;
        case Tone::surfaceAlt:
            return surfaceAlt;
        case Tone::ink:
            return ink;
        case Tone::muted:
            return muted;
        case Tone::onAccent:
            return onAccent;
        case Tone::accent:
            return accent;
        case Tone::quiet:
            return quiet;
        case Tone::field:
            return field;
        case Tone::hint:
            return hint;
    }
    // Reached only by a value outside the enumerators.
    return ink;
}

Color Palette::Of(const Shade& shade) const {
    if (!shade.tone) {
        return shade.fixed;
    }
    // The fixed colour of a toned shade serves only for its alpha: 0.5 there over an opaque tone
    // gives 0.5.
    Color color = Of(*shade.tone);
    color.a *= shade.fixed.a;
    return color;
}

Theme Theme::From(const Palette& palette) {
    Theme t;
    t.colors = palette;
    // Sizes and radii come from the defaults in the struct, so themes made here differ only in
    // palette. The title's colours are fixed and look the same in each of them.
    t.title = Text(t.sizes.title, Color::White()).Centred();
    t.title.settings.style = FontStyle::Bold;
    t.title.gradient = CornerColors::Vertical({1, 0.95f, 0.4f}, {1, 0.45f, 0.1f});
    t.title.outline = TextOutline{3, {0.3f, 0.1f, 0.05f}};
    t.title.shadow = TextShadow{{4, 6}, {0, 0, 0, 0.45f}};
    t.body = Text(t.sizes.body, Tone::ink);
    // Labels on buttons and tabs start from the body text at size 44; the icon button raises that
    // to the heading's 52.
    TextStyle onAccent = t.body.Coloured(Tone::onAccent).Centred();

    t.primaryButton = Pill({560, 120}, Tone::accent, onAccent);
    t.iconButton = Pill({110, 110}, Tone::quiet, onAccent.Sized(t.sizes.heading));
    t.tab = {Pill({320, 110}, Tone::quiet, onAccent), Tone::accent};
    t.panel = {Tone::surface, t.radii.medium};
    t.popupPanel = {Tone::surface, t.radii.large};
    t.toggle.face = {Tone::surface, t.radii.medium};
    t.toggle.box = {Tone::ink, t.radii.small, 4};
    t.toggle.check = {Tone::accent, 8};
    t.toggle.label = t.body;
    t.slider.track = {Tone::quiet, 15};
    t.slider.fill = {Tone::accent, 15};
    t.slider.handle = {Color::White(), 35};
    t.slider.ring = {Tone::accent, 35, 5};
    t.input.frame = {Tone::field, t.radii.medium};
    t.input.border = {Tone::quiet, t.radii.medium, 4};
    t.input.text = t.body;
    t.input.placeholder = t.body.Coloured(Tone::hint);
    t.input.placeholder.settings.style = FontStyle::Italic;
    t.input.caret = Tone::ink;
    return t;
}

const Theme& Theme::Light() {
    // Built on the first call and kept until the program ends, so Use() can hold its address. The
    // designated initialisers must follow the order of Palette's fields.
    static const Theme light = From({
        .background = {0.13f, 0.17f, 0.32f},
        .surface = {0.98f, 0.97f, 0.94f},
        .surfaceAlt = {0.93f, 0.91f, 0.86f},
        .ink = {0.12f, 0.12f, 0.16f},
        .muted = Color::FromBytes(0x6A, 0x6A, 0x78),
        .onAccent = Color::White(),
        .accent = {0.95f, 0.45f, 0.35f},
        .quiet = {0.82f, 0.8f, 0.76f},
        .field = Color::White(),
        .hint = Color::FromBytes(0x8A, 0x8A, 0xA0),
    });
    return light;
}

const Theme& Theme::Dark() {
    static const Theme dark = From({
        .background = {0.05f, 0.06f, 0.1f},
        .surface = {0.16f, 0.17f, 0.21f},
        .surfaceAlt = {0.2f, 0.21f, 0.26f},
        .ink = {0.92f, 0.92f, 0.95f},
        .muted = {0.66f, 0.67f, 0.72f},
        .onAccent = Color::White(),
        .accent = {0.95f, 0.5f, 0.4f},
        .quiet = {0.36f, 0.37f, 0.43f},
        .field = {0.1f, 0.11f, 0.14f},
        .hint = {0.55f, 0.56f, 0.62f},
    });
    return dark;
}

const Theme& Theme::Current() {
    return current ? *current : Light();
}

void Theme::Use(const Theme& theme) {
    // Set before the restyling, so anything painted from here on already reads the new theme.
    // Without a current scene only the pointer changes.
    current = &theme;
    if (Scene* scene = Scene::Current()) {
        Themed::RestyleAll(*scene, theme.colors);
    }
}

}  // namespace engine
