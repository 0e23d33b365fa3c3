#pragma once

#include "engine/ui/UiStyles.h"

namespace engine {

// The named colours of a theme.
struct Palette {
    Color background;  // behind everything (the camera's clear colour)
    Color surface;     // panels, cards, list rows
    Color surfaceAlt;  // every other list row
    Color ink;         // text and marks on surfaces
    Color onAccent;    // text on accent faces and on the background
    Color accent;      // primary buttons, fills, the current tab
    Color quiet;       // tracks, borders, idle tabs
    Color field;       // inside input fields
    Color hint;        // placeholder text
};

// Everything a screen's looks come from: colours, radii, font sizes and the named styles the
// builder's widgets take by default. A theme manager switches screens between `Light()` and
// `Dark()`; both have the same shape, built from their palettes by `From`.
struct Theme {
    Palette colors;
    struct Radii {
        float small = 12;
        float medium = 20;
        float large = 36;
    } radii;
    struct Sizes {
        float title = 96;
        float heading = 52;
        float body = 44;
    } sizes;

    TextStyle title;
    TextStyle body;
    ButtonStyle primaryButton;
    ButtonStyle iconButton;
    BoxStyle panel;
    BoxStyle popupPanel;
    ToggleStyle toggle;
    SliderStyle slider;
    InputStyle input;
    TabStyle tab;

    static Theme From(const Palette& palette);
    static const Theme& Light();
    static const Theme& Dark();
};

}  // namespace engine
