#pragma once

#include "engine/ui/Shade.h"
#include "engine/ui/UiStyles.h"

namespace engine {

// The colours of a theme's tones.
struct Palette {
    Color background;
    Color surface;
    Color surfaceAlt;
    Color ink;
    Color muted;
    Color onAccent;
    Color accent;
    Color quiet;
    Color field;
    Color hint;

    Color Of(Tone tone) const;
    // The shade's colour: its tone's here (with the shade's alpha), or its fixed colour.
    Color Of(const Shade& shade) const;
};

// Everything a screen's looks come from: the palette, radii, font sizes and the named styles the
// builder's widgets take by default. The styles name tones, not colours, so every theme has the
// same styles over its own palette (`From`), and a switch of theme (`Use`) restyles what was
// built: screens take their looks from `Current()`.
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

    // The theme screens are built in: Light() until a program uses another.
    static const Theme& Current();
    // Makes `theme` (which must outlive its use) the current one and restyles every themed
    // graphic of the current scene, open or not.
    static void Use(const Theme& theme);
};

}  // namespace engine
