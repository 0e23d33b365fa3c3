/*
 * Cuts text into pieces at a separator and handles what tools do with the pieces: joining,
 * trimming and replacing. Line splitting is built on the general split, so empty pieces inside a
 * text survive in both.
 */
#include "src/devtools/DataText.h"

namespace zorvane {

std::vector<std::string> DataText::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // What follows the last separator is a part even when empty: "a;b;" gives "a", "b" and
            // "". An empty text gives one empty part, so callers may read part 0 unchecked.
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

std::vector<std::string> DataText::Lines(std::string_view text) {
    std::vector<std::string> lines = Split(text, "\n");
    // One trailing empty line goes at most: "a\n\n" gives "a" and "", an empty text no lines.
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    for (std::string& line : lines) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
    }
    return lines;
}

std::string DataText::Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            joined += separator;
        }
        joined += items[i];
    }
    return joined;
}

std::string_view DataText::Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string DataText::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Moving past the inserted text keeps a replacement that holds the searched text from
        // being replaced again.
        at += to.size();
    }
    return text;
}

}  // namespace zorvane
