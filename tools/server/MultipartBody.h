#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace httplib {
struct Request;
}

namespace zorvane::server {

// The parts of a multipart/form-data body: as the server read them, or from the body itself,
// its boundary read from its first line, when it came under another declared content type (or
// one without a boundary).
class MultipartBody {
  public:
    struct Part {
        std::string name;
        std::string fileName;  // empty for a text part
        std::string content;
    };

    static std::vector<Part> Of(const httplib::Request& request);
    static std::vector<Part> Parse(std::string_view body);
    // The content of the first part of that name (and, when asked, with a file name).
    static const Part* Find(const std::vector<Part>& parts, std::string_view name,
                            bool withFileName = false);
};

}  // namespace zorvane::server
