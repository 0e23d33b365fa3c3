#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Process-wide log: standard error, plus a file once the state folder is known.
// Game classes gate their own chatter with a static debug flag; warnings and errors always show.
class Log {
  public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view category, std::string_view message)>;

    static constexpr uintmax_t defaultMaxFileBytes = 1024 * 1024;

    static void Write(Level level, std::string_view category, std::string_view message);
    // Also writes to this file (an empty path stops that). A file that would pass maxBytes moves
    // to "<file>.1", replacing the older one, and a new file starts.
    static void SetFile(const std::filesystem::path& file,
                        uintmax_t maxBytes = defaultMaxFileBytes);
    // "[Category] warning: message" and a newline; control characters in category and message
    // are escaped (\n, \xNN, backslash doubled), so one call is always one line.
    static std::string FormatLine(Level level, std::string_view category, std::string_view message);
    // Replaces standard error and the file (tests capture lines); an empty sink restores them.
    static void SetSink(Sink sink);
};

}  // namespace engine

#define ZV_LOG_AT(level, Class, ...) \
    ::engine::Log::Write(::engine::Log::Level::level, #Class, ::fmt::format(__VA_ARGS__))
#define LOG(Class, ...) ZV_LOG_AT(Info, Class, __VA_ARGS__)
#define LOG_WARNING(Class, ...) ZV_LOG_AT(Warning, Class, __VA_ARGS__)
#define LOG_ERROR(Class, ...) ZV_LOG_AT(Error, Class, __VA_ARGS__)
