#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
};

// Header lines in the order they are sent or were received; names compare without case.
class HttpHeaders {
  public:
    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<HttpHeader> headers) : lines(headers) {}

    void Add(std::string name, std::string value);
    // The first value under this name.
    std::optional<std::string_view> Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name).has_value(); }

    bool empty() const { return lines.empty(); }
    size_t size() const { return lines.size(); }
    auto begin() const { return lines.begin(); }
    auto end() const { return lines.end(); }

  private:
    std::vector<HttpHeader> lines;
};

}  // namespace engine
