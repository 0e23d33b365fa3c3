#pragma once

#include "engine/core/Event.h"

namespace engine {

// Moments of the frame loop that engine services hook into (the store commits at frame end).
struct AppEvents {
    using EndOfFrameAction = Event<>;
    using QuitAction = Event<>;
    // After every behaviour's LateUpdate and every end-of-frame routine of the frame.
    static EndOfFrameAction OnEndOfFrame;
    // Once, after OnApplicationQuit of every behaviour.
    static QuitAction OnQuit;

    // No subscribers, as at start-up. The events live in AppEvents.cpp, so every program that
    // uses them registers this reset.
    static void ResetClassState();
};

}  // namespace engine
