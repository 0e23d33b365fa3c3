#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// An application/x-www-form-urlencoded body: fields in the order they were added.
class UrlEncodedForm {
  public:
    static constexpr std::string_view kContentType = "application/x-www-form-urlencoded";

    UrlEncodedForm& Add(std::string name, std::string value);
    // name=value pairs joined by "&", each side escaped.
    std::string Encode() const;
    // Letters, digits and "*-._" stay, a space becomes "+", every other byte %XX.
    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);

    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields; }

  private:
    std::vector<std::pair<std::string, std::string>> fields;
};

}  // namespace engine
