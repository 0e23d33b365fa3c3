#pragma once

#include <string>

namespace engine {

// The system clipboard through SDL (needs the video subsystem, which the window starts).
class SdlClipboard {
  public:
    // The clipboard's text; empty when it holds none or cannot be read.
    static std::string GetText();
    // False (and a log line) when the text could not be placed.
    static bool SetText(const std::string& text);
};

}  // namespace engine
