/*
 * Writes a header and then one row per frame, turning the four moments passed to Add into spans
 * between neighbours. `first` and `previous` carry the reference times from one call to the next,
 * so frames must be added in order.
 */
#include "engine/backend/sdl/FrameTimeLog.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace engine {

namespace {

double Milliseconds(FrameTimeLog::Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

}  // namespace

std::unique_ptr<FrameTimeLog> FrameTimeLog::Create(const std::filesystem::path& file) {
    std::ofstream out(file);
    if (!out) {
        LOG_ERROR(FrameTimeLog, "cannot write frame times to {}", file.string());
        return nullptr;
    }
    out << "frame\tstart_ms\tinterval_ms\tgame_ms\tdraw_ms\tpresent_ms\tcap_fps\n";
    return std::unique_ptr<FrameTimeLog>(new FrameTimeLog(std::move(out)));
}

void FrameTimeLog::Add(Clock::time_point start, Clock::time_point gameDone, Clock::time_point drawn,
                       Clock::time_point presented, int frameRateCap) {
    // The first frame is its own reference, so its start and interval are both 0.00. If the next
    // starts 20 ms later, both read 20.00; a third 15 ms after that reads 35.00 and 15.00.
    if (frame == 0) {
        first = previous = start;
    }
    out << fmt::format("{}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{}\n", ++frame,
                       Milliseconds(start - first), Milliseconds(start - previous),
                       Milliseconds(gameDone - start), Milliseconds(drawn - gameDone),
                       Milliseconds(presented - drawn), frameRateCap);
    previous = start;
}

}  // namespace engine
