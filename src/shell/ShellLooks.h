#pragma once

#include "engine/ui/Theme.h"

namespace zorvane {

// The game's looks: its two themes (the normal, light one and the dark one: the same styles over
// two palettes), and its own styles for the title, buttons and pop-up cards on top of the
// builder's. The styles name tones, so they serve both themes.
struct ShellLooks {
    static const ShellLooks& Get();
    static const engine::Theme& ThemeOf(bool isDark);

    engine::TextStyle title;        // the game's name
    engine::TextStyle seal;         // the kanji accent
    engine::TextStyle heading;      // pop-up titles
    engine::TextStyle label;        // small captions
    engine::TextStyle value;        // figures
    engine::TextStyle prompt;       // a question or tip over several lines
    engine::ButtonStyle play;       // Continue
    engine::ButtonStyle secondary;  // Restart and pop-up actions
    engine::ButtonStyle icon;       // the round menu buttons
    engine::ButtonStyle close;      // a pop-up's close button
    engine::BoxStyle card;          // pop-up panels
    engine::BoxStyle band;          // rows on a card, the title card
    engine::BoxStyle dim;           // the dimming panel
};

}  // namespace zorvane
