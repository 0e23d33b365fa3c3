#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <optional>

namespace engine {

// The named colours of a theme's palette.
enum class Tone : uint8_t {
    background,  // behind everything (the camera's clear colour)
    surface,     // panels, cards, list rows
    surfaceAlt,  // every other list row, quiet faces on a card
    ink,         // text and marks on surfaces and on the background
    muted,       // captions and secondary text
    onAccent,    // text on accent faces
    accent,      // primary buttons, fills, the current tab
    quiet,       // tracks, borders, idle tabs
    field,       // inside input fields
    hint,        // placeholder text
};

// A colour of a style: a tone of the theme in force, which follows a switch of theme, or a fixed
// colour, which does not.
struct Shade {
    constexpr Shade(Color fixed = Color::White()) : fixed(fixed) {}
    constexpr Shade(float r, float g, float b, float a = 1) : fixed(r, g, b, a) {}
    constexpr Shade(Tone tone, float alpha = 1) : tone(tone), fixed(1, 1, 1, alpha) {}

    std::optional<Tone> tone;
    Color fixed;  // the colour, or with a tone only its alpha
};

}  // namespace engine
