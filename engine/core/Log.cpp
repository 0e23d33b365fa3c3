#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    std::ofstream file;
};

LogState& State() {
    static LogState state;
    return state;
}

std::string_view Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning:
            return "warning: ";
        case Log::Level::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

void Log::Write(Level level, std::string_view category, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.sink) {
        state.sink(level, category, message);
        return;
    }
    const std::string line = fmt::format("[{}] {}{}\n", category, Prefix(level), message);
    std::fputs(line.c_str(), stderr);
    if (state.file.is_open()) {
        state.file << line;
        state.file.flush();
    }
}

void Log::SetFile(const std::filesystem::path& file) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.close();
    state.file.open(file, std::ios::app);
}

void Log::SetSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

}  // namespace engine
