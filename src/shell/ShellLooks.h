#pragma once

#include "engine/ui/Theme.h"

namespace zorvane {

// The app frame's looks: the builder's light theme with the game's own title, buttons and
// pop-up panels on top.
struct ShellLooks {
    static const ShellLooks& Get();

    const engine::Theme& theme = engine::Theme::Light();
    engine::TextStyle title;        // the game's name
    engine::TextStyle seal;         // the kanji accent
    engine::TextStyle heading;      // pop-up titles
    engine::TextStyle label;        // small captions
    engine::TextStyle value;        // figures
    engine::ButtonStyle play;       // Continue
    engine::ButtonStyle secondary;  // Restart and pop-up actions
    engine::ButtonStyle icon;       // the round menu buttons
    engine::ButtonStyle close;      // a pop-up's close button
    engine::BoxStyle card;          // pop-up panels
    engine::BoxStyle dim;           // the dimming panel
};

}  // namespace zorvane
