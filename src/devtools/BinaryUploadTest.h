#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorvane {

class BlockingHttp;

// Uploads a screenshot (PNG bytes) to the data server as a multipart form of two parts named
// "file": a text part, then the image.
class BinaryUploadTest {
  public:
    // The log lines of the upload.
    static std::vector<std::string> UploadPNG(BlockingHttp& http, const std::string& baseUrl,
                                              const std::vector<uint8_t>& png);
};

}  // namespace zorvane
