/*
 * Builds one JSON object per analytics event and appends it to a file as a line. Send has Line
 * assemble the text, which in turn passes the name, the keys and the string values through the
 * same quoting step.
 */
#include "engine/sys/JsonLinesAnalyticsSink.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <fstream>

namespace engine {

namespace {

void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendValue(std::string& out, const AnalyticsValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        out += std::to_string(*number);
    } else if (const bool* flag = std::get_if<bool>(&value)) {
        out += *flag ? "true" : "false";
    } else {
        AppendQuoted(out, std::get<std::string>(value));
    }
}

}  // namespace

std::string JsonLinesAnalyticsSink::Line(const AnalyticsEvent& event) {
    std::string out = "{\"event\":";
    AppendQuoted(out, event.name);
    out += ",\"data\":{";
    for (size_t i = 0; i < event.payload.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendQuoted(out, event.payload[i].key);
        out += ':';
        AppendValue(out, event.payload[i].value);
    }
    out += "}}";
    return out;
}

void JsonLinesAnalyticsSink::Send(const AnalyticsEvent& event) {
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << Line(event) << '\n';
    // Flushing pushes buffered bytes out now, so that a failed write shows in the stream's state
    // before the check below.
    out.flush();
    // Later events are still tried after a failure; only the log line is held back.
    if (!out && !failureLogged) {
        failureLogged = true;
        LOG_ERROR(Analytics, "cannot append to {}", file.string());
    }
}

}  // namespace engine
