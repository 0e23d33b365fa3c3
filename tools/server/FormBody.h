#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane::server {

// The fields of an account request's body: a URL-encoded form, or a multipart body whose
// boundary is read from its first line, since the game's upload announces none (it says
// "application/x-www-form-urlencoded"). Multipart values are taken verbatim: form decoding
// would turn the payload's "+" into blanks.
class FormBody {
  public:
    using Fields = std::map<std::string, std::string, std::less<>>;

    // A body that starts with "--" is multipart (its boundary the rest of the first line), any
    // other a URL-encoded form; none when it cannot be read.
    static std::optional<FormBody> Parse(std::string_view body);

    // Every required field exactly once and every optional one at most once, each valid UTF-8
    // without control characters; fields not named are ignored. None otherwise (a bad request).
    std::optional<Fields> Take(std::span<const std::string_view> required,
                               std::span<const std::string_view> optional = {}) const;

  private:
    static std::optional<FormBody> ParseUrlEncoded(std::string_view body);
    static std::optional<FormBody> ParseMultipart(std::string_view boundary, std::string_view body);

    std::vector<std::pair<std::string, std::string>> fields;
};

}  // namespace zorvane::server
