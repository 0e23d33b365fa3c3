#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvane::strokegif {

// Encodes frames of colour indices as a looping GIF through giflib. Each frame after the first
// keeps only the rectangle that changed since the one before, with its unchanged pixels
// transparent, so a stroke that grows costs only its own pixels.
class GifWriter {
  public:
    struct Frame {
        std::vector<std::uint8_t> indices;  // size × size, rows top to bottom
        int centiseconds = 0;
    };

    // `colours`: red, green, blue of each of 2^n entries; `transparent` names the entry that
    // stands for an unchanged pixel. None, with the reason in `error`, when giflib refuses.
    static std::optional<std::string> Encode(int size, const std::vector<std::uint8_t>& colours,
                                             std::uint8_t transparent,
                                             const std::vector<Frame>& frames, std::string& error);
};

}  // namespace zorvane::strokegif
