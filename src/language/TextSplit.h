#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace zorvane {

// Splitting text at a single character, as views into it: n separators give n + 1 parts, the
// empty ones included.
class TextSplit {
  public:
    template <typename Visit>
    static void ForEach(std::string_view text, char separator, Visit&& visit) {
        for (size_t start = 0;;) {
            const size_t end = text.find(separator, start);
            visit(text.substr(start, end == std::string_view::npos ? end : end - start));
            if (end == std::string_view::npos) {
                return;
            }
            start = end + 1;
        }
    }

    // The first `count` parts joined as they stood: the text up to its count-th separator.
    static std::string_view Head(std::string_view text, char separator, size_t count) {
        size_t start = 0;
        for (size_t seen = 0; seen < count; ++seen) {
            const size_t at = text.find(separator, start);
            if (at == std::string_view::npos) {
                return text;
            }
            start = at + 1;
        }
        return text.substr(0, start == 0 ? 0 : start - 1);
    }

    // Into a vector the caller reuses, so a loop over lines allocates nothing for its columns.
    static void Into(std::string_view text, char separator, std::vector<std::string_view>& parts) {
        parts.clear();
        ForEach(text, separator, [&](std::string_view part) { parts.push_back(part); });
    }

    // How many times the character occurs. Counted in blocks of at most 255 into a byte, which
    // the compiler turns into a compare and subtract of 16 bytes at a time.
    static size_t Count(std::string_view text, char separator) {
        size_t count = 0;
        for (size_t start = 0; start < text.size(); start += 255) {
            const size_t end = std::min(text.size(), start + 255);
            unsigned char block = 0;
            for (size_t i = start; i < end; ++i) {
                block += text[i] == separator;
            }
            count += block;
        }
        return count;
    }

    static std::vector<std::string_view> Parts(std::string_view text, char separator) {
        std::vector<std::string_view> parts;
        Into(text, separator, parts);
        return parts;
    }
};

}  // namespace zorvane
