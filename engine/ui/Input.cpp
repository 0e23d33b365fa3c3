/*
 * Turns each frame's raw pointer and key records into state that game code can query until the
 * next BeginFrame. BeginFrame first clears what belonged to the last frame, then replays held-back
 * releases followed by the new records through Apply, settles the touch phases and handles keys
 * last. Held keys, held buttons and unfinished touches carry over between frames, while the
 * pressed and released sets are rebuilt.
 */
#include "engine/ui/Input.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

Input::State Input::state;

namespace {
const bool resetRegistered = ClassState::Register("Input", &Input::Reset);
}  // namespace

bool Input::KeySet::Has(Key key) const {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Input::KeySet::Add(Key key) {
    if (!Has(key)) {
        keys.push_back(key);
    }
}

void Input::KeySet::Remove(Key key) {
    std::erase(keys, key);
}

const Touch& Input::GetTouch(int index) {
    // Static, so the returned reference stays valid after the call.
    static const Touch none;
    if (index < 0 || index >= touchCount()) {
        LOG_WARNING(Input, "no touch {} of {}", index, touchCount());
        return none;
    }
    return state.touches[index];
}

bool Input::GetKeyDown(Key key) {
    return state.keysDown.Has(key);
}

bool Input::GetKey(Key key) {
    return state.keysHeld.Has(key);
}

bool Input::GetKeyUp(Key key) {
    return state.keysUp.Has(key);
}

void Input::Reset() {
    state = State{};
}

Touch* Input::Find(int id) {
    for (Touch& touch : state.touches) {
        if (touch.fingerId == id) {
            return &touch;
        }
    }
    return nullptr;
}

void Input::ApplyMouse(const PointerRecord& record) {
    state.mouse = record.position;
    state.mouseSeen = true;
    // A button outside 0 to 31 gets an empty mask: the position still counts, but no button state
    // changes.
    const unsigned bit = record.button >= 0 && record.button < 32 ? 1u << record.button : 0;
    if (record.phase == PointerPhase::Down) {
        state.buttonsDown |= bit;
        state.buttonsHeld |= bit;
    } else if (record.phase == PointerPhase::Up || record.phase == PointerPhase::Cancel) {
        state.buttonsUp |= bit;
        state.buttonsHeld &= ~bit;
    }
}

void Input::Apply(const PointerRecord& record, std::vector<int>& begun) {
    // Id 0 is the mouse: it updates the button state first, and its records with button 0 then go
    // on to act as a touch.
    if (record.id == 0) {
        ApplyMouse(record);
        if (record.button != 0) {
            return;  // only the left button is a touch
        }
    }
    Touch* touch = Find(record.id);
    switch (record.phase) {
        case PointerPhase::Down:
            // A repeated Down for a pointer already in the list is ignored, so its start position
            // stays.
            if (!touch) {
                state.touches.push_back(
                    {record.id, record.position, record.position, {}, TouchPhase::Began});
                begun.push_back(record.id);
            }
            break;
        case PointerPhase::Move:
            if (touch) {
                // Added up, since several moves can arrive in one frame: x going 10, 14, 20 gives
                // 4 + 6 = 10.
                touch->deltaPosition += record.position - touch->position;
                touch->position = record.position;
            }
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (!touch) {
                break;
            }
            // The touch began in this very frame, so its release waits; ending it now would
            // overwrite Began before game code sees it.
            if (std::find(begun.begin(), begun.end(), record.id) != begun.end()) {
                state.carried.push_back(record);
                break;
            }
            touch->deltaPosition += record.position - touch->position;
            touch->position = record.position;
            touch->phase =
                record.phase == PointerPhase::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            break;
    }
}

void Input::BeginFrame(const InputFrame& frame) {
    // Touches that ended last frame are gone; the rest stand still until a record moves them.
    std::erase_if(state.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    state.buttonsDown = state.buttonsUp = 0;
    state.wheel = frame.wheel;
    state.text = frame.text;
    state.keysDown.keys.clear();
    state.keysUp.keys.clear();
    state.presses.clear();

    // Starts empty each frame, so a release carried from the last frame is not held back again.
    std::vector<int> begun;
    std::vector<PointerRecord> records = std::move(state.carried);
    state.carried.clear();
    records.insert(records.end(), frame.pointers.begin(), frame.pointers.end());
    for (const PointerRecord& record : records) {
        Apply(record, begun);
    }
    for (Touch& touch : state.touches) {
        // Only a touch still Stationary can become Moved, so one that began and moved in the same
        // frame stays Began.
        if (touch.phase == TouchPhase::Stationary && touch.deltaPosition != Vector2{}) {
            touch.phase = TouchPhase::Moved;
        }
    }
    for (const KeyRecord& key : frame.keys) {
        if (key.down) {
            state.presses.push_back(key);
            // Auto-repeat and a second press of a held key still reach `presses`, but not
            // keysDown.
            if (!key.repeat && !state.keysHeld.Has(key.key)) {
                state.keysDown.Add(key.key);
            }
            state.keysHeld.Add(key.key);
        } else {
            state.keysHeld.Remove(key.key);
            state.keysUp.Add(key.key);
        }
    }
}

}  // namespace engine
