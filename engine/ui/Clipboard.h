#pragma once

#include <functional>
#include <string>

namespace engine {

// The system clipboard as text. The program sets the backend (the window's clipboard); without
// one the clipboard lives in memory, which is what tests use.
class Clipboard {
  public:
    struct Backend {
        std::function<std::string()> get;
        std::function<bool(const std::string&)> set;
    };

    static void SetBackend(Backend backend);
    // Back to the in-memory clipboard, emptied.
    static void UseMemory();
    static std::string GetText();
    static bool SetText(const std::string& text);

  private:
    static inline Backend backend;
    static inline std::string memory;
};

}  // namespace engine
