#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/InputFrame.h"

#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One pointer held down: a finger, or the mouse's left button (the mouse is a touch).
struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, y down
    Vector2 startPosition;  // where it went down
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// The frame's input as game code reads it: touches with phases, mouse buttons, keys down, held
// and released this frame, typed text and the wheel. The backend hands each frame's records to
// BeginFrame before the frame runs. A touch that goes down and up within one frame shows as
// Began in that frame and Ended in the next, so no press is lost between two frames.
class Input {
  public:
    static void BeginFrame(const InputFrame& frame);
    // Forgets every pointer and key (tests, scene restarts).
    static void Reset();

    static int touchCount() { return static_cast<int>(state.touches.size()); }
    // A touch by its index this frame; an index out of range gives an empty touch (and a log).
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches() { return state.touches; }

    static Vector2 mousePosition() { return state.mouse; }
    // Whether a mouse has reported at all (a touch screen alone has none).
    static bool mousePresent() { return state.mouseSeen; }
    static bool GetMouseButtonDown(int button) { return Bit(state.buttonsDown, button); }
    static bool GetMouseButton(int button) { return Bit(state.buttonsHeld, button); }
    static bool GetMouseButtonUp(int button) { return Bit(state.buttonsUp, button); }
    static Vector2 mouseScrollDelta() { return state.wheel; }

    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    // The key presses of this frame in order, with their modifiers (text editing reads them).
    static const std::vector<KeyRecord>& keyPresses() { return state.presses; }
    // Text typed this frame (UTF-8).
    static const std::string& inputString() { return state.text; }
    // Escape is the phone's back key.
    static bool BackKeyDown() { return GetKeyDown(Key::Escape); }

  private:
    struct KeySet {
        std::vector<Key> keys;
        bool Has(Key key) const;
        void Add(Key key);
        void Remove(Key key);
    };
    struct State {
        std::vector<Touch> touches;
        std::vector<PointerRecord> carried;  // releases held back to the next frame
        Vector2 mouse;
        bool mouseSeen = false;
        unsigned buttonsDown = 0, buttonsHeld = 0, buttonsUp = 0;
        Vector2 wheel;
        KeySet keysDown, keysHeld, keysUp;
        std::vector<KeyRecord> presses;
        std::string text;
    };

    static bool Bit(unsigned bits, int button) {
        return button >= 0 && button < 32 && (bits >> button) & 1u;
    }
    static void Apply(const PointerRecord& record, std::vector<int>& begun);
    static void ApplyMouse(const PointerRecord& record);
    static Touch* Find(int id);

    static State state;
};

}  // namespace engine
