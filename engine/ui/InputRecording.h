#pragma once

#include "engine/ui/InputFrame.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A session's input, frame by frame with each frame's time step, so a manual clock can replay
// it exactly. The file is text, one record a line:
//     zorvane-input 1
//     frame 0.016667                 a frame and its step in seconds; the records below are its
//     pointer 0 down 120.5 300 0     id, down|move|up|cancel, x, y (pixels), button
//     key Escape down                down|up, then any of repeat, control, shift
//     text e3818b                    typed UTF-8 as hex bytes
//     wheel 0 1
//     quit | resized
class InputRecording {
  public:
    struct Frame {
        double step = 0;
        InputFrame input;
    };

    void Add(double step, const InputFrame& input) { frames.push_back({step, input}); }
    const std::vector<Frame>& Frames() const { return frames; }
    size_t Size() const { return frames.size(); }

    std::string ToText() const;
    // Null, with the line and reason in `error`, when the text is not a recording.
    static std::optional<InputRecording> FromText(const std::string& text, std::string& error);

    // A frame takes some 25 times its text in memory, so larger files are refused.
    static constexpr uintmax_t maxFileBytes = 16 * 1024 * 1024;

    // False when the file cannot be written.
    bool Save(const std::filesystem::path& file) const;
    static std::optional<InputRecording> Load(const std::filesystem::path& file,
                                              std::string& error);

  private:
    std::vector<Frame> frames;
};

}  // namespace engine
