#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MultipartPart {
    std::string name;
    std::vector<uint8_t> data;
    std::string fileName;     // empty: no filename in the part's disposition
    std::string contentType;  // empty: the part carries no Content-Type line
};

// A multipart/form-data body: parts in the order they were added.
class MultipartForm {
  public:
    MultipartForm& AddText(std::string name, std::string_view text, std::string contentType = {});
    MultipartForm& AddFile(std::string name, std::span<const uint8_t> data, std::string fileName,
                           std::string contentType);

    // A boundary that occurs in no part, fresh for every call.
    std::string ChooseBoundary() const;
    std::vector<uint8_t> Encode(std::string_view boundary) const;
    static std::string ContentType(std::string_view boundary);

    const std::vector<MultipartPart>& Parts() const { return parts; }

  private:
    std::vector<MultipartPart> parts;
};

}  // namespace engine
