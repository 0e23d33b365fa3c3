#pragma once

#include "engine/core/Vector2.h"

#include <string>
#include <vector>

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

// A pointer change in screen pixels. The mouse is pointer 0 (a touch); fingers are 1 and up.
struct PointerRecord {
    int id = 0;
    PointerPhase phase = PointerPhase::Move;
    Vector2 position;
    int button = 0;  // 0 left (primary), 1 middle, 2 right
};

enum class Key {
    Unknown,
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    P,
    C,
    V,
    X,
    Escape,  // the back key
    Return,
    Backspace,
    Delete,
    Tab,
    Home,
    End,
    Space,
};

struct KeyRecord {
    Key key = Key::Unknown;
    bool down = true;  // false: released
    bool repeat = false;
    bool control = false;
    bool shift = false;
};

// Everything the window reported since the last frame, in order within each kind.
struct InputFrame {
    std::vector<PointerRecord> pointers;
    std::vector<KeyRecord> keys;
    std::string text;   // typed text (UTF-8)
    Vector2 wheel;      // scroll steps, y up
    bool quit = false;  // the window was closed
    bool resized = false;
};

}  // namespace engine
