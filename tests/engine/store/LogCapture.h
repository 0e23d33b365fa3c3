#pragma once

#include "engine/core/Log.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace zvtest {

// Collects the log lines written while it lives, then silences the log again as the test main
// does (or restores standard error when ZV_TEST_LOG is set).
class LogCapture {
  public:
    struct Line {
        engine::Log::Level level;
        std::string category;
        std::string message;
    };

    LogCapture() {
        engine::Log::SetSink(
            [this](engine::Log::Level level, std::string_view category, std::string_view message) {
                lines.push_back({level, std::string(category), std::string(message)});
            });
    }
    ~LogCapture() {
        if (std::getenv("ZV_TEST_LOG")) {
            engine::Log::SetSink({});
        } else {
            engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
        }
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Errors() const { return At(engine::Log::Level::Error); }
    std::vector<Line> Warnings() const { return At(engine::Log::Level::Warning); }
    std::vector<Line> At(engine::Log::Level level) const {
        std::vector<Line> found;
        for (const Line& line : lines) {
            if (line.level == level) {
                found.push_back(line);
            }
        }
        return found;
    }

    std::vector<Line> lines;
};

}  // namespace zvtest
