/*
 * Drives one X window by running command-line tools through the shell. The constructor finds the
 * window's id and focuses it; clicks, pictures and size queries then name that id, while keys and
 * text go to whatever has the focus. Run turns a non-zero exit status into an exception, whereas
 * Read returns only the output, so its callers check the text themselves.
 */
#include "tests/app/journey/XSession.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace zvtest {

XSession::XSession(const std::string& windowClass) {
    // A search that meets a window being destroyed (the last start's) fails: it is tried again.
    for (int attempt = 0; attempt < 3 && window.empty(); ++attempt) {
        // The pipe hides xdotool's exit status, so a failed or timed-out search shows only as
        // empty output, which is what the loop tests. The anchors make the whole class name match.
        window =
            Read(fmt::format("timeout 60 xdotool search --sync --onlyvisible --classname '^{}$' "
                             "2>/dev/null | head -1",
                             windowClass));
    }
    if (window.empty()) {
        throw std::runtime_error("no window of class " + windowClass);
    }
    Run("xdotool windowfocus --sync " + window);
}

void XSession::Click(engine::Vector2 at) {
    Run(fmt::format("xdotool mousemove --window {} {} {} click 1", window, std::lround(at.x),
                    std::lround(at.y)));
}

void XSession::KeyDown(const std::string& key) {
    Run("xdotool keydown " + key);
}

void XSession::KeyUp(const std::string& key) {
    Run("xdotool keyup " + key);
}

void XSession::Type(const std::string& text) {
    // The double dash ends the options, so a text that starts with a dash is still typed.
    Run(fmt::format("xdotool type --delay 40 -- '{}'", text));
}

void XSession::Shot(const std::filesystem::path& png) {
    Run(fmt::format("import -window {} '{}'", window, png.string()));
}

engine::Vector2 XSession::Size() {
    const std::string shell = Read("xdotool getwindowgeometry --shell " + window);
    int width = 0, height = 0;
    const size_t w = shell.find("WIDTH="), h = shell.find("HEIGHT=");
    // The output has one NAME=value pair a line; each number is read from where its name was
    // found.
    if (w == std::string::npos || h == std::string::npos ||
        std::sscanf(shell.c_str() + w, "WIDTH=%d", &width) != 1 ||
        std::sscanf(shell.c_str() + h, "HEIGHT=%d", &height) != 1) {
        throw std::runtime_error("no geometry of window " + window);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

void XSession::Run(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("failed: " + command);
    }
}

std::string XSession::Read(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer;
        while (std::fgets(buffer.data(), buffer.size(), pipe)) {
            out += buffer.data();
        }
        pclose(pipe);
    }
    // The id is pasted into the middle of later commands, where a trailing newline would end the
    // command early.
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) {
        out.pop_back();
    }
    return out;
}

}  // namespace zvtest
