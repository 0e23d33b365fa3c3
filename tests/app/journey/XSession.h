#pragma once

#include "engine/core/Vector2.h"

#include <filesystem>
#include <string>

namespace zvtest {

// The game's X window as a player meets it: xdotool moves the pointer, clicks and presses keys
// (to the focused window, as a keyboard does), ImageMagick's import keeps what it shows. Each
// call throws std::runtime_error when its tool fails.
class XSession {
  public:
    // Waits (at most a minute) for the visible window of this class, and focuses it.
    explicit XSession(const std::string& windowClass);

    // A point in window pixels.
    void Click(engine::Vector2 at);
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);
    // Types the text to the focused window, key by key.
    void Type(const std::string& text);
    void Shot(const std::filesystem::path& png);
    // The window's size in pixels now (it may have been resized).
    engine::Vector2 Size();

  private:
    void Run(const std::string& command);
    std::string Read(const std::string& command);

    std::string window;
};

}  // namespace zvtest
