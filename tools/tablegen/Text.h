#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Small text helpers of the table generator: splitting, joining and code points of UTF-8 text.
class Text {
  public:
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    static std::string Join(const std::vector<std::string>& items, std::string_view separator);
    static std::string_view Trim(std::string_view text);
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
    static bool Contains(std::string_view text, std::string_view part) {
        return text.find(part) != std::string_view::npos;
    }
    // Code points of valid UTF-8; an invalid byte becomes U+FFFD.
    static std::vector<char32_t> CodePoints(std::string_view text);
    static std::string FromCodePoint(char32_t codePoint);
    // The text as single characters (one code point each).
    static std::vector<std::string> Characters(std::string_view text);
};

}  // namespace zorvane
