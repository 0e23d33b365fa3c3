/*
 * Formats each message as one escaped line for standard error and, when a file is open, appends it
 * there, rotating at the size cap. A sink, when set, gets the raw category and message instead of
 * both. One mutex guards the state and is held for the whole of Write, the sink call included, so
 * a sink must not log or call the setters.
 */
#include "engine/core/Log.h"

#include <utf8.h>

#include <cstdio>
#include <fstream>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    std::filesystem::path path;
    std::ofstream file;
    // Bytes in the current file, counted here so that Write need not ask the file system.
    uintmax_t size = 0;
    uintmax_t maxBytes = Log::defaultMaxFileBytes;
};

LogState& State() {
    // Built on first use, so logging works during static initialisation too.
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

void AppendByte(std::string& into, unsigned char byte) {
    into += fmt::format("\\x{:02x}", byte);
}

// Outside text (file names, server replies) reaches the log: a control character (C0, DEL, or
// C1 written as UTF-8) could forge lines or drive the terminal, and bytes that are no UTF-8
// garble it, so each is written as an escape instead.
void AppendEscaped(std::string& into, std::string_view text) {
    for (auto at = text.begin(); at != text.end();) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte < 0x80) {
            if (byte == '\n') {
                into += "\\n";
            } else if (byte == '\\') {
                // Doubled, so a backslash in the text cannot be mistaken for the start of an
                // escape.
                into += "\\\\";
            } else if (byte < 0x20 || byte == 0x7f) {
                AppendByte(into, byte);
            } else {
                into += *at;
            }
            ++at;
            continue;
        }
        auto next = at;
        // On success this moves next past the whole sequence. On failure one byte is escaped and
        // the scan resumes at the following one.
        if (utf8::internal::validate_next(next, text.end()) != utf8::internal::UTF8_OK) {
            AppendByte(into, byte);
            ++at;
            continue;
        }
        // C1 controls are c2 80 to c2 9f: c2 85 is escaped as two bytes, while c2 a0 passes
        // through. The sequence is already validated, so at[1] exists.
        if (byte == 0xc2 && static_cast<unsigned char>(at[1]) < 0xa0) {
            AppendByte(into, byte);
            AppendByte(into, static_cast<unsigned char>(at[1]));
        } else {
            into.append(at, next);
        }
        at = next;
    }
}

void OpenFile(LogState& state) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(state.path, error);
    // The file is appended to, so its existing length counts towards the cap; a missing file
    // counts as 0.
    state.size = error ? 0 : size;
    state.file.open(state.path, std::ios::app | std::ios::binary);
}

// The file never grows past its cap: the full file becomes "<name>.1" (one older file is kept)
// and a new one starts.
void Rotate(LogState& state) {
    state.file.close();
    std::error_code error;
    std::filesystem::path older = state.path;
    older += ".1";
    std::filesystem::rename(state.path, older, error);
    OpenFile(state);
}

}  // namespace

std::string Log::FormatLine(Level level, std::string_view category, std::string_view message) {
    std::string line = "[";
    AppendEscaped(line, category);
    line += "] ";
    line += Prefix(level);
    AppendEscaped(line, message);
    line += '\n';
    return line;
}

void Log::Write(Level level, std::string_view category, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.sink) {
        state.sink(level, category, message);
        return;
    }
    const std::string line = FormatLine(level, category, message);
    std::fputs(line.c_str(), stderr);
    if (!state.file.is_open()) {
        return;
    }
    // With a cap of 100, a 20-byte line still fits at size 80 but rotates at 90. An empty file is
    // never rotated, so a line longer than the cap is written whole.
    if (state.size > 0 && state.size + line.size() > state.maxBytes) {
        Rotate(state);
    }
    state.file << line;
    state.file.flush();
    state.size += line.size();
}

void Log::SetFile(const std::filesystem::path& file, uintmax_t maxBytes) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.file.close();
    state.path = file;
    state.maxBytes = maxBytes;
    if (!file.empty()) {
        OpenFile(state);
    }
}

void Log::SetSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

}  // namespace engine
