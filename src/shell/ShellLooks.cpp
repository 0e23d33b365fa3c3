/*
 * Builds the two themes and the one set of styles drawn over them, each made once and then handed
 * out by reference. The first call to Get runs Make, which takes its base text styles, sizes and
 * radii from the normal theme, so ThemeOf must not call Get in turn. Fills and text given as a
 * Tone are left to the theme, while those given as a Color are the same in both.
 */
#include "src/shell/ShellLooks.h"

namespace zorvane {

using engine::Color;
using engine::Tone;

namespace {

const Color RED = Color::FromBytes(0xE0, 0x4A, 0x3A);
const Color BLUE = Color::FromBytes(0x4A, 0x86, 0xE8);

ShellLooks Make() {
    const engine::Theme& t = ShellLooks::ThemeOf(false);
    ShellLooks looks;
    looks.title = t.title.Sized(150);
    looks.title.gradient = engine::CornerColors::Vertical(Color::FromBytes(0x5A, 0x4F, 0xCF),
                                                          Color::FromBytes(0x2D, 0x8C, 0xD8));
    looks.title.outline = engine::TextOutline{4, Color::White()};
    looks.title.shadow = engine::TextShadow{{5, 8}, {0.1f, 0.1f, 0.3f, 0.3f}};
    looks.seal = t.body.Sized(96).Coloured(Color::White()).Centred();
    looks.seal.role = engine::FontRole::Kanji;
    looks.heading = t.body.Sized(t.sizes.heading).Centred();
    looks.heading.settings.style = engine::FontStyle::Bold;
    looks.label = t.body.Sized(34).Coloured(Tone::muted).Centred();
    looks.value = t.body.Sized(52).Centred();
    looks.value.settings.style = engine::FontStyle::Bold;
    looks.prompt = t.body.Centred();
    looks.prompt.settings.wrap = true;
    // Both wide buttons copy this style, so making the play label bold afterwards leaves the
    // secondary label as it was.
    const engine::TextStyle onFace = t.body.Sized(50).Coloured(Color::White()).Centred();
    looks.play = {{400, 130}, {RED, 65}, onFace};
    looks.play.label.settings.style = engine::FontStyle::Bold;
    looks.secondary = {{400, 130}, {BLUE, 65}, onFace};
    // A radius of half the side makes a square face round: 75 for 150 here, 48 for 96 on the close
    // button. The wide buttons' 65 is half their height of 130, which rounds their ends.
    looks.icon = {{150, 150}, {Tone::surface, 75}, t.body.Sized(70).Centred()};
    looks.icon.label.role = engine::FontRole::Emoji;
    looks.close = {{96, 96}, {Tone::surfaceAlt, 48}, t.body.Sized(48).Centred()};
    looks.card = {Tone::surface, 44};
    looks.band = {Tone::surfaceAlt, t.radii.small};
    // At 0.55 alpha a little under half of what lies behind still shows through; the zero radius
    // keeps the corners square.
    looks.dim = {Color{0.05f, 0.05f, 0.12f, 0.55f}, 0};
    return looks;
}

}  // namespace

const ShellLooks& ShellLooks::Get() {
    static const ShellLooks looks = Make();
    return looks;
}

const engine::Theme& ShellLooks::ThemeOf(bool isDark) {
    // The world behind the interface is the theme manager's: white, or grey in the dark.
    static const engine::Theme normal = [] {
        // Works on a copy of the builder's light palette, so colours not replaced below keep their
        // values there.
        engine::Palette palette = engine::Theme::Light().colors;
        palette.background = Color::White();
        palette.surface = Color::FromBytes(0xFF, 0xFD, 0xF8);
        palette.surfaceAlt = Color::FromBytes(0xEE, 0xEC, 0xE8);
        palette.ink = Color::FromBytes(0x32, 0x32, 0x3C);
        return engine::Theme::From(palette);
    }();
    // Starts from no base palette, so a colour left out here would not fall back to the light one.
    // Designated initialisers must stay in the order the members are declared.
    static const engine::Theme dark = engine::Theme::From({
        .background = Color::FromBytes(90, 90, 90),
        .surface = Color::FromBytes(0x2A, 0x2B, 0x33),
        .surfaceAlt = Color::FromBytes(0x36, 0x37, 0x41),
        .ink = Color::FromBytes(0xEC, 0xEC, 0xF1),
        .muted = Color::FromBytes(0xA8, 0xA9, 0xB6),
        .onAccent = Color::White(),
        .accent = {0.95f, 0.5f, 0.4f},
        .quiet = Color::FromBytes(0x5C, 0x5E, 0x6B),
        .field = Color::FromBytes(0x1C, 0x1D, 0x23),
        .hint = Color::FromBytes(0x8C, 0x8E, 0x9E),
    });
    return isDark ? dark : normal;
}

}  // namespace zorvane
