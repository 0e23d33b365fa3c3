#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Text helpers of the data tools: lines and columns cut at separators, joined, trimmed.
class DataText {
  public:
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    // The lines of a text file: no empty line after a final line feed, no "\r" at their ends.
    static std::vector<std::string> Lines(std::string_view text);
    static std::string Join(const std::vector<std::string>& items, std::string_view separator);
    static std::string_view Trim(std::string_view text);
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
    static bool Contains(std::string_view text, std::string_view part) {
        return text.find(part) != std::string_view::npos;
    }
};

}  // namespace zorvane
