#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

namespace engine {

// Each window frame's times, one tab-separated line a frame, to find the long frames of a
// session: when the frame began (ms after the first), the interval since the frame before, and
// how long running the game, drawing and presenting took, and the frame rate that paced the
// wait before it (a lower one on an idle screen).
class FrameTimeLog {
  public:
    using Clock = std::chrono::steady_clock;

    // Null (and a log line) when the file cannot be written.
    static std::unique_ptr<FrameTimeLog> Create(const std::filesystem::path& file);

    // The four moments of one frame (its start and the ends of its three parts) and its cap.
    void Add(Clock::time_point start, Clock::time_point gameDone, Clock::time_point drawn,
             Clock::time_point presented, int frameRateCap);

  private:
    explicit FrameTimeLog(std::ofstream out) : out(std::move(out)) {}

    std::ofstream out;
    long frame = 0;
    Clock::time_point first;
    Clock::time_point previous;
};

}  // namespace engine
