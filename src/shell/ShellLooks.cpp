#include "src/shell/ShellLooks.h"

namespace zorvane {

using engine::Color;

namespace {

ShellLooks Make() {
    const engine::Theme& t = engine::Theme::Light();
    const Color ink = Color::FromBytes(0x32, 0x32, 0x3C);
    const Color red = Color::FromBytes(0xE0, 0x4A, 0x3A);
    ShellLooks looks;
    looks.title = t.title.Sized(150);
    looks.title.gradient = engine::CornerColors::Vertical(Color::FromBytes(0x5A, 0x4F, 0xCF),
                                                          Color::FromBytes(0x2D, 0x8C, 0xD8));
    looks.title.outline = engine::TextOutline{4, Color::White()};
    looks.title.shadow = engine::TextShadow{{5, 8}, {0.1f, 0.1f, 0.3f, 0.3f}};
    looks.seal = t.body.Sized(96).Coloured(Color::White()).Centred();
    looks.seal.role = engine::FontRole::Kanji;
    looks.heading = t.body.Sized(t.sizes.heading).Coloured(ink).Centred();
    looks.heading.settings.style = engine::FontStyle::Bold;
    looks.label = t.body.Sized(34).Coloured(Color::FromBytes(0x6A, 0x6A, 0x78)).Centred();
    looks.value = t.body.Sized(52).Coloured(ink).Centred();
    looks.value.settings.style = engine::FontStyle::Bold;
    const engine::TextStyle onFace = t.body.Sized(50).Coloured(Color::White()).Centred();
    looks.play = {{400, 130}, {red, 65}, onFace};
    looks.play.label.settings.style = engine::FontStyle::Bold;
    looks.secondary = {{400, 130}, {Color::FromBytes(0x4A, 0x86, 0xE8), 65}, onFace};
    looks.icon = {{150, 150}, {Color::White(), 75}, t.body.Sized(70).Centred()};
    looks.icon.label.role = engine::FontRole::Emoji;
    looks.close = {{96, 96},
                   {Color::FromBytes(0xEE, 0xEC, 0xE8), 48},
                   t.body.Sized(48).Coloured(ink).Centred()};
    looks.card = {Color::FromBytes(0xFF, 0xFD, 0xF8), 44};
    looks.dim = {{0.05f, 0.05f, 0.12f, 0.55f}, 0};
    return looks;
}

}  // namespace

const ShellLooks& ShellLooks::Get() {
    static const ShellLooks looks = Make();
    return looks;
}

}  // namespace zorvane
